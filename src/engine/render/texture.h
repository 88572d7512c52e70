#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

namespace gl {
class TextureCache;
struct ResidentTexture;
}  // namespace gl

// RGBA8 pixels, straight alpha, bottom row first. They reach the graphics card only when they are drawn, and then only
// the part that has changed. A baked texture stays compressed in memory until somebody asks for its pixels.
// A texture of shapes is white throughout and keeps only its alpha, a quarter of the bytes, here and on the card.
class Texture final : public Resource {
 public:
  enum class Channels { Rgba, Alpha };

  Texture(int width, int height, Channels channels = Channels::Rgba);  // transparent; at least one pixel
  explicit Texture(Image image);
  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static Asset<Texture> Load(std::string_view address);
  static Asset<Texture> FromPng(std::string bytes);  // empty if they are not a PNG
  // Four bytes for each pixel of every texture that exists, one for a texture of shapes.
  static std::int64_t TotalBytes();
  // Hands each texture to `use` on the calling thread: first those with nothing to decode, then those that still hold
  // only their PNG, each as soon as worker threads have decoded it, the largest begun first. A decoded texture keeps
  // its pixels until they are first read or `use` returns. Decoded pixels that `use` has not yet had stay within
  // `bytesBeyondLargest` more than the largest of the textures. Nothing else may use these textures meanwhile.
  static void DecodeEach(std::span<const Texture* const> textures, std::int64_t bytesBeyondLargest,
                         const std::function<void(const Texture&)>& use);

  int Width() const { return _area.width; }
  int Height() const { return _area.height; }
  Vec2 Size() const { return {Width(), Height()}; }
  const PixelRect& Area() const { return _area; }

  bool IsAlphaOnly() const { return _channels == Channels::Alpha; }
  bool Repeats() const { return _repeats; }  // otherwise it is clamped at its edges
  void SetRepeats(bool repeats) { _repeats = repeats; }

  // From the first call on, the pixels are kept in memory; those of a texture of shapes are made anew for each call.
  const Image& Pixels() const;
  // A copy of a part, which keeps nothing in memory beyond it.
  Image Read(const PixelRect& area) const;

  // For painting in place. The caller promises to write only within `changed`.
  Image& Edit(const PixelRect& changed);
  // Replaces all pixels, and works out which have changed. Throws std::invalid_argument for the wrong number.
  void SetPixels(std::span<const Color32> pixels);
  // Those two throw std::logic_error for a texture of shapes, which takes only this: the alpha of `source`, with its
  // bottom left at (x, y), in place of that under it.
  void PasteAlpha(const Image& source, int x, int y);

 private:
  // Lets go of pixels decoded ahead that nobody has read, once DecodeEach has given them to its user.
  void ForgetDecoded() const {
    _decoded.reset();
    _decodedShrunk.reset();
    _decodeInto = {};
  }

  friend class gl::TextureCache;

  Image Unpack() const;

  PixelRect _area;
  Channels _channels = Channels::Rgba;
  bool _repeats = false;
  std::vector<std::uint8_t> _alpha;  // of a texture of shapes, which has no other pixels
  mutable std::string _png;
  mutable Image _image;                   // empty until it is needed
  mutable std::optional<Image> _decoded;  // from the PNG ahead of its first read, which takes it
  // Or, where the graphics card is to hold it smaller, decoded straight into that size ahead of its first upload.
  mutable PixelRect _decodeInto;
  mutable std::optional<ShrunkImage> _decodedShrunk;
  mutable PixelRect _changed;  // since the last upload
  mutable std::shared_ptr<gl::ResidentTexture> _resident;
};

}  // namespace engine
