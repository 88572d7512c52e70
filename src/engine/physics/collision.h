#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

class Collider;

struct ContactPoint {
  Vec2 point;   // in the world
  Vec2 normal;  // of length 1, from the other collider toward one's own
};

// Two solid colliders touching, as one of them sees it. Valid only during the callback.
struct Collision {
  Collider& own;
  Collider& other;
  std::span<const ContactPoint> contacts;  // at least one on enter and stay, none on exit
};

}  // namespace engine
