#pragma once

#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace engine::physics {

// An object's pose flattened into the plane. A half turn about y shows as a negative scale.
struct Pose {
  Vec2 position{0};
  float angle = 0;  // radians
  Vec2 scale{1};

  bool IsSane() const;
  b2Transform Frame() const { return {{position.x, position.y}, b2Rot(angle)}; }
};

// Takes an object's own coordinates, as (x, y, 1), into the rigid frame of a body.
using Affine = glm::mat3x2;

Pose PoseOf(const Object& object);

// Leaves any mirroring as it is.
void TurnTo(Object& object, float angle);

// For `object` at or below `body`. Made of local poses only, so it does not waver while the body moves.
Affine IntoFrameOf(const Object& body, Vec2 bodyScale, const Object& object);
// For an object that is its own frame.
Affine IntoOwnFrame(const Object& object, const Pose& pose);

// Whether two coordinates differ by no more than a trip through a parent's transform rounds them.
inline bool IsSamePlace(float a, float b) { return std::abs(a - b) <= 1e-5f + 1e-6f * std::abs(a); }

// The shortest turn, in radians.
float TurnBetween(float from, float to);

}  // namespace engine::physics
