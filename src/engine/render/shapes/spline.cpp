/*
 * Joins neighbouring points with cubic Bézier curves and cuts each into straight pieces, more of
 * them where it bends more. The direction at either end of a curve comes from a helper. Where two
 * curves get the same direction at their shared point, the path runs on smoothly.
 */
#include "engine/render/shapes/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/content/type.h"

namespace engine {
namespace {

constexpr float kMostPieces = 64;

// The direction in which the path passes point `i`, given the chord that is being sampled.
Vec2 Tangent(const Spline& spline, size_t i, Vec2 chord) {
  const size_t count = spline.points.size();
  // The chords on the two sides of the point differ, and that makes the corner sharp.
  if (std::ranges::count(spline.corners, static_cast<int>(i)) > 0) return Normalized(chord);
  if (!spline.closed && (i == 0 || i == count - 1)) {
    return spline.levelEnds ? Vec2(Sign(chord.x), 0) : Normalized(chord);
  }
  const Vec2 in = spline.points[i] - spline.points[(i + count - 1) % count];
  const Vec2 out = spline.points[(i + 1) % count] - spline.points[i];
  return Normalized(Normalized(in) + Normalized(out));
}

}  // namespace

void Spline::Describe(Type<Spline>& type) {
  type.Field("points", &Spline::points)
      .Field("corners", &Spline::corners)
      .Field("closed", &Spline::closed)
      .Field("levelEnds", &Spline::levelEnds);
}

std::vector<Vec2> Spline::Sample(float tolerance) const {
  if (points.size() < 2) return points;
  if (!(tolerance > kFinest)) tolerance = kFinest;
  std::vector<Vec2> path{points.front()};
  for (size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
    const size_t next = (i + 1) % points.size();
    const Vec2 a = points[i];
    const Vec2 d = points[next];
    const float handle = glm::distance(a, d) * 0.37f;  // makes a ring of points a circle, near enough
    const Vec2 b = a + Tangent(*this, i, d - a) * handle;
    const Vec2 c = d - Tangent(*this, next, d - a) * handle;

    const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
    // Bounds the error of equal steps in t: a bend of 0.4 at tolerance 0.003 gives the root of
    // 100, so 10 pieces. A straight, evenly spaced curve gives 0 and adds just its end. Beyond 64
    // pieces the cap wins over the tolerance.
    const float pieces = std::ceil(std::min(kMostPieces, std::sqrt(0.75f * bend / tolerance)));
    for (int piece = 1; static_cast<float>(piece) < pieces; ++piece) {
      const float t = static_cast<float>(piece) / pieces;
      const float s = 1 - t;
      path.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
    path.push_back(d);
  }
  return path;
}

}  // namespace engine
