#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace engine {

struct SpriteSettings {
  PixelRect rect;          // in the texture; empty for all of it
  Vec2 pivot{0.5f, 0.5f};  // as a fraction of the rect, from its bottom left
  float pixelsPerUnit = 100;
  Vec4 border{0};             // pixels: left, bottom, right, top
  std::vector<Vec2> outline;  // units from the pivot
};

// A part of a texture with a size and a pivot. Its address is its sheet's, "#" and its id.
class Sprite final : public Resource {
 public:
  explicit Sprite(Asset<Texture> texture, SpriteSettings settings = {});

  static Asset<Sprite> Load(std::string_view address);

  Texture& GetTexture() const { return *_texture; }
  const PixelRect& TextureRect() const { return _settings.rect; }
  const Rect& Uv() const { return _uv; }
  Vec2 PixelSize() const { return {_settings.rect.width, _settings.rect.height}; }
  float PixelsPerUnit() const { return _settings.pixelsPerUnit; }
  Vec2 Pivot() const { return _settings.pivot; }
  const Vec4& Border() const { return _settings.border; }
  const std::vector<Vec2>& Outline() const { return _settings.outline; }

  // In units, around the pivot.
  const Rect& Bounds() const { return _bounds; }
  Vec2 Size() const { return _bounds.Size(); }

  Image ReadPixels() const { return _texture->Read(_settings.rect); }

 private:
  Asset<Texture> _texture;
  SpriteSettings _settings;
  Rect _uv;
  Rect _bounds;
};

}  // namespace engine
