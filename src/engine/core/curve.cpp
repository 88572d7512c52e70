/*
 * Builds cubic curves from points and samples curves and gradients by time. Through stores one
 * slope per key, and Curve's Evaluate blends the two keys around a time by their values and facing
 * slopes. Both lookups are binary searches, so keys, and the points given to Through, must be in
 * ascending time.
 */
#include "engine/core/curve.h"

namespace engine {
namespace {

float Slope(Vec2 from, Vec2 to) { return from.x == to.x ? 0 : (to.y - from.y) / (to.x - from.x); }

}  // namespace

Curve Curve::Linear(Vec2 from, Vec2 to) { return Through({from, to}); }

Curve Curve::Through(const std::vector<Vec2>& points) {
  Curve curve;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool first = i == 0, last = i + 1 == points.size();
    const float before = first ? 0 : Slope(points[i - 1], points[i]);
    const float after = last ? 0 : Slope(points[i], points[i + 1]);
    // The harmonic mean is level at a peak, and never steep enough to overshoot.
    const float inner = before * after > 0 ? 2 * before * after / (before + after) : 0;
    // An end point has one neighbour and takes the slope to it; slopes of 1 and 3 give an inner
    // point 2 * 3 / 4 = 1.5.
    const float slope = first ? after : last ? before : inner;
    curve.keys.push_back({points[i].x, points[i].y, slope, slope});
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // The search found the first key later than time, so span is above zero even where keys share a
  // time.
  const Key &from = next[-1], &to = *next;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span, rest = 1 - t;
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.slopeOut * rest - to.slopeIn * t);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace engine
