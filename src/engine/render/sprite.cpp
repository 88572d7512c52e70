/*
 * Loads sprites from sheets by addresses of the form sheet#name. The part before the '#' finds the
 * parsed sheet, and the part after it the entry from which the sprite is made. The constructor
 * then fills in missing settings and derives the texture coordinates and the bounds from them.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include "engine/content/codecs.h"
#include "engine/content/preparation.h"
#include "engine/content/store.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// A sheet's description, parsed once for all its sprites.
struct Sheet final : Resource {
  static Asset<Sheet> Load(std::string_view address) {
    Asset<Sheet> sheet = MakeAsset<Sheet>();
    sheet->document = ParseDocument(Service<ContentStore>().Require(address, "sheet"));
    return sheet;
  }

  RawValue document;
};

Asset<Sprite> ReadSprite(const Reader& entry) {
  const Asset<Texture> texture = RequireAsset<Texture>(entry.Member("texture").Text());
  texture->SetRepeats(entry.Member("repeat").Flag());
  const auto [left, top, width, height] = ReadValue<std::array<int, 4>>(entry.Member("rect"));
  // Comes before the pivot is divided by the size, and keeps an empty rect from the constructor,
  // which would take it for the whole texture.
  if (width <= 0 || height <= 0) entry.Fail("the sprite has no pixels");
  // The entry counts rows from the top, the rect from the bottom: in a texture 256 high, a sprite
  // 32 high at top 16 gets y = 208. The pivot turns from pixels into a fraction of the size.
  return MakeAsset<Sprite>(texture, SpriteSettings{
                                        .rect = {left, texture->Height() - top - height, width, height},
                                        .pivot = ReadValue<Vec2>(entry.Member("pivot")) / Vec2(width, height),
                                        .pixelsPerUnit = entry.Member("pixelsPerUnit").Float(),
                                        .border = ReadValue<Vec4>(entry.Member("border")),
                                        .outline = ReadValue<std::vector<Vec2>>(entry.Member("outline")),
                                    });
}

}  // namespace

Sprite::Sprite(Asset<Texture> texture, SpriteSettings settings)
    : _texture(std::move(texture)), _settings(std::move(settings)) {
  if (_settings.rect.IsEmpty()) _settings.rect = _texture->Area();
  // Written so that NaN gets the default too, as zero and negative values do.
  if (!(_settings.pixelsPerUnit > 0)) _settings.pixelsPerUnit = SpriteSettings().pixelsPerUnit;
  _uv = Rect::FromSize(Vec2(_settings.rect.x, _settings.rect.y) / _texture->Size(), PixelSize() / _texture->Size());
  const Vec2 size = PixelSize() / _settings.pixelsPerUnit;
  // Puts the pivot at the origin: 64 pixels at 32 to the unit, with a pivot of 0.5, reach from -1
  // to 1.
  _bounds = Rect::FromSize(-size * _settings.pivot, size);
}

Asset<Sprite> Sprite::Load(std::string_view address) {
  const size_t hash = address.find('#');
  if (hash == std::string_view::npos) throw ContentError(fmt::format("'{}' is not a sprite: it has no '#'", address));
  const Asset<Sheet> sheet = RequireAsset<Sheet>(address.substr(0, hash));
  const Reader document = sheet->document.Read();
  const Reader sprites = document.Member("sprites");
  const std::optional<Reader> entry = sprites.Find(address.substr(hash + 1));
  if (!entry) throw ContentError(fmt::format("there is no sprite '{}'", address));
  return ReadSprite(*entry);
}

}  // namespace engine
