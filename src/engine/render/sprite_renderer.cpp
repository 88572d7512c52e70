/*
 * Draws a sprite or a plain rectangle and reports its bounds, both from the same unflipped area.
 * Flipping is applied separately, in the matrix for drawing and on the centre for the bounds, so
 * the two must change together.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/type.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("fit", &SpriteRenderer::fit)
      .Field("size", &SpriteRenderer::size);
}
ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Draw(Painter& painter) {
  Mat4 transform = Owner().WorldMatrix();
  transform[0] *= Flip().x;
  transform[1] *= Flip().y;
  painter.SetTransform(transform);

  const Paint paint{.material = material.Get(), .tint = color};
  if (sprite) {
    painter.Picture(paint, *sprite, Area(), fit, 1 / sprite->PixelsPerUnit());
  } else if (size != Vec2(0)) {
    painter.Rectangle(paint, Area(), material ? material->Uv() : kWholeTexture);
  }
}

Rect SpriteRenderer::LocalBounds() const {
  const Rect area = Area();
  return Rect::Around(area.Center() * Flip(), glm::abs(area.Size()));
}

Rect SpriteRenderer::Area() const {
  if (!sprite) return Rect::Around(Vec2(0), size);
  // A given size keeps the pivot at the origin: size (4, 2) with pivot (0.5, 0) spans from (-2, 0)
  // to (2, 2).
  return size == Vec2(0) ? sprite->Bounds() : Rect::FromSize(-size * sprite->Pivot(), size);
}

}  // namespace engine
