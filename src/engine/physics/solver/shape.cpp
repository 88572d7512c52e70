/*
 * Builds a collider's geometry from Box2D shapes and answers questions about it without needing a
 * world. The public adders leave out what is too small or not a usable number, and Add() stores
 * the rest with its bounds in the body's frame. The queries take the frame to place the shape in
 * and go through the pieces one by one, so a shape without pieces touches nothing.
 */
#include "engine/physics/solver/shape.h"

#include <algorithm>
#include <limits>

#include <box2d/b2_distance.h>

#include "engine/physics/polygon.h"
#include "engine/physics/solver/convert.h"

namespace engine::physics {
namespace {

constexpr float kShortestEdge = 2 * b2_linearSlop;
// The area of a right triangle whose two legs are the shortest edge.
constexpr float kLeastArea = kShortestEdge * kShortestEdge / 2;

// The points without those that lie too near the one before; nothing if any is not a usable number.
Polygon Spaced(std::span<const Vec2> points, bool closed) {
  Polygon spaced;
  for (const Vec2& point : points) {
    if (!IsSane(point)) return {};
    // Measured from the last point kept, not the last one seen, so a run of close points is
    // thinned rather than lost. With a least gap of 0.01, points at 0, 0.006 and 0.012 leave the
    // first and the third.
    if (spaced.empty() || glm::distance(spaced.back(), point) >= kShortestEdge) spaced.push_back(point);
  }
  while (closed && spaced.size() > 1 && glm::distance(spaced.back(), spaced.front()) < kShortestEdge) spaced.pop_back();
  return spaced;
}

b2AABB BoundsOf(const Shape::Piece& piece, const b2Transform& frame) {
  b2AABB bounds;
  piece.Native().ComputeAABB(&bounds, frame, 0);
  return bounds;
}

}  // namespace

const b2Shape& Shape::Piece::Native() const {
  return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, geometry);
}

template <typename Geometry>
Shape::Piece& Shape::Add(const Geometry& geometry) {
  // The reference returned is good only until the next piece is added, since the vector may move.
  Piece& piece = _pieces.emplace_back(Piece{.geometry = geometry, .bounds = {}});
  piece.bounds = BoundsOf(piece, kWorldFrame);
  return piece;
}

void Shape::AddCircle(Vec2 centre, float radius) {
  if (!IsSane(centre) || !IsSane(radius) || radius < b2_linearSlop) return;
  b2CircleShape circle;
  circle.m_p = ToB2(centre);
  circle.m_radius = radius;
  Add(circle);
}

// Filled in by hand, since b2PolygonShape::Set() aborts on what its own hull makes of a thin polygon.
void Shape::AddConvex(std::span<const Vec2> corners) {
  Polygon spaced = Spaced(corners, true);
  const float area = SignedArea(spaced);
  // Also ends here for fewer than three corners, which enclose nothing.
  if (std::abs(area) < kLeastArea) return;
  // Box2D wants corners anticlockwise, and the normals below point outward only then: a bottom
  // edge running along (1, 0) gets (0, -1).
  if (area < 0) std::ranges::reverse(spaced);

  b2PolygonShape polygon;
  polygon.m_count = static_cast<int32>(spaced.size());
  polygon.m_centroid = ToB2(Centroid(spaced));
  for (std::size_t i = 0; i < spaced.size(); ++i) {
    // Never divides by zero, because Spaced() keeps neighbours apart, the last and the first
    // included.
    const Vec2 along = glm::normalize(spaced[(i + 1) % spaced.size()] - spaced[i]);
    polygon.m_vertices[i] = ToB2(spaced[i]);
    polygon.m_normals[i] = {along.y, -along.x};
  }
  Add(polygon);
}

