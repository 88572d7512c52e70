/*
 * Turns a path into one mesh with soft edges. Painting first drops points that repeat, then takes
 * the direction of each remaining step and has a cap or a corner built for each point. Both add
 * cross-sections, and each of these is joined to the one before it, so they must be added in path
 * order. The texture's u comes from the points, its v from the place across the band.
 */
#include "engine/render/shapes/stroke.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kCapFacets = 5;                     // to a quarter turn
constexpr float kArcStep = kPi / 2 / kCapFacets;  // radians between the facets of a cap or a corner
constexpr float kLongestMitre = 2;                // in half widths
constexpr float kShortestSegment = 1e-4f;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }
Vec2 Turned(Vec2 v, float radians) { return v * std::cos(radians) + LeftOf(v) * std::sin(radians); }

// Builds the band as a row of cross-sections of four vertices each: rim, core, core, rim.
class Band {
 public:
  Band(const StrokeStyle& style, float pixel) : _style(style), _pixel(pixel) {}

  // A round cap is a fan of cross-sections about one point. At the start both sides begin together
  // a quarter turn behind the point and open to full width; at the end they close ahead of it.
  void Cap(const StrokePoint& point, Vec2 direction, bool isEnd) {
    const Vec2 left = LeftOf(_style.levelEnds ? Vec2(Sign(direction.x), 0) : direction);
    if (!_style.roundCaps) return Section(point, left, left, -left);
    for (int facet = 0; facet <= kCapFacets; ++facet) {
      const float angle = kArcStep * static_cast<float>(isEnd ? -facet : kCapFacets - facet);
      Section(point, left, Turned(left, angle), Turned(-left, -angle));
    }
  }

  void Corner(const StrokePoint& point, Vec2 in, Vec2 out) {
    const float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
    // A mitre grows as 1 / cos of half the turn: 1.41 half widths at 90 degrees. The floor under
    // the cosine stops it at 2, which a turn of 120 degrees reaches.
    const Vec2 mitre = Turned(LeftOf(in), turn / 2) / std::max(std::cos(turn / 2), 1 / kLongestMitre);
    if (std::abs(turn) < 2 * kArcStep) return Section(point, mitre, mitre, -mitre);

    const int facets = static_cast<int>(std::abs(turn) / kArcStep);
    for (int facet = 0; facet <= facets; ++facet) {
      const Vec2 left = Turned(LeftOf(in), turn * static_cast<float>(facet) / static_cast<float>(facets));
      // The inner side stays on the mitre while the outer one sweeps round: a left turn of 100
      // degrees makes 5 facets of 20 degrees, so 6 sections.
      Section(point, mitre, turn > 0 ? mitre : left, turn > 0 ? -left : -mitre);
    }
  }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

 private:
  void Section(const StrokePoint& point, Vec2 normal, Vec2 left, Vec2 right) {
    const float wanted = std::max(point.width, 0.0f) + _style.spread * _pixel;
    // A line thinner than a pixel stays a pixel wide and fades instead, or it would break up.
    const float width = std::max({wanted, _pixel, kShortestSegment});
    Color color = point.color;
    // A line a quarter of a pixel wide is drawn one pixel wide at a quarter of its alpha.
    color.a *= wanted / width;
    const Color32 solid = ToColor32(color);
    const Color32 clear{solid.r, solid.g, solid.b, 0};

    const Vec3 centre = point.position + Vec3(normal * _style.shift, 0);
    // The fade straddles the nominal edge: a band 5 pixels wide is solid to 2 from its middle and
    // clear at 3.
    const float core = (width - _pixel) / 2;
    const float rim = (width + _pixel) / 2;
    const auto add = [&](Vec2 side, float distance, Color32 tint) {
      // Measured along the normal, so a long mitre keeps the same v as a straight section, and the
      // tip of a round cap gets the texture's middle.
      float across =
          std::clamp(0.5f + glm::dot(side, normal) / glm::dot(normal, normal) * distance / width, 0.0f, 1.0f);
      if (_style.upright && normal.y < 0) across = 1 - across;
      const Vec2 uv = _style.uv.min + _style.uv.Size() * Vec2(point.along, across);
      vertices.push_back({centre + Vec3(side * distance, 0), uv, tint});
    };
    add(left, rim, clear);
    add(left, core, solid);
    add(right, core, solid);
    add(right, rim, clear);

    // The first section has nothing before it to join.
    if (vertices.size() == 4) return;
    const auto previous = static_cast<uint32_t>(vertices.size() - 8);
    for (uint32_t i = previous; i < previous + 3; ++i)
      indices.insert(indices.end(), {i, i + 1, i + 5, i, i + 5, i + 4});
  }

  const StrokeStyle& _style;
  float _pixel;  // the width of the soft rim
};

}  // namespace

std::vector<StrokePoint> MeasuredStroke(std::span<const Vec3> points) {
  std::vector<StrokePoint> stroke;
  stroke.reserve(points.size());
  for (Vec3 point : points) {
    const float along = stroke.empty() ? 0 : stroke.back().along + Distance(stroke.back().position, point);
    stroke.push_back({.position = point, .along = along});
  }
  return stroke;
}

void PaintStroke(Painter& painter, const Paint& paint, std::span<const StrokePoint> path, const StrokeStyle& style) {
  // Points that do not move on have no direction, and are left out.
  std::vector<const StrokePoint*> points;
  std::vector<Vec2> directions;
  for (const StrokePoint& point : path) {
    if (!points.empty()) {
      const Vec2 step = point.position - points.back()->position;
      // Measured from the last point kept, in x and y alone, so tiny steps add up: of steps of
      // 0.00004, every third is kept.
      if (!(glm::length(step) > kShortestSegment)) continue;
      directions.push_back(glm::normalize(step));
    }
    points.push_back(&point);
  }
  if (directions.empty()) return;

  Band band(style, painter.PixelSpan(path.front().position));
  band.vertices.reserve(points.size() * 4);
  band.indices.reserve(points.size() * 18);
  if (style.closed) {
    // The first and last sections of a closed path use the same corner, so they meet without a
    // gap, yet each keeps its own u.
    band.Corner(*points.front(), directions.back(), directions.front());
  } else {
    band.Cap(*points.front(), directions.front(), false);
  }
  for (size_t i = 1; i < directions.size(); ++i) band.Corner(*points[i], directions[i - 1], directions[i]);
  if (style.closed) {
    band.Corner(*points.back(), directions.back(), directions.front());
  } else {
    band.Cap(*points.back(), directions.back(), true);
  }
  painter.Triangles(paint, band.vertices, band.indices);
}

}  // namespace engine
