#include "engine/render/gl/texture_cache.h"

#include <algorithm>
#include <utility>

namespace engine::gl {
namespace {

constexpr GLint kSmallestMipmap = 3;  // an eighth: smaller ones would mix the neighbours in an atlas

void Free(ResidentTexture& resident) {
  glDeleteFramebuffers(1, &resident.framebuffer);
  glDeleteTextures(1, &resident.id);
  resident = {};
}

// Filtering premultiplied pixels keeps the colour of transparent ones out of a sprite's edge. True if all are opaque.
bool UploadPremultiplied(Image image, int x, int y) {
  uint8_t leastAlpha = 255;
  for (Color32& pixel : image.pixels) {
    leastAlpha = std::min(leastAlpha, pixel.a);
    pixel = Premultiplied(pixel);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return leastAlpha == 255;
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& resident : _resident) Free(*resident);
}

ResidentTexture& TextureCache::Bind(const Texture& texture, bool withMipmaps) {
  if (!texture._resident || !texture._resident->id) Allocate(texture);
  ResidentTexture& resident = *texture._resident;
  glBindTexture(GL_TEXTURE_2D, resident.id);

  if (const PixelRect changed = std::exchange(texture._changed, {}); !changed.IsEmpty()) {
    const bool opaque = UploadPremultiplied(texture.Read(changed), changed.x, changed.y);
    resident.opaque = opaque && (resident.opaque || changed == texture.Area());
    resident.hasMipmaps = false;
    ++_uploads;
  }
  if (withMipmaps && !std::exchange(resident.hasMipmaps, true)) {
    glGenerateMipmap(GL_TEXTURE_2D);
    // The first time, the driver moves the picture to storage with room for the mipmaps. Mesa's software driver then
    // keeps the old storage, as big as the picture, for as long as the texture lives, unless the draws queued before
    // it are finished: once for each texture, that wait is the cheaper.
    if (!std::exchange(resident.hasMipmapRoom, true)) glFinish();
  }
  return resident;
}

GLuint TextureCache::FramebufferOf(const Texture& texture) {
  ResidentTexture& resident = Bind(texture);
  glBindTexture(GL_TEXTURE_2D, 0);
  resident.opaque = resident.hasMipmaps = false;
  if (!resident.framebuffer) {
    glGenFramebuffers(1, &resident.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.id, 0);
  }
  return resident.framebuffer;
}

void TextureCache::FreeUnused() {
  std::erase_if(_resident, [](const auto& resident) {
    if (resident.use_count() > 1) return false;
    Free(*resident);
    return true;
  });
}

void TextureCache::Allocate(const Texture& texture) {
  texture._resident = _resident.emplace_back(std::make_shared<ResidentTexture>());
  texture._changed = texture.Area();
  glGenTextures(1, &texture._resident->id);
  glBindTexture(GL_TEXTURE_2D, texture._resident->id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);  // so that no room is set aside for mipmaps yet
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace engine::gl
