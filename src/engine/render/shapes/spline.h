#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

template <class T>
class Type;

// A smooth path through points.
struct Spline {
  static void Describe(Type<Spline>& type);

  std::vector<Vec2> points;
  std::vector<int> corners;  // indexes of the points at which the path bends sharply
  bool closed = false;
  bool levelEnds = false;  // an open path starts and ends horizontally, so that pieces of road join without a kink

  // The finest tolerance, in units: a third of a pixel at the road, and what a collider follows.
  static constexpr float kFinest = 0.003f;

  // The path as straight pieces that stray from the curve by at most `tolerance`, so shortest where it bends most. A
  // closed path ends on its first point.
  std::vector<Vec2> Sample(float tolerance = kFinest) const;
};

}  // namespace engine