// Only a one-sided edge knows its neighbours, which is what makes a seam smooth. So each link is two edges, back to
// back.
void Shape::AddChain(std::span<const Vec2> points, bool closed) {
  Polygon line = Spaced(points, closed);
  const std::size_t count = line.size();
  if (count < 2) return;

  // The loop below reads four points at a time and makes a link of the middle two, so a ring
  // repeats its first three: 3 points become 6 and give 3 links. A closed line of only two points
  // is handled as an open one.
  if (closed && count > 2) {
    line.insert(line.end(), {line[0], line[1], line[2]});
  } else {
    // Taken before the line grows. Each end gets an imaginary neighbour straight ahead, so (0, 0)
    // to (1, 0) becomes x = -1, 0, 1, 2 and gives one link.
    const Vec2 before = line[0] - line[1];
    const Vec2 after = line[count - 1] - line[count - 2];
    for (const auto& [end, outward] : {std::pair{line.front(), before}, std::pair{line.back(), after}}) {
      AddCircle(end, b2_polygonRadius);
      // The last piece is sure to be this circle: its centre has passed Spaced(), and its radius
      // is above the least that AddCircle() takes.
      _pieces.back().outward = glm::normalize(outward);
    }
    line.push_back(line.back() + after);
    line.insert(line.begin(), line.front() + before);
  }

  for (std::size_t i = 0; i + 3 < line.size(); ++i) {
    b2EdgeShape edge;
    edge.SetOneSided(ToB2(line[i]), ToB2(line[i + 1]), ToB2(line[i + 2]), ToB2(line[i + 3]));
    Add(edge);
    // The same four points in reverse, which makes the edge face the other way.
    edge.SetOneSided(ToB2(line[i + 3]), ToB2(line[i + 2]), ToB2(line[i + 1]), ToB2(line[i]));
    Add(edge);
  }
}

b2AABB Shape::Bounds(const b2Transform& frame) const {
  b2AABB bounds = BoundsOf(_pieces.front(), frame);
  for (const Piece& piece : Pieces().subspan(1)) bounds.Combine(BoundsOf(piece, frame));
  return bounds;
}

Vec2 Shape::ClosestPoint(const b2Transform& frame, Vec2 point) const {
  const b2Vec2 target = ToB2(point);
  // Radii are left out so that the thin skin of polygons and edges does not count; a circle's real
  // radius is added by hand below.
  b2DistanceInput input{.proxyA = {}, .proxyB = {}, .transformA = frame, .transformB = kWorldFrame, .useRadii = false};
  input.proxyB.Set(&target, 1, 0);

  Vec2 closest = point;
  float least = std::numeric_limits<float>::max();
  for (const Piece& piece : _pieces) {
    input.proxyA.Set(&piece.Native(), 0);
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const float radius = std::holds_alternative<b2CircleShape>(piece.geometry) ? piece.Native().m_radius : 0;
    // Inside or touching, the point is its own answer. Past this line the distance is above zero,
    // so the division below is sound.
    if (output.distance <= radius) return point;
    if (output.distance - radius < least) {
      least = output.distance - radius;
      // Goes from the circle's centre towards the point by its radius: with radius 1 and a point 4
      // away, the mix is 0.25 and the gap 3. For other pieces the mix is 0.
      closest = glm::mix(FromB2(output.pointA), point, radius / output.distance);
    }
  }
  return closest;
}

bool Shape::Contains(const b2Transform& frame, Vec2 point) const {
  // Box2D's edges contain no point, so a chain adds only its end circles here.
  return std::ranges::any_of(_pieces, [&](const Piece& piece) { return piece.Native().TestPoint(frame, ToB2(point)); });
}

bool Shape::Overlaps(const b2Transform& frame, const Shape& other, const b2Transform& otherFrame) const {
  // Puts the shape with fewer pieces in the outer loop, where bounds are worked out anew, while
  // the other's stored ones are reused. Equal counts do not swap, so this recurses once at most.
  if (other._pieces.size() > _pieces.size()) return other.Overlaps(otherFrame, *this, frame);
  // Brings the other shape into this one's frame, the frame in which `bounds` was stored.
  const b2Transform relative = b2MulT(frame, otherFrame);
  for (const Piece& theirs : other._pieces) {
    const b2AABB reach = BoundsOf(theirs, relative);
    for (const Piece& ours : _pieces) {
      if (b2TestOverlap(ours.bounds, reach) &&
          b2TestOverlap(&ours.Native(), 0, &theirs.Native(), 0, kWorldFrame, relative)) {
        return true;
      }
    }
  }
  return false;
}

std::optional<Shape::RayHit> Shape::CastRay(const b2Transform& frame, Vec2 from, Vec2 to) const {
  std::optional<RayHit> nearest;
  b2RayCastInput input{ToB2(from), ToB2(to), 1};
  for (const Piece& piece : _pieces) {
    if (b2RayCastOutput output; piece.Native().RayCast(&output, input, frame, 0)) {
      // Shortens the ray to the hit, so a later piece counts only if it is no farther and the last
      // hit is the nearest. On a ray from 0 to 10, a hit at 4 leaves 0.4.
      input.maxFraction = output.fraction;
      nearest = RayHit{output.fraction, FromB2(output.normal)};
    }
  }
  return nearest;
}

}  // namespace engine::physics
