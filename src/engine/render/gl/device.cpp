#include "engine/render/gl/device.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>

namespace engine::gl {
namespace {

// How many bytes of new textures a picture holds decoded beyond the largest of them, while they wait to be uploaded:
// a menu that shows five new islands at once would otherwise hold several of them twice, here and in the driver.
constexpr std::int64_t kDecodedBytesBeyondLargest = 4 << 20;

const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): how GL takes an offset
}

void Clear(Color color) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// A camera cannot see the texture that it draws into.
bool Draws(const Batch& batch, const Texture* target) { return !target || batch.state.texture != target; }

}  // namespace

Device::Device() {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), BufferOffset(offsetof(DrawVertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), BufferOffset(offsetof(DrawVertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex), BufferOffset(offsetof(DrawVertex, color)));
  for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  glDisable(GL_DITHER);
}

Device::~Device() {
  glDeleteSamplers(_samplers.size(), _samplers.data());
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

int Device::Draw(std::span<const DrawPass> passes) {
  // Decoding baked textures one by one as they are first bound would keep the first picture of a scene waiting, and
  // decoding all of them at once would hold all their pixels twice: they are decoded side by side, and each uploaded
  // as soon as it is ready.
  const std::map<const Texture*, Need> needs = NewTextures(passes);
  std::vector<const Texture*> textures;
  for (const auto& [texture, need] : needs) {
    if (need.drawn) _textures.DecodeAtHeldSize(*texture, need.finest);
    textures.push_back(texture);
  }
  glActiveTexture(GL_TEXTURE0 + Programs::kPictureUnit);
  Texture::DecodeEach(textures, kDecodedBytesBeyondLargest, [&](const Texture& texture) {
    if (const Need& need = needs.at(&texture); need.drawn) _textures.Bind(texture, need.minified, need.finest);
  });
  int calls = 0;
  for (const DrawPass& pass : passes) calls += Draw(pass);
  return calls;
}

int Device::Draw(const DrawPass& pass) {
  const DrawList& list = *pass.list;
  const PixelRect& area = list.area;
  const GLuint framebuffer = pass.target ? _textures.FramebufferOf(*pass.target) : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, area.width, area.height);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (pass.clear) Clear(*pass.clear);

  Upload(list);
  _programs.BeginPicture(list.worldToClip);
  int calls = 0;
  for (const Batch& batch : list.batches) {
    if (!Draws(batch, pass.target)) continue;
    Aim(batch, framebuffer, area);
    if (batch.indexCount == 0) continue;

    if (BindTextures(batch) && batch.solidColors) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    _programs.Use(batch);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(uint32_t)));
    ++calls;
  }
  return calls;
}

Image Device::ReadBack(const Texture& target) {
  Image image(target.Width(), target.Height());
  glBindFramebuffer(GL_FRAMEBUFFER, _textures.FramebufferOf(target));
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  for (Color32& pixel : image.pixels) pixel = Unpremultiplied(pixel);
  return image;
}

void Device::Finish() { glFinish(); }

std::map<const Texture*, Device::Need> Device::NewTextures(std::span<const DrawPass> passes) const {
  std::map<const Texture*, Need> needs;
  for (const DrawPass& pass : passes) {
    for (const Batch& batch : pass.list->batches) {
      if (!Draws(batch, pass.target) || batch.indexCount == 0) continue;
      if (const Texture* texture = batch.state.texture; texture && !_textures.Holds(*texture)) {
        Need& need = needs[texture];
        need.drawn = true;
        need.minified |= batch.minified;
        need.finest.Take(batch.finest);
      }
    }
  }
  // What is drawn into is drawn into first, which makes its storage.
  for (const DrawPass& pass : passes) {
    if (const auto target = needs.find(pass.target); target != needs.end()) target->second.drawn = false;
  }
  return needs;
}

void Device::Upload(const DrawList& list) {
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
}

void Device::Aim(const Batch& batch, GLuint framebuffer, const PixelRect& area) {
  const int level = batch.state.paintsMask;
  if (level < 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  } else {
    if (!_masks || Union(_masks->Area(), area) != _masks->Area()) {
      const PixelRect room = _masks ? Union(_masks->Area(), area) : area;
      _masks = std::make_unique<Texture>(room.width, room.height);
    }
    glActiveTexture(GL_TEXTURE0 + Programs::kMaskUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, _textures.FramebufferOf(*_masks));
    // The deeper levels are not in use yet, so they may be overwritten: writing all channels is the quickest.
    glColorMask(level == 0, level <= 1, level <= 2, GL_TRUE);
    if (batch.clearsMask) Clear({0, 0, 0, 0});
  }

  const PixelRect& clip = batch.state.clip;
  if (clip == area) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.width, clip.height);
  }
}

bool Device::BindTextures(const Batch& batch) {
  const auto bind = [this](GLint unit, const Texture& texture, bool mipmaps, bool wrapU, bool wrapV,
                           TexelDensity finest = {0, 0}) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, Sampler(mipmaps, wrapU, wrapV));
    return _textures.Bind(texture, mipmaps, finest).opaque;
  };
  const DrawState& state = batch.state;
  bool opaque = true;
  if (state.masks[0] != MaskUse::Unused) opaque &= bind(Programs::kMaskUnit, *_masks, false, false, false);
  if (state.texture)
    opaque &= bind(Programs::kPictureUnit, *state.texture, batch.minified, state.texture->Repeats(), batch.wrapsV,
                   batch.finest);
  return opaque;
}

GLuint Device::Sampler(bool mipmaps, bool wrapU, bool wrapV) {
  GLuint& sampler = _samplers[mipmaps * 4 + wrapU * 2 + wrapV];
  if (sampler) return sampler;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return sampler;
}

}  // namespace engine::gl
