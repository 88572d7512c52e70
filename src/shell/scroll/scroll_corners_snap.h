#pragma once

#include "engine/engine.h"

namespace OrvelCore::Scroll {

// Pins two decorations to the lower corners of the camera's view.
class ScrollCornersSnap final : public engine::Component {
 public:
  static void Describe(engine::Type<ScrollCornersSnap>& type);

  void SnapToCorners();

 private:
  engine::Ref<engine::Object> _leftDecorTransform;
  engine::Ref<engine::Object> _rightDecorTransform;
};

}  // namespace OrvelCore::Scroll
