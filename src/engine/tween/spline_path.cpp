/*
 * Moves along a path through points at an even speed. The constructor walks the curve in short
 * pieces and records the length up to the end of each. At looks up a distance in that table and
 * turns it into a fractional point index, which AtIndex turns into a position. There must be at
 * least one point.
 */
#include "engine/tween/spline_path.h"

#include <algorithm>

namespace engine {

SplinePath::SplinePath(std::vector<Vec3> points, PathType type, bool closed, int resolution)
    : _points(std::move(points)), _lengths{0}, _type(type), _closed(closed), _resolution(std::max(resolution, 1)) {
  // A closed path has one more stretch, from the last point back to the first. Four points at
  // resolution 10 give 30 pieces when open and 40 when closed.
  const int stretches = static_cast<int>(_points.size()) - (closed ? 0 : 1);
  Vec3 previous = _points.front();
  for (int piece = 1; piece <= stretches * _resolution; ++piece) {
    const Vec3 point = AtIndex(static_cast<float>(piece) / static_cast<float>(_resolution));
    _lengths.push_back(_lengths.back() + glm::distance(previous, point));
    previous = point;
  }
}

Vec3 SplinePath::At(float share) const {
  if (share >= 1) return _closed ? _points.front() : _points.back();
  const float length = std::max(share, 0.f) * _lengths.back();
  // The first length beyond the distance, so the piece before it is longer than zero and can be
  // divided by.
  const auto end = std::ranges::upper_bound(_lengths, length);
  // Happens only when the whole path has no length, as with a single point.
  if (end == _lengths.end()) return _points.front();
  const auto piece = static_cast<float>(end - _lengths.begin() - 1);
  // Halfway through piece 13 at resolution 10 is index 1.35, that is 35% of the way from point 1
  // to point 2.
  return AtIndex((piece + InverseLerp(*(end - 1), *end, length)) / static_cast<float>(_resolution));
}

// An open path is continued straight on past both ends, so that it leaves and arrives at full speed.
Vec3 SplinePath::Point(int index) const {
  const int count = static_cast<int>(_points.size());
  // Adding the count first keeps the remainder from being negative for index -1.
  if (_closed) return _points[(index + count) % count];
  if (index < 0) return 2.f * _points[0] - _points[1];
  if (index >= count) return 2.f * _points[count - 1] - _points[count - 2];
  return _points[index];
}

Vec3 SplinePath::AtIndex(float index) const {
  const int first = static_cast<int>(index);
  const float t = index - static_cast<float>(first);
  const Vec3 b = Point(first), c = Point(first + 1);
  // Straight stretches need no neighbours.
  if (_type == PathType::Linear) return b + (c - b) * t;
  const Vec3 a = Point(first - 1), d = Point(first + 2);
  // A Catmull-Rom curve: it gives b at t = 0 and c at t = 1, and passes b in the direction from a
  // to c, so neighbouring stretches join smoothly.
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace engine
