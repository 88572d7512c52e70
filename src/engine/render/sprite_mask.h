#pragma once

#include "engine/render/painter.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite.h"

namespace engine {

// An unseen picture whose alpha shows or hides the renderers that ask for it by their `maskInteraction`. It reaches
// those of its own sorting group, or all if it is in none. Several masks add up.
class SpriteMask final : public Component {
 public:
  static void Describe(Type<SpriteMask>& type);

  bool Reaches(const Sorted& other) const;
  Rect WorldBounds() const;
  void Draw(Painter& painter) const;

  Asset<Sprite> sprite;
  // With a custom range it reaches only what is sorted after its back and no later than its front.
  bool customRange = false;
  SortingLayer backSortingLayer;
  int backSortingOrder = 0;
  SortingLayer frontSortingLayer;
  int frontSortingOrder = 0;
};

}  // namespace engine
