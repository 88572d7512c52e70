#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/math.h"

namespace engine::physics {

// A collider's geometry in its body's frame, as convex pieces that Box2D accepts. Degenerate pieces are left out, so a
// shape may be empty.
class Shape final {
 public:
  struct Piece {
    std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> geometry;
    b2AABB bounds;
    Vec2 outward{0};  // not zero on the small circle that closes a chain's end: the way the end points

    const b2Shape& Native() const;
  };

  struct RayHit {
    float fraction;
    Vec2 normal;
  };

  void AddCircle(Vec2 centre, float radius);
  void AddConvex(std::span<const Vec2> corners);  // at most b2_maxPolygonVertices, running either way
  void AddChain(std::span<const Vec2> points, bool closed);

  std::span<const Piece> Pieces() const { return _pieces; }
  bool IsEmpty() const { return _pieces.empty(); }

  // The shape must not be empty.
  b2AABB Bounds(const b2Transform& frame) const;
  Vec2 ClosestPoint(const b2Transform& frame, Vec2 point) const;

  bool Contains(const b2Transform& frame, Vec2 point) const;
  bool Overlaps(const b2Transform& frame, const Shape& other, const b2Transform& otherFrame) const;
  std::optional<RayHit> CastRay(const b2Transform& frame, Vec2 from, Vec2 to) const;

 private:
  template <typename Geometry>
  Piece& Add(const Geometry& geometry);

  std::vector<Piece> _pieces;
};

}  // namespace engine::physics
