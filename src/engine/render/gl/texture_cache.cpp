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
      const Color32* high = low + below.width;
      for (int x = 0; x < part.width; ++x, low += 2, high += 2) {
        const auto mean = [](int a, int b, int c, int d) { return static_cast<uint8_t>((a + b + c + d + 2) / 4); };
        half.At(x, y) = {mean(low[0].r, low[1].r, high[0].r, high[1].r), mean(low[0].g, low[1].g, high[0].g, high[1].g),
                         mean(low[0].b, low[1].b, high[0].b, high[1].b),
                         mean(low[0].a, low[1].a, high[0].a, high[1].a)};
      }
    }
    return half;
  }
  // Where each column and row falls below, as the nearer pixel and the weight, out of 256, of the one after it.
  struct Tap {
    int from, to, weight;
  };
  const auto taps = [](int first, int count, int origin, int belowSide, int side, int room) {
    std::vector<Tap> taps;
    for (int i = first; i < first + count; ++i) {
      const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(belowSide) / static_cast<float>(side) -
                       0.5f - static_cast<float>(origin);
      const int from = static_cast<int>(std::floor(at));
      taps.push_back({std::clamp(from, 0, room - 1), std::clamp(from + 1, 0, room - 1),
                      static_cast<int>(std::lround((at - static_cast<float>(from)) * 256))});
    }
    return taps;
  };
  const std::vector<Tap> columns = taps(part.x, part.width, origin.x, belowSide.x, side.x, below.width);
  const std::vector<Tap> rows = taps(part.y, part.height, origin.y, belowSide.y, side.y, below.height);
  for (int y = 0; y < part.height; ++y) {
    const Tap row = rows[y];
    for (int x = 0; x < part.width; ++x) {
      const Tap column = columns[x];
      const Color32 a = below.At(column.from, row.from), b = below.At(column.to, row.from);
      const Color32 c = below.At(column.from, row.to), d = below.At(column.to, row.to);
      const auto mix = [&](int p, int q, int r, int s) {
        const int low = p * (256 - column.weight) + q * column.weight;
        const int high = r * (256 - column.weight) + s * column.weight;
        return static_cast<uint8_t>((low * (256 - row.weight) + high * row.weight + (1 << 15)) >> 16);
      };
      half.At(x, y) = {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                       mix(a.a, b.a, c.a, d.a)};
    }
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
// takes far longer to make them itself. A texture held below its own size is always uploaded whole.
// True if all the pixels are opaque.
bool UploadPremultiplied(const Texture& texture, PixelRect area, bool mipmaps, int shrink) {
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
  Image image = texture.Read(area);
  uint8_t leastAlpha = 255;
  for (Color32& pixel : image.pixels) {
    leastAlpha = std::min(leastAlpha, pixel.a);
    pixel = Premultiplied(pixel);
  }
  PixelRect part = area;
  glm::ivec2 side(texture.Width(), texture.Height());
  if (shrink) {
    const glm::ivec2 held = HeldSize(texture, shrink);
    image = Shrunk(image, {0, 0}, side, {0, 0, held.x, held.y}, held);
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
    const bool opaque = UploadPremultiplied(texture, changed, resident.hasMipmaps && !drawnInto, resident.shrink);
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
