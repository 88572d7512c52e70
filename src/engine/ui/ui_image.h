#pragma once

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

// Which part shows while an image is not full.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

// Covers its box with a texture, or else a sprite, or else its plain colour.
class UiImage final : public Graphic {
 public:
  static void Describe(Type<UiImage>& type);

  void Draw(Painter& painter, Color tint) override;
  // The sprite's own size, at a hundred canvas units to the world unit.
  Vec2 NativeSize() const;

  Asset<Sprite> sprite;
  Asset<Texture> texture;  // for pictures made at run time, such as photos
  SpriteFit fit = SpriteFit::Simple;
  float borderScale = 1;  // enlarges a sliced sprite's borders and a tiled one's tiles
  bool preserveAspect = false;
  ImageFill fill = ImageFill::None;  // the round ones start at twelve o'clock
  float fillAmount = 1;

 private:
  Rect Area() const;
  void DrawWhole(Painter& painter, Paint paint, const Rect& area) const;
  void DrawSector(Painter& painter, Paint paint, const Rect& area) const;
};

}  // namespace engine
