#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// A line through points that is travelled at an even speed.
class SplinePath final {
 public:
  // Needs at least one point. `resolution` is the number of pieces by which each stretch between two points is
  // measured.
  SplinePath(std::vector<Vec3> points, PathType type, bool closed, int resolution);

  // `share` is a share of the whole length, clamped to [0, 1].
  Vec3 At(float share) const;

 private:
  Vec3 Point(int index) const;
  Vec3 AtIndex(float index) const;

  std::vector<Vec3> _points;
  std::vector<float> _lengths;  // from the start to each end of a measured piece
  PathType _type;
  bool _closed;
  int _resolution;
};

}  // namespace engine
