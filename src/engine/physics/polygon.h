#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Corners in order; the last joins the first.
using Polygon = std::vector<Vec2>;

// Positive when the corners run anticlockwise.
float SignedArea(std::span<const Vec2> polygon);

// Only meaningful for a polygon with an area.
Vec2 Centroid(std::span<const Vec2> polygon);

// What two polygons have in common under even-odd filling, as anticlockwise polygons. Corners are rounded to
// 1 / `resolution` of a unit.
std::vector<Polygon> Intersect(std::span<const Vec2> subject, std::span<const Vec2> clip, float resolution = 100000);

// The area inside an outline as anticlockwise polygons that do not cross themselves. The outline may run either way,
// cross itself and repeat points; one with no area or a point that is not finite gives nothing.
std::vector<Polygon> Untangle(std::span<const Vec2> outline);

// Cuts an untangled polygon into convex ones of at most `maxCorners` corners.
std::vector<Polygon> SplitConvex(Polygon polygon, std::size_t maxCorners);

}  // namespace engine
