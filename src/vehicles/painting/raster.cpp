/*
 * Paints blocks of pixels into a canvas and prepares those blocks. Stamp clips a block to the
 * canvas and hands each row to Paint, in fours and then one by one; Paint skips empty pixels, lays
 * solid ones down with Cover and sends the rest through Blend. The canvas's alpha acts as a mask:
 * painting leaves it alone, and a pixel with 0 takes no paint. CutOutside sets such zeros, while
 * Disc, Recolor and FillFromTile shape and colour the blocks.
 */
#include "vehicles/painting/raster.h"

#include <array>
#include <bit>
#include <cstring>

namespace raster {
namespace {

using engine::Color32;
using engine::Image;

static_assert(std::endian::native == std::endian::little, "a pixel is read as a word with red in its low byte");

// A fast stroke blends half a million pixels in one frame, so they go four at a time: as four words, or as eight
// half-words that each hold two channels.
using Words = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));
constexpr int kBatch = 4;

constexpr std::uint32_t kAlpha = 0xff000000;
constexpr std::uint16_t kFullStrength = 250;  // the alpha that covers completely: 1 / 0.004

Halves Mix(Halves from, Halves to, Halves strength) {
  // The strength must not exceed 250, or the subtraction wraps round. Within that, the sum is at
  // most 255 * 250 = 63750, which fits 16 bits. From 100 to 200 at strength 125 gives (12500 +
  // 25000) / 250 = 150.
  return (from * (kFullStrength - strength) + to * strength) / kFullStrength;
}

Words Blend(Words under, Words over) {
  const auto alpha = std::bit_cast<Halves>(under >> 24 == 0 ? Words{} : over >> 24);
  const Halves lowOnly = alpha > kFullStrength ? Halves{} + kFullStrength : alpha;
  const Halves both = lowOnly | std::bit_cast<Halves>(std::bit_cast<Words>(lowOnly) << 16);

  const auto from = std::bit_cast<Halves>(under), to = std::bit_cast<Halves>(over);
  const Halves redAndBlue = Mix(from & 0xff, to & 0xff, both);
  // A word's low half holds red and green, its high half blue and alpha. The strength stands in
  // the low half alone here, so green is mixed while the canvas's alpha meets a strength of 0 and
  // stays.
  const Halves greenAndAlpha = Mix(from >> 8, to >> 8, lowOnly);
  return std::bit_cast<Words>(redAndBlue | greenAndAlpha << 8);
}

// The same for opaque paint.
Words Cover(Words under, Words over) { return (under & kAlpha) == 0 ? under : (under | ~kAlpha) & over; }

template <int Count>
void Paint(Color32* canvas, const Color32* paint) {
  Words under{}, over{};
  std::memcpy(&under, canvas, sizeof(Color32) * Count);
  std::memcpy(&over, paint, sizeof(Color32) * Count);

  // Most of a brush is either solid or empty, and needs no arithmetic.
  constexpr std::uint64_t kBothAlphas = std::uint64_t{kAlpha} << 32 | kAlpha;
  const auto [low, high] = std::bit_cast<std::array<std::uint64_t, 2>>(over);
  if (((low | high) & kBothAlphas) == 0) return;
  // With a Count of 1 the three unused lanes are 0, so even a solid pixel goes to Blend, where the
  // cap of 250 covers it completely as well.
  const Words painted = (low & high & kBothAlphas) == kBothAlphas ? Cover(under, over) : Blend(under, over);
  std::memcpy(static_cast<void*>(canvas), &painted, sizeof(Color32) * Count);
}

// One pass over the inner pixels, toward `heading`, looking at the two neighbours that it has just come by.
void Sweep(Image& canvas, const Image& neighbours, const Image& shape, Point heading) {
  // The border is left out so that both neighbours exist; CutOutside has cleared it beforehand.
  for (int row = 1; row < canvas.height - 1; ++row) {
    const int y = heading.y > 0 ? row : canvas.height - 1 - row;
    for (int column = 1; column < canvas.width - 1; ++column) {
      const int x = heading.x > 0 ? column : canvas.width - 1 - column;
      const bool reached = neighbours.At(x - heading.x, y).a == 0 || neighbours.At(x, y - heading.y).a == 0;
      if (reached && shape.At(x, y).a == 0) canvas.At(x, y).a = 0;
    }
  }
}

}  // namespace

void Stamp(Image& canvas, const Image& block, Point at) {
  const engine::PixelRect place = Footprint(block, at), area = Intersection(place, canvas.Area());
  if (area.IsEmpty()) return;
  for (int y = area.y; y < area.y + area.height; ++y) {
    Color32* under = &canvas.At(area.x, y);
    // A place that starts at column -3 and is 10 wide leaves 7 columns, read from the block's
    // column 3: one batch of four and three singles.
    const Color32* over = &block.At(area.x - place.x, y - place.y);
    int x = 0;
    for (; x + kBatch <= area.width; x += kBatch) Paint<kBatch>(under + x, over + x);
    for (; x < area.width; ++x) Paint<1>(under + x, over + x);
  }
}

Image Disc(int radius, Color32 color) {
  Image disc(2 * radius, 2 * radius);
  for (int y = -radius; y < radius; ++y) {
    for (int x = -radius; x < radius; ++x) {
      if (x * x + y * y < radius * radius) disc.At(x + radius, y + radius) = color;
    }
  }
  return disc;
}

void Recolor(Image& block, Color32 color) {
  const std::uint32_t rgb = std::bit_cast<std::uint32_t>(color) & ~kAlpha;
  for (Color32& pixel : block.pixels)
    pixel = std::bit_cast<Color32>((std::bit_cast<std::uint32_t>(pixel) & kAlpha) | rgb);
}

void FillFromTile(Image& block, const Image& tile, Point at) {
  const engine::PixelRect place = Footprint(block, at);
  for (int y = 0; y < place.height; ++y) {
    const int tileY = engine::Modulo(place.y + y, tile.height);
    // The tile is fixed to the canvas, so neighbouring stamps join up. With a tile 8 wide and a
    // block 10 wide at column 6, the first run is 2 pixels from tile column 6 and the next is 8
    // from column 0.
    for (int x = 0, tileX = engine::Modulo(place.x, tile.width); x < place.width; tileX = 0) {
      const int run = std::min(place.width - x, tile.width - tileX);
      Color32* to = &block.At(x, y);
      std::transform(to, to + run, &tile.At(tileX, tileY), to, [](Color32 shape, Color32 paint) {
        const bool inside = std::bit_cast<std::uint32_t>(shape) & kAlpha;
        return std::bit_cast<Color32>(inside ? std::bit_cast<std::uint32_t>(paint) : 0);
      });
      x += run;
    }
  }
}

void CutOutside(Image& canvas, const Image& shape) {
  // The border is cut whatever the shape holds there, as the seed from which the sweeps spread
  // inward through the shape's transparent pixels.
  for (int x = 0; x < canvas.width; ++x) canvas.At(x, 0).a = canvas.At(x, canvas.height - 1).a = 0;
  for (int y = 0; y < canvas.height; ++y) canvas.At(0, y).a = canvas.At(canvas.width - 1, y).a = 0;
  Sweep(canvas, canvas, shape, {1, 1});
  Sweep(canvas, canvas, shape, {-1, 1});
  Sweep(canvas, canvas, shape, {1, -1});
  Sweep(canvas, Image(canvas), shape, {-1, -1});  // the last one does not see its own changes
}

}  // namespace raster
