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

  // The path as short straight pieces, shortest where it bends most. A closed path ends on its first point.
  std::vector<Vec2> Sample() const;
};

}  // namespace engine
