/*
 * Measures polygons, clips them and cuts them into convex pieces. Clipping works on integers:
 * ToPath scales the corners by a resolution, Clipper does the work, and WithoutHoles divides the
 * result back. SplitConvex first cuts triangles off the polygon and then merges neighbours while
 * they stay convex and within the limit. Merging compares corners for exact equality, which works
 * because the triangles hold unchanged copies of the same corners.
 */
#include "engine/physics/polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <polyclipping/clipper.hpp>

namespace engine {
namespace {

constexpr float kOutlineResolution = 10000;
constexpr double kOutlineTolerance = 0.002;  // units; corners that matter less than this are dropped
constexpr float kFarthest = 1e7f;            // units; keeps scaled corners inside the clipper's integer range

// Twice the signed area of the triangle: positive for a left turn, zero for three points in line.
// (0, 0), (1, 0), (1, 1) gives 1 * 1 - 0 * 0 = 1.
float Turn(Vec2 from, Vec2 corner, Vec2 to) {
  const Vec2 in = corner - from;
  const Vec2 out = to - corner;
  return in.x * out.y - in.y * out.x;
}

ClipperLib::Path ToPath(std::span<const Vec2> polygon, double resolution) {
  ClipperLib::Path path;
  path.reserve(polygon.size());
  for (const Vec2& point : polygon) {
    // A NaN fails both comparisons, so the negated test refuses it along with infinities and far
    // points. One such corner empties the whole path.
    if (!(std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest)) return {};
    path.emplace_back(std::llround(point.x * resolution), std::llround(point.y * resolution));
  }
  return path;
}

std::vector<Polygon> WithoutHoles(const ClipperLib::Paths& paths, double resolution) {
  std::vector<Polygon> polygons;
  for (const ClipperLib::Path& path : paths) {
    // Clipper runs holes the opposite way, which makes their area negative. Dropping one leaves
    // the polygon around it filled.
    if (ClipperLib::Area(path) <= 0) continue;
    Polygon& polygon = polygons.emplace_back();
    for (const ClipperLib::IntPoint& point : path) {
      polygon.emplace_back(static_cast<double>(point.X) / resolution, static_cast<double>(point.Y) / resolution);
    }
  }
  return polygons;
}

// A turn of zero passes, so that corners in line with their neighbours can be cut off too. Corners
// are left out by value, which also covers a repeated point.
bool IsEar(const Polygon& polygon, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, c) >= 0 && std::ranges::none_of(polygon, [&](Vec2 p) {
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

// Always cuts along the shortest diagonal, which keeps slivers rare.
std::vector<Polygon> Triangulate(Polygon polygon) {
  std::vector<Polygon> triangles;
  while (polygon.size() >= 3) {
    const std::size_t count = polygon.size();
    const auto corner = [&](std::size_t i) { return polygon[i % count]; };
    std::optional<std::size_t> ear;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i) {
      const float diagonal = glm::distance(corner(i), corner(i + 2));
      if (diagonal < shortest && IsEar(polygon, corner(i), corner(i + 1), corner(i + 2))) {
        shortest = diagonal;
        ear = i;
      }
    }
    // Without an ear nothing would shrink and the loop would not end, so the triangles cut so far
    // are the result.
    if (!ear) break;
    triangles.push_back({corner(*ear), corner(*ear + 1), corner(*ear + 2)});
    // The ear's middle corner goes. The index wraps: with 4 corners, an ear at 3 has its middle at
    // 4 % 4 = 0.
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((*ear + 1) % count));
  }
  return triangles;
}

// The union of two convex polygons, if they share an edge and it is convex too.
std::optional<Polygon> JoinConvex(const Polygon& first, const Polygon& second) {
  const std::size_t n = first.size();
  const std::size_t m = second.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < m; ++j) {
      // Both run anticlockwise, so they walk a shared edge in opposite directions.
      if (first[i] != second[(j + 1) % m] || first[(i + 1) % n] != second[j]) continue;
      // Joining changes the angles only at the two ends of the shared edge, so these decide
      // whether the union is convex.
      if (Turn(first[(i + n - 1) % n], first[i], second[(j + 2) % m]) < 0) return std::nullopt;
      if (Turn(second[(j + m - 1) % m], second[j], first[(i + 2) % n]) < 0) return std::nullopt;
      Polygon joined;
      // Each loop leaves out one end of the shared edge, which the other supplies: two triangles
      // give 2 + 2 = 4 corners.
      for (std::size_t k = 1; k < n; ++k) joined.push_back(first[(i + k) % n]);
      for (std::size_t k = 1; k < m; ++k) joined.push_back(second[(j + k) % m]);
      return joined;
    }
  }
  return std::nullopt;
}

}  // namespace

// Both sums are taken from the first corner: far from the origin they would otherwise lose every digit.
float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) twice += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return twice / 2;
}

Vec2 Centroid(std::span<const Vec2> polygon) {
  Vec2 moment{0};
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    // Weighs each fan triangle by twice its area and takes three times its centroid, relative to
    // the first corner. The division by 6 takes both factors out again.
    moment += Turn(polygon[0], polygon[i - 1], polygon[i]) * (polygon[i - 1] - polygon[0] + (polygon[i] - polygon[0]));
  }
  return polygon[0] + moment / (6 * SignedArea(polygon));
}

std::vector<Polygon> Intersect(std::span<const Vec2> subject, std::span<const Vec2> clip, float resolution) {
  ClipperLib::Clipper clipper;
  clipper.AddPath(ToPath(subject, resolution), ClipperLib::ptSubject, true);
  clipper.AddPath(ToPath(clip, resolution), ClipperLib::ptClip, true);
  ClipperLib::Paths common;
  clipper.Execute(ClipperLib::ctIntersection, common, ClipperLib::pftEvenOdd);
  return WithoutHoles(common, resolution);
}

std::vector<Polygon> Untangle(std::span<const Vec2> outline) {
  ClipperLib::Paths paths;
  // Non-zero filling keeps what an outline winds around twice, where even-odd would leave a gap.
  ClipperLib::SimplifyPolygon(ToPath(outline, kOutlineResolution), paths, ClipperLib::pftNonZero);
  ClipperLib::CleanPolygons(paths, kOutlineTolerance * kOutlineResolution);
  return WithoutHoles(paths, kOutlineResolution);
}

std::vector<Polygon> SplitConvex(Polygon polygon, std::size_t maxCorners) {
  std::vector<Polygon> pieces;
  for (Polygon& piece : Triangulate(std::move(polygon))) {
    // Runs backwards, so that erasing a piece does not shift those still to be tried.
    for (std::size_t i = pieces.size(); i-- > 0;) {
      // The shared edge's two corners would count twice: a triangle and a quad make 3 + 4 - 2 = 5.
      if (piece.size() + pieces[i].size() - 2 > maxCorners) continue;
      if (std::optional<Polygon> joined = JoinConvex(piece, pieces[i])) {
        piece = std::move(*joined);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace engine
