#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// Whole pixels, counted from the bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

PixelRect Intersection(const PixelRect& a, const PixelRect& b);
PixelRect Union(const PixelRect& a, const PixelRect& b);

inline Color32 Premultiplied(Color32 c) {
  const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * c.a + 127) / 255); };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}
Color32 Unpremultiplied(Color32 c);

// A picture in memory: straight alpha, bottom row first.
struct Image {
  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  PixelRect Area() const { return {0, 0, width, height}; }
  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // What lies outside the image comes out transparent.
  Image Crop(const PixelRect& area) const;
  // Replaces pixels, with `source`'s bottom left at (x, y).
  void Paste(const Image& source, int x, int y);

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

// A smaller picture as linear filtering samples a larger one at the centre of each of its pixels. Along one side, for
// the pixels `first` to `first + count` of `side`, each the pixel of the larger `belowSide` before that centre and the
// one after, within `room` pixels that begin at `origin`, and the weight of the second out of 256.
struct FilterTap {
  int from, to, weight;
};
std::vector<FilterTap> FilterTaps(int first, int count, int origin, int belowSide, int side, int room);
// One row of the smaller picture, from the two rows below that its tap names, with the weight of the second.
void FilterRow(const Color32* from, const Color32* to, int weight, std::span<const FilterTap> columns, Color32* out);
// One row of a picture half as large on both sides: each pixel the mean of the two by two under it.
void HalveRow(const Color32* low, const Color32* high, int count, Color32* out);

// Both are empty for anything but a sound PNG. Measuring reads only the header.
std::optional<Image> DecodePng(std::string_view bytes);
// Decodes a PNG straight into a smaller size, premultiplied, as `FilterRow` (or `HalveRow`, at half the size) gives
// it from the premultiplied pixels, holding no more than two rows of its own size: a large page that is shown shrunk
// is never held whole. Empty for anything but a sound PNG that is not interlaced and no smaller than `width` by
// `height`.
struct ShrunkImage {
  Image premultiplied;
  uint8_t leastAlpha = 255;  // of the pixels of its own size
};
std::optional<ShrunkImage> DecodePngInto(std::string_view bytes, int width, int height);
std::optional<PixelRect> MeasurePng(std::string_view bytes);
// Throws std::runtime_error for an image without pixels.
std::string EncodePng(const Image& image);
// For tools and tests; throws std::runtime_error when the file cannot be written.
void SavePng(const Image& image, const std::string& path);

}  // namespace engine
