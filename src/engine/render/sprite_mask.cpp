/*
 * Registers the mask's fields, decides which sorted things it reaches and draws its sprite's shape
 * in world space. Without a sprite it draws nothing, and its bounds come from a default rectangle.
 */
#include "engine/render/sprite_mask.h"

#include "engine/content/type.h"
#include "engine/render/renderer.h"

namespace engine {

void SpriteMask::Describe(Type<SpriteMask>& type) {
  type.Field("sprite", &SpriteMask::sprite)
      .Field("customRange", &SpriteMask::customRange)
      .Field("backSortingLayer", &SpriteMask::backSortingLayer)
      .Field("backSortingOrder", &SpriteMask::backSortingOrder)
      .Field("frontSortingLayer", &SpriteMask::frontSortingLayer)
      .Field("frontSortingOrder", &SpriteMask::frontSortingOrder);
}
ENGINE_COMPONENT(SpriteMask);

bool SpriteMask::Reaches(const Sorted& other) const {
  const std::pair place(other.sortingLayer, other.sortingOrder);
  // Pairs compare by layer first and by order only within one layer. With back order 2 and front
  // order 5 in the same layer, orders 3 to 5 are reached and 2 is not.
  return !customRange || (place > std::pair(backSortingLayer, backSortingOrder) &&
                          place <= std::pair(frontSortingLayer, frontSortingOrder));
}

Rect SpriteMask::WorldBounds() const { return Transformed(sprite ? sprite->Bounds() : Rect(), Owner().WorldMatrix()); }

void SpriteMask::Draw(Painter& painter) const {
  if (!sprite) return;
  painter.SetTransform(Owner().WorldMatrix());
  painter.Rectangle({.texture = &sprite->GetTexture()}, sprite->Bounds(), sprite->Uv());
}

}  // namespace engine
