#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// A number over time: cubic between its keys, level before the first and after the last, 0 without keys.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float slopeIn = 0;
    float slopeOut = 0;
  };

  static Curve Constant(float value) { return {{{0, value}}}; }
  static Curve Linear(Vec2 from, Vec2 to);
  // Passes through the (time, value) points without overshooting any of them. Two points give a straight line.
  static Curve Through(const std::vector<Vec2>& points);

  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  std::vector<Key> keys;  // in order of time
};

// A colour over time: linear between its keys, white without keys.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };

  Color Evaluate(float time) const;

  std::vector<Key> keys;  // in order of time
};

}  // namespace engine
