#include "engine/render/gl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::gl {
namespace {

constexpr GLint kSmallestMipmap = 3;  // an eighth: smaller ones would mix the neighbours in an atlas
// The shader leans 0.4 of a level to the sharper mipmap, so the largest level is sampled up to 2^0.9 = 1.87 texels
// to a pixel; the rest is room for the driver's estimate, which it makes for each block of pixels.
constexpr float kHalvedTexelsPerPixel = 2;
constexpr int kStepsToAHalf = 4;  // a texture is held at its own size times 2^(-steps / 4)

// How far below its own size a baked texture may be held for draws that show no fewer than `finest` of its texels to
// a pixel. From two to a pixel along the coarser side the driver samples the second level anyway; short of that, each
// texel held still covers no more than a pixel along the finer side, so the picture loses nothing that was shown.
int ShrinkFor(TexelDensity finest) {
  if (finest.coarser >= kHalvedTexelsPerPixel) return kStepsToAHalf;
  if (!(finest.finer > 1)) return 0;
  return std::min(static_cast<int>(std::floor(std::log2(finest.finer) * kStepsToAHalf)), kStepsToAHalf - 1);
}

glm::ivec2 HeldSize(const Texture& texture, int shrink) {
  const float scale = std::exp2(-static_cast<float>(shrink) / kStepsToAHalf);
  return glm::max(glm::ivec2(glm::vec2(texture.Width(), texture.Height()) * scale), 1);
}

// The smallest level stays an eighth of the picture's own size, or a little more.
GLint SmallestLevel(int shrink) { return kSmallestMipmap - (shrink > 0); }

void Free(ResidentTexture& resident) {
  glDeleteFramebuffers(1, &resident.framebuffer);
  glDeleteTextures(1, &resident.id);
  resident = {};
}

// A part of a smaller level, `side` in all, filtered from the same part of `below` (which starts at `origin` of its
// level) as the driver would: each pixel is what linear filtering gives at its centre, which for a side that halves
// evenly is the mean of the two by two under it. Premultiplied pixels add no colour where they are clear.
Image Shrunk(const Image& below, glm::ivec2 origin, glm::ivec2 belowSide, const PixelRect& part, glm::ivec2 side) {
  Image half(part.width, part.height);
  if (belowSide == side * 2) {
    for (int y = 0; y < part.height; ++y) {
      const Color32* low = &below.At(2 * (part.x - origin.x / 2), 2 * (part.y + y) - origin.y);
      HalveRow(low, low + below.width, part.width, &half.At(0, y));
    }
    return half;
  }
  const std::vector<FilterTap> columns = FilterTaps(part.x, part.width, origin.x, belowSide.x, side.x, below.width);
  const std::vector<FilterTap> rows = FilterTaps(part.y, part.height, origin.y, belowSide.y, side.y, below.height);
  for (int y = 0; y < part.height; ++y) {
    FilterRow(&below.At(0, rows[y].from), &below.At(0, rows[y].to), rows[y].weight, columns, &half.At(0, y));
  }
  return half;
}

// Gives one level a part of its pixels, premultiplied; a texture of shapes takes only their alpha.
void Upload(const Texture& texture, GLint level, const PixelRect& part, const Image& image) {
  if (!texture.IsAlphaOnly()) {
    glTexSubImage2D(GL_TEXTURE_2D, level, part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    return;
  }
  std::vector<uint8_t> alpha(image.pixels.size());
  std::ranges::transform(image.pixels, alpha.begin(), [](Color32 pixel) { return pixel.a; });
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, level, part.x, part.y, part.width, part.height, GL_RED, GL_UNSIGNED_BYTE,
                  alpha.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Uploads a part of the texture, premultiplied, since filtering premultiplied pixels keeps the colour of transparent
// ones out of a sprite's edge. With mipmaps, the same part of each smaller level follows, made here: a software driver
// takes far longer to make them itself. A texture held below its own size is always uploaded whole, from its pixels
// decoded straight into that size where they are.
// True if all the pixels are opaque.
bool UploadPremultiplied(const Texture& texture, PixelRect area, bool mipmaps, int shrink,
                         std::optional<ShrunkImage>& decoded) {
  // Each pixel of the smallest level comes from a block of whole pixels at the top, where the sides halve evenly;
  // otherwise its pixels do not line up with any, and all is made anew.
  constexpr int kBlock = 1 << kSmallestMipmap;
  if (mipmaps && (texture.Width() % kBlock || texture.Height() % kBlock)) area = texture.Area();
  if (mipmaps) {
    const int right = (area.x + area.width + kBlock - 1) / kBlock * kBlock;
    const int top = (area.y + area.height + kBlock - 1) / kBlock * kBlock;
    area.x -= area.x % kBlock;
    area.y -= area.y % kBlock;
    area = Intersection({area.x, area.y, right - area.x, top - area.y}, texture.Area());
  }
  PixelRect part = area;
  glm::ivec2 side(texture.Width(), texture.Height());
  const glm::ivec2 held = HeldSize(texture, shrink);
  Image image;
  uint8_t leastAlpha = 255;
  if (shrink && decoded && glm::ivec2(decoded->premultiplied.width, decoded->premultiplied.height) == held) {
    image = std::move(decoded->premultiplied);
    leastAlpha = decoded->leastAlpha;
    decoded.reset();
  } else {
    image = texture.Read(area);
    for (Color32& pixel : image.pixels) {
      leastAlpha = std::min(leastAlpha, pixel.a);
      pixel = Premultiplied(pixel);
    }
    if (shrink) image = Shrunk(image, {0, 0}, side, {0, 0, held.x, held.y}, held);
  }
  if (shrink) {
    side = held;
    part = {0, 0, held.x, held.y};
  }
  Upload(texture, 0, {part.x, part.y, image.width, image.height}, image);

  for (int level = 1; mipmaps && level <= SmallestLevel(shrink); ++level) {
    const glm::ivec2 below = side, origin(part.x, part.y);
    side = glm::max(side / 2, 1);
    part = texture.Area() == area ? PixelRect{0, 0, side.x, side.y}
                                  : PixelRect{part.x / 2, part.y / 2, part.width / 2, part.height / 2};
    image = Shrunk(image, origin, below, part, side);
    Upload(texture, level, part, image);
  }
  return leastAlpha == 255;
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& resident : _resident) Free(*resident);
}

ResidentTexture& TextureCache::Bind(const Texture& texture, bool withMipmaps, TexelDensity finest) {
  // Only a baked texture whose pixels nobody has asked for: one that is painted on keeps all of them.
  const bool baked = texture._image.pixels.empty() && !texture._png.empty();
  const int shrink = baked ? ShrinkFor(finest) : 0;
  if (!texture._resident || !texture._resident->id) {
    Allocate(texture, withMipmaps, shrink);
  } else if (const ResidentTexture& held = *texture._resident; !held.framebuffer) {
    // Storage that must grow is made anew and filled whole, so that the driver frees the old at once.
    const bool moreLevels = withMipmaps && !held.hasMipmaps;
    if (moreLevels || shrink < held.shrink) {
      const bool growingIn = shrink < held.shrink && _frame - held.allocated < kGrowingInFrames;
      Allocate(texture, withMipmaps || held.hasMipmaps, growingIn ? 0 : std::min(shrink, held.shrink));
    }
  }
  ResidentTexture& resident = *texture._resident;
  glBindTexture(GL_TEXTURE_2D, resident.id);
  resident.lastBound = _frame;
  resident.restorable = baked && !resident.framebuffer;

  // What is drawn into is only on the graphics card, which must make its mipmaps itself.
  const bool drawnInto = resident.framebuffer != 0;
  const PixelRect changed = std::exchange(texture._changed, {});
  if (!changed.IsEmpty()) {
    const bool opaque = UploadPremultiplied(texture, changed, resident.hasMipmaps && !drawnInto, resident.shrink,
                                            texture._decodedShrunk);
    resident.opaque = opaque && (resident.opaque || changed == texture.Area());
    resident.hasMipmaps &= !drawnInto;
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

void TextureCache::DecodeAtHeldSize(const Texture& texture, TexelDensity finest) const {
  const bool baked = texture._image.pixels.empty() && !texture._png.empty() && !texture.IsAlphaOnly();
  const int shrink = baked && !Holds(texture) ? ShrinkFor(finest) : 0;
  const glm::ivec2 held = HeldSize(texture, shrink);
  texture._decodeInto = shrink ? PixelRect{0, 0, held.x, held.y} : PixelRect{};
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
  ++_frame;
  std::erase_if(_resident, [&](const auto& resident) {
    if (resident.use_count() > 1) {
      // Its Texture lives on and holds it, with no id, until a draw allocates it again.
      if (resident->id && resident->restorable && _frame - resident->lastBound > kUnseenFramesKept) Free(*resident);
      return false;
    }
    Free(*resident);
    return true;
  });
  // Beyond kUnseenBytesKept of baked pictures that the last picture did not show, the longest unseen go.
  std::vector<ResidentTexture*> unseen;
  std::int64_t unseenBytes = 0;
  for (const auto& resident : _resident) {
    if (resident->id && resident->restorable && resident->lastBound < _frame - 1) {
      unseen.push_back(resident.get());
      unseenBytes += resident->bytes;
    }
  }
  std::ranges::sort(unseen, {}, &ResidentTexture::lastBound);
  for (ResidentTexture* resident : unseen) {
    if (unseenBytes <= kUnseenBytesKept) break;
    unseenBytes -= resident->bytes;
    Free(*resident);
  }
}

std::int64_t TextureCache::HeldBytes() const {
  std::int64_t bytes = 0;
  for (const auto& resident : _resident) bytes += resident->id ? resident->bytes : 0;
  return bytes;
}

void TextureCache::Allocate(const Texture& texture, bool mipmaps, int shrink) {
  if (!texture._resident) texture._resident = _resident.emplace_back(std::make_shared<ResidentTexture>());
  ResidentTexture& resident = *texture._resident;
  if (resident.id) glDeleteTextures(1, &resident.id);
  resident = {.hasMipmaps = mipmaps, .hasMipmapRoom = mipmaps, .shrink = shrink, .allocated = _frame};
  texture._changed = texture.Area();
  glGenTextures(1, &resident.id);
  glBindTexture(GL_TEXTURE_2D, resident.id);
  const GLint levels = mipmaps ? SmallestLevel(shrink) : 0;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestLevel(shrink));
  // White with the alpha, premultiplied, is the alpha in every channel.
  if (texture.IsAlphaOnly()) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  // The driver sets aside room for mipmaps as the largest level is given, if this asks for them; a texture that a
  // camera draws into may still have them made later.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (GLint level = 0; level <= levels; ++level) {
    const glm::ivec2 side = glm::max(HeldSize(texture, shrink) >> level, 1);
    if (texture.IsAlphaOnly()) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_R8, side.x, side.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    } else {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, side.x, side.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    resident.bytes += std::int64_t{texture.IsAlphaOnly() ? 1 : 4} * side.x * side.y;
  }
}

}  // namespace engine::gl
