/*
 * Keeps pictures with the bottom row first and turns them into and out of PNGs, whose rows come
 * top first. DecodePng and EncodePng turn the rows over, while DecodePngInto counts down from the
 * top row as it decodes. The three readers share OpenPng, which settles whether the header can be
 * used before any pixel is decoded. For shrinking, FilterTaps works out once for each axis which
 * pixels to blend, and FilterRow or HalveRow then makes one row at a time. What cannot be read
 * comes back empty; what cannot be written throws.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <spng.h>

namespace engine {
namespace {

constexpr uint32_t kLargestSide = 8192;  // a damaged header must not ask for gigabytes

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

// Gives null for bytes that it cannot use, and callers must test that before they trust `header`.
// The context goes on reading from `bytes` while it decodes, so they must outlive it.
PngContext OpenPng(std::string_view bytes, spng_ihdr& header) {
  PngContext png(spng_ctx_new(0), spng_ctx_free);
  // Each spng call gives 0 when it succeeds, so the first failure ends the chain. The limits go in
  // before the header is read, which is when spng holds the size against them.
  if (bytes.empty() || spng_set_image_limits(png.get(), kLargestSide, kLargestSide) ||
      spng_set_png_buffer(png.get(), bytes.data(), bytes.size()) || spng_get_ihdr(png.get(), &header)) {
    png.reset();
  }
  return png;
}

void FlipRows(Image& image) {
  // Stops halfway, as going on would swap the rows back. Of five rows, 0 and 4 then 1 and 3 change
  // places, and row 2 stays.
  for (int y = 0; y < image.height / 2; ++y) {
    std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
  }
}

}  // namespace

// Areas that lie apart give a size of 0 instead of a negative one: {0, 0, 4, 4} and {6, 1, 4, 4}
// give {6, 1, 0, 3}, which IsEmpty reports.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  return {x, y, std::max(0, std::min(a.x + a.width, b.x + b.width) - x),
          std::max(0, std::min(a.y + a.height, b.y + b.height) - y)};
}

// An empty area is left out, so that its position does not stretch the result.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// Without alpha there is no colour to win back, and the division would be by zero. Adding half the
// alpha rounds to the nearest: 64 at alpha 128 gives 128. A channel greater than its alpha stops
// at 255.
Color32 Unpremultiplied(Color32 c) {
  if (c.a == 0 || c.a == 255) return c;
  const auto scale = [&](uint8_t channel) {
    return static_cast<uint8_t>(std::min(255, (channel * 255 + c.a / 2) / c.a));
  };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

// The pixel count is taken from the clamped members, not from the parameters, so `pixels` must
// stay declared after `width` and `height`.
Image::Image(int width, int height, Color32 fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

Image Image::Crop(const PixelRect& area) const {
  Image part(area.width, area.height);
  // Moving the source back by the area's corner puts that corner at (0, 0). Paste then skips what
  // the source does not cover, which keeps the transparent fill.
  part.Paste(*this, -area.x, -area.y);
  return part;
}

void Image::Paste(const Image& source, int x, int y) {
  // Cut to both pictures, so the source may hang over any edge: pasted at x = -3, it is read from
  // its column 3 onwards.
  const PixelRect area = Intersection(Area(), {x, y, source.width, source.height});
  // An empty overlap can lie outside both pictures, where At has no pixel to give.
  if (area.IsEmpty()) return;
  for (int row = area.y; row < area.y + area.height; ++row) {
    std::copy_n(&source.At(area.x - x, row - y), area.width, &At(area.x, row));
  }
}

// Going from 6 pixels to 4, pixel 0 has its centre at 0.25 of the larger row, which gives pixels 0
// and 1 with weight 64; pixel 1 lies at 1.75, which gives 1 and 2 with weight 192. `room` must be
// at least 1.
std::vector<FilterTap> FilterTaps(int first, int count, int origin, int belowSide, int side, int room) {
  std::vector<FilterTap> taps;
  taps.reserve(count);
  for (int i = first; i < first + count; ++i) {
    const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(belowSide) / static_cast<float>(side) - 0.5f -
                     static_cast<float>(origin);
    // Rounds down also below zero, where a cast alone would round up. At -0.25 both pixels clamp
    // to 0, and the weight no longer matters.
    const int from = static_cast<int>(std::floor(at));
    taps.push_back({std::clamp(from, 0, room - 1), std::clamp(from + 1, 0, room - 1),
                    static_cast<int>(std::lround((at - static_cast<float>(from)) * 256))});
  }
  return taps;
}

void FilterRow(const Color32* from, const Color32* to, int weight, std::span<const FilterTap> columns, Color32* out) {
  for (const FilterTap& column : columns) {
    const Color32 a = from[column.from], b = from[column.to], c = to[column.from], d = to[column.to];
    const auto mix = [&](int p, int q, int r, int s) {
      // Each weight is out of 256, so the two together are out of 65536: hence the shift by 16,
      // with half of that added to round. Four channels of 255 give 255 again, and a weight of 256
      // takes the second pixel alone.
      const int low = p * (256 - column.weight) + q * column.weight;
      const int high = r * (256 - column.weight) + s * column.weight;
      return static_cast<uint8_t>((low * (256 - weight) + high * weight + (1 << 15)) >> 16);
    };
    *out++ = {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
  }
}

void HalveRow(const Color32* low, const Color32* high, int count, Color32* out) {
  // Adding 2 rounds to the nearest. The result is what FilterRow gives with both weights at 128,
  // for less work.
  const auto mean = [](int a, int b, int c, int d) { return static_cast<uint8_t>((a + b + c + d + 2) / 4); };
  for (int x = 0; x < count; ++x, low += 2, high += 2) {
    *out++ = {mean(low[0].r, low[1].r, high[0].r, high[1].r), mean(low[0].g, low[1].g, high[0].g, high[1].g),
              mean(low[0].b, low[1].b, high[0].b, high[1].b), mean(low[0].a, low[1].a, high[0].a, high[1].a)};
  }
}

std::optional<ShrunkImage> DecodePngInto(std::string_view bytes, int width, int height) {
  spng_ihdr header{};
  const PngContext png = OpenPng(bytes, header);
  const int ownWidth = static_cast<int>(header.width), ownHeight = static_cast<int>(header.height);
  // An interlaced picture does not come as whole rows in order, which the loop below needs.
  if (!png || header.interlace_method != SPNG_INTERLACE_NONE || width < 1 || height < 1 || width > ownWidth ||
      height > ownHeight) {
    return std::nullopt;
  }
  // With no buffer and the progressive flag this only prepares the decoding; the rows come from
  // spng_decode_row.
  if (spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
    return std::nullopt;
  }
  // Rows come top first, and the picture is counted from the bottom: each row of the smaller one is made as soon as
  // the rows under it are in, which are the last decoded and the one before.
  const bool halves = ownWidth == 2 * width && ownHeight == 2 * height;
  const std::vector<FilterTap> columns = FilterTaps(0, width, 0, ownWidth, width, ownWidth);
  std::vector<FilterTap> rows = FilterTaps(0, height, 0, ownHeight, height, ownHeight);
  if (halves) {
    for (int y = 0; y < height; ++y) rows[y] = {2 * y, 2 * y + 1, 0};
  }
  ShrunkImage shrunk{.premultiplied = Image(width, height)};
  std::vector<Color32> latest(ownWidth), before(ownWidth);  // rows `own` and `own + 1`
  int next = height - 1;
  for (int own = ownHeight - 1; own >= 0; --own) {
    // The row decoded last becomes the one above, and the older buffer is written over.
    std::swap(latest, before);
    const int error = spng_decode_row(png.get(), latest.data(), latest.size() * sizeof(Color32));
    // The last row reports SPNG_EOI, which is no failure.
    if (error != SPNG_OK && error != SPNG_EOI) return std::nullopt;
    for (Color32& pixel : latest) {
      // Taken before shrinking, so that a single faint pixel counts even if blending would round
      // it away. Blending premultiplied colours keeps the hidden colour of transparent pixels out
      // of their neighbours.
      shrunk.leastAlpha = std::min(shrunk.leastAlpha, pixel.a);
      pixel = Premultiplied(pixel);
    }
    // Going from 4 rows to 2, the taps are {0, 1} and {2, 3}: row 3 makes nothing, row 2 makes the
    // upper row, and row 0 the lower one.
    for (; next >= 0 && rows[next].from == own; --next) {
      // At the top edge both ends of a tap can be the same row, and `before` then holds no row
      // yet.
      const Color32* to = rows[next].to == own ? latest.data() : before.data();
      Color32* out = &shrunk.premultiplied.At(0, next);
      halves ? HalveRow(latest.data(), to, width, out) : FilterRow(latest.data(), to, rows[next].weight, columns, out);
    }
  }
  return shrunk;
}

std::optional<PixelRect> MeasurePng(std::string_view bytes) {
  spng_ihdr header{};
  if (!OpenPng(bytes, header)) return std::nullopt;
  return PixelRect{0, 0, static_cast<int>(header.width), static_cast<int>(header.height)};
}

std::optional<Image> DecodePng(std::string_view bytes) {
  spng_ihdr header{};
  const PngContext png = OpenPng(bytes, header);
  if (!png) return std::nullopt;
  // The casts and the product cannot overflow, as OpenPng refuses sides above kLargestSide.
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  if (spng_decode_image(png.get(), image.pixels.data(), image.pixels.size() * sizeof(Color32), SPNG_FMT_RGBA8,
                        SPNG_DECODE_TRNS)) {
    return std::nullopt;
  }
  FlipRows(image);
  return image;
}

std::string EncodePng(const Image& image) {
  Image topFirst = image;
  FlipRows(topFirst);
  const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{};
  header.width = static_cast<uint32_t>(image.width);
  header.height = static_cast<uint32_t>(image.height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 3);

  // An image without pixels is refused here, and the error carries through to the throw below.
  int error = spng_set_ihdr(png.get(), &header);
  if (!error) {
    error = spng_encode_image(png.get(), topFirst.pixels.data(), topFirst.pixels.size() * sizeof(Color32), SPNG_FMT_PNG,
                              SPNG_ENCODE_FINALIZE);
  }
  size_t size = 0;
  // spng hands over a buffer from malloc, which must go back through free.
  const std::unique_ptr<void, decltype(&std::free)> bytes(
      error ? nullptr : spng_get_png_buffer(png.get(), &size, &error), std::free);
  if (!bytes) throw std::runtime_error(std::string("Cannot encode a PNG: ") + spng_strerror(error));
  return {static_cast<const char*>(bytes.get()), size};
}

void SavePng(const Image& image, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  // Flushing brings out a failed write while it can still be reported; a file that did not open
  // fails here too.
  if (!(file << EncodePng(image)).flush()) throw std::runtime_error("Cannot write " + path);
}

}  // namespace engine
