/*
 * Keeps a texture's pixels as a packed PNG, an unpacked image or a plain alpha array. Unpack turns
 * the first into the second, for Pixels to keep and Read to hand out, while Edit, SetPixels and
 * PasteAlpha widen one rectangle of changes. DecodeEach does the unpacking ahead on worker
 * threads, and Unpack then takes that result instead of decoding.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <ranges>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/content/store.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::int64_t totalBytes = 0;

std::int64_t BytesOf(const PixelRect& area, Texture::Channels channels) {
  return std::int64_t{channels == Texture::Channels::Alpha ? 1 : 4} * area.width * area.height;
}

}  // namespace

Texture::Texture(int width, int height, Channels channels)
    : _area{0, 0, std::max(width, 1), std::max(height, 1)}, _channels(channels) {
  totalBytes += BytesOf(_area, _channels);
  if (IsAlphaOnly()) _alpha.resize(static_cast<size_t>(_area.width) * _area.height);
}

Texture::Texture(Image image) : Texture(image.width, image.height) { _image = std::move(image); }

Texture::~Texture() { totalBytes -= BytesOf(_area, _channels); }

Asset<Texture> Texture::Load(std::string_view address) {
  Asset<Texture> texture = FromPng(ReadContent(address, "texture"));
  if (!texture) throw ContentError(fmt::format("the texture '{}' is not a PNG", address));
  return texture;
}

Asset<Texture> Texture::FromPng(std::string bytes) {
  const std::optional<PixelRect> area = MeasurePng(bytes);
  if (!area) return {};
  Asset<Texture> texture = MakeAsset<Texture>(area->width, area->height);
  texture->_png = std::move(bytes);
  return texture;
}

std::int64_t Texture::TotalBytes() { return totalBytes; }

void Texture::DecodeEach(std::span<const Texture* const> textures, std::int64_t bytesBeyondLargest,
                         const std::function<void(const Texture&)>& use) {
  std::vector<const Texture*> baked, ready;
  for (const Texture* texture : textures) {
    const bool decodes =
        texture->_image.pixels.empty() && !texture->_png.empty() && !texture->_decoded && !texture->_decodedShrunk;
    (decodes ? baked : ready).push_back(texture);
  }
  const auto bytes = [](const Texture* texture) {
    return BytesOf(texture->_decodeInto.IsEmpty() ? texture->_area : texture->_decodeInto, Channels::Rgba);
  };
  std::ranges::sort(baked, std::greater{}, bytes);
  // The bound admits the largest texture by itself, so something fits whenever nothing is held and
  // the work can't stall. With a largest of 2048 by 2048, 16 MiB, and 4 MiB beyond, a 1024 by 1024
  // one may be decoded beside it.
  const std::int64_t bound = baked.empty() ? 0 : bytes(baked.front()) + bytesBeyondLargest;

  // Each worker begins the largest that fits beside what is held, while the calling thread uses what is decoded.
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<bool> begun(baked.size());
  std::vector<const Texture*> decoded;
  std::int64_t held = 0;
  bool stopped = false;  // by what `use` threw
  const auto work = [&] {
    std::unique_lock lock(mutex);
    while (!stopped) {
      const auto unbegun = [&](size_t i) { return !begun[i]; };
      const auto fits = [&](size_t i) { return !begun[i] && held + bytes(baked[i]) <= bound; };
      const auto indexes = std::views::iota(size_t{0}, baked.size());
      if (std::ranges::none_of(indexes, unbegun)) return;
      const auto next = std::ranges::find_if(indexes, fits);
      if (next == indexes.end()) {
        // All that is left is too big for now. The wait gives up the mutex until bytes are given
        // back or another worker's progress calls for a fresh look.
        changed.wait(lock);
        continue;
      }
      const Texture* texture = baked[*next];
      // Claiming the texture and its bytes before unlocking keeps other workers from taking it too
      // or overrunning the bound during the decoding.
      begun[*next] = true;
      held += bytes(texture);
      lock.unlock();
      // A damaged one is decoded again when read, which says so.
      const PixelRect into = texture->_decodeInto;
      std::optional<Image> image;
      std::optional<ShrunkImage> shrunk;
      if (into.IsEmpty()) {
        image = DecodePng(texture->_png);
      } else {
        shrunk = DecodePngInto(texture->_png, into.width, into.height);
      }
      lock.lock();
      texture->_decoded = std::move(image);
      texture->_decodedShrunk = std::move(shrunk);
      decoded.push_back(texture);
      changed.notify_all();
    }
  };
  // Declared after the mutex and the lists, so that the threads are joined before what they use is
  // destroyed, also when an exception leaves.
  std::vector<std::jthread> workers;
  // Leaves one hardware thread to the caller. The count may be reported as 0, which still gives
  // one worker.
  const unsigned threads = std::max(std::thread::hardware_concurrency(), 2u) - 1;
  for (size_t i = 0; i < std::min<size_t>(baked.size(), threads); ++i) workers.emplace_back(work);

  std::unique_lock lock(mutex, std::defer_lock);
  try {
    for (const Texture* texture : ready) use(*texture);
    for (size_t used = 0; used < baked.size(); ++used) {
      lock.lock();
      changed.wait(lock, [&] { return !decoded.empty(); });
      const Texture* texture = decoded.back();
      decoded.pop_back();
      lock.unlock();
      use(*texture);
      // The pixels go before their bytes are taken off `held`, so a worker is told of room only
      // once it is there.
      texture->ForgetDecoded();
      lock.lock();
      held -= bytes(texture);
      lock.unlock();
      changed.notify_all();
    }
  } catch (...) {
    // The exception may arrive with the mutex held or not. Workers read the flag under the mutex,
    // finish the texture in hand and leave.
    if (!lock.owns_lock()) lock.lock();
    stopped = true;
    lock.unlock();
    changed.notify_all();
    throw;
  }
}

const Image& Texture::Pixels() const {
  if (IsAlphaOnly()) return _image = Read(_area);
  if (_image.pixels.empty()) {
    _image = Unpack();
    // From here on the image is the only source, since painting on it would leave the PNG out of
    // date.
    _png = std::string();
  }
  return _image;
}

Image Texture::Read(const PixelRect& area) const {
  if (IsAlphaOnly()) {
    const PixelRect inside = Intersection(area, _area);
    Image image(area.width, area.height);
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
      for (int x = inside.x; x < inside.x + inside.width; ++x) {
        image.At(x - area.x, y - area.y) = {255, 255, 255, _alpha[static_cast<size_t>(y) * Width() + x]};
      }
    }
    return image;
  }
  if (!_image.pixels.empty()) return _image.Crop(area);
  // This uses up pixels decoded ahead, so a second read unpacks the PNG again unless Pixels has
  // kept the image.
  return area == _area ? Unpack() : Unpack().Crop(area);
}

Image& Texture::Edit(const PixelRect& changed) {
  if (IsAlphaOnly()) throw std::logic_error("A texture of shapes is not painted on");
  Pixels();
  _changed = Union(_changed, Intersection(changed, _area));
  return _image;
}

void Texture::PasteAlpha(const Image& source, int x, int y) {
  if (!IsAlphaOnly()) throw std::logic_error("Only a texture of shapes takes an alpha alone");
  const PixelRect area = Intersection({x, y, source.width, source.height}, _area);
  for (int row = area.y; row < area.y + area.height; ++row) {
    for (int column = area.x; column < area.x + area.width; ++column) {
      _alpha[static_cast<size_t>(row) * Width() + column] = source.At(column - x, row - y).a;
    }
  }
  _changed = Union(_changed, area);
}

void Texture::SetPixels(std::span<const Color32> pixels) {
  if (IsAlphaOnly()) throw std::logic_error("A texture of shapes is not painted on");
  // Asking for the pixels here also fills `_image`, which the loop below compares with and writes
  // to.
  if (pixels.size() != Pixels().pixels.size()) throw std::invalid_argument("The pixels do not fit the texture");
  for (int y = 0; y < Height(); ++y) {
    const Color32* from = &pixels[static_cast<size_t>(y) * Width()];
    Color32* to = &_image.At(0, y);
    if (std::memcmp(from, to, Width() * sizeof(Color32)) == 0) continue;
    // The row is known to differ somewhere, so both scans stop without a bounds check. Differences
    // at columns 2 and 5 copy four pixels and mark a strip 4 wide from column 2.
    int first = 0, last = Width() - 1;
    while (from[first] == to[first]) ++first;
    while (from[last] == to[last]) --last;
    std::copy(from + first, from + last + 1, to + first);
    _changed = Union(_changed, {first, y, last - first + 1, 1});
  }
}

Image Texture::Unpack() const {
  if (_decoded) {
    Image image = *std::move(_decoded);
    // Moving out leaves the optional filled with a hollow image, so it is emptied to send the next
    // call back to the PNG.
    _decoded.reset();
    return image;
  }
  if (!_png.empty()) {
    if (std::optional<Image> image = DecodePng(_png)) return *std::move(image);
    LogError("The texture '{}' is damaged", Address());
  }
  return {Width(), Height()};
}

}  // namespace engine
