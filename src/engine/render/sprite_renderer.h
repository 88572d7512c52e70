#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Shows a sprite, from both sides. With a `size` and no sprite it shows a rectangle of plain colour or of its gradient
// material, which is the cheapest way to fill a sky.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  void Draw(Painter& painter) override;
  Rect WorldBounds() const override { return Transformed(LocalBounds(), Owner().WorldMatrix()); }
  Rect LocalBounds() const;

  Asset<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  SpriteFit fit = SpriteFit::Simple;
  Vec2 size{0};  // units; zero for the sprite's own size

 private:
  Rect Area() const;  // before flipping
  Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
};

}  // namespace engine
