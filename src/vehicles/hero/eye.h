#pragma once

#include "engine/content/type.h"

// One pupil that can follow something. It rests at its parent's origin.
struct Eye {
  static void Describe(engine::Type<Eye>& type);

  // One frame's move towards a world point; `speed` is the share of the remaining way per second.
  void Follow(engine::Vec3 target, float speed) const;
  // Both end the pupil's running tweens.
  void Recenter() const;
  void Recenter(float seconds) const;

  engine::Ref<engine::Object> eyeParent;
  engine::Ref<engine::Object> eye;
  float radiusOfMovement = 0;  // world units
};
