/*
 * Packs rasterised letters into texture pages and hands out where each one lies. Find rounds the
 * size, looks the letter up and on a miss has Add draw it into a cell from Reserve, which fills
 * the last page in rows. Pages and glyphs are dropped together, since glyphs point to their
 * textures.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kPagesKept = 3;
constexpr int kMargin = 1;  // clear pixels around a letter, for the filter to fade into
constexpr float kSmallestEm = 12, kLargestEm = 320;
constexpr float kSizesPerOctave = 4;  // so that a text that grows does not rasterise in every frame

int RasterSize(float pixelsPerEm) {
  // Rounds up to the next quarter octave: 30 becomes 32, and 33 becomes 38. As the limits apply
  // before rounding, results run from 13 to 362. NaN fails the comparison and counts as the
  // smallest.
  const float wanted = pixelsPerEm > kSmallestEm ? std::min(pixelsPerEm, kLargestEm) : kSmallestEm;
  return RoundToInt(std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave));
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, float pixelsPerEm) {
  if (std::exchange(_frame, FrameCount()) != FrameCount()) ForgetIfCrowded();
  const int size = RasterSize(pixelsPerEm);
  // The size fills the upper 32 bits and the character the lower.
  const auto [known, isNew] = _glyphs.try_emplace(static_cast<std::uint64_t>(size) << 32 | code);
  if (isNew) known->second = Add(code, size);
  return known->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t code, int pixelsPerEm) {
  const GlyphPicture picture = Service<Fonts>().Rasterize(code, pixelsPerEm);
  const PixelRect place = picture.image.Area();
  // The empty result is remembered too, so blanks and oversized letters aren't drawn again.
  if (place.IsEmpty() || std::max(place.width, place.height) + 2 * kMargin > kPageSize) return {};

  const PixelRect cell = Reserve(place.width + 2 * kMargin, place.height + 2 * kMargin);
  Texture& page = *_pages.back();
  page.PasteAlpha(picture.image, cell.x + kMargin, cell.y + kMargin);

  const Vec2 size(cell.width, cell.height);
  const auto em = static_cast<float>(pixelsPerEm);
  return {.texture = &page,
          .area = Rect::FromSize(Vec2(picture.left - kMargin, picture.bottom - kMargin) / em, size / em),
          .uv = Rect::FromSize(Vec2(cell.x, cell.y) / float{kPageSize}, size / float{kPageSize})};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
  // With 1000 pixels filled, a cell of 30 doesn't fit in 1024 and opens a new row below the
  // tallest cell of this one.
  if (_shelf.width + width > kPageSize) _shelf = {.y = _shelf.y + _shelf.height};
  if (_pages.empty() || _shelf.y + height > kPageSize) {
    _pages.push_back(MakeAsset<Texture>(kPageSize, kPageSize, Texture::Channels::Alpha));
    _shelf = {};
  }
  const PixelRect cell{_shelf.width, _shelf.y, width, height};
  _shelf.width += width;
  _shelf.height = std::max(_shelf.height, height);
  return cell;
}

// Only between frames, when no picture in the making points into the pages.
void GlyphAtlas::ForgetIfCrowded() {
  if (_pages.size() <= kPagesKept) return;
  _pages.clear();
  _glyphs.clear();
}

}  // namespace engine
