#pragma once

#include <cmath>

#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace engine::physics {

inline const b2Transform kWorldFrame{{0, 0}, b2Rot(0)};

inline b2Vec2 ToB2(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromB2(b2Vec2 vector) { return {vector.x, vector.y}; }

// Box2D aborts on a number that is not finite, and a huge one soon becomes such. Whatever comes from outside is asked
// this first.
inline bool IsSane(float number) { return std::abs(number) < 1e9f; }
inline bool IsSane(Vec2 vector) { return IsSane(vector.x) && IsSane(vector.y); }

// For amounts such as a mass, a torque limit or a friction.
inline float AtLeast(float least, float number) { return number > least ? std::fmin(number, 1e9f) : least; }

}  // namespace engine::physics
