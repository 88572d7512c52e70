/*
 * Supplies the geometry of the box, circle, polygon and chain colliders. Build adds solver pieces
 * and Outline returns corner points, both through the `place` matrix they are given, so the stored
 * sizes and points stay in local units. Setters end in Reshape, so an enabled collider's proxy
 * learns that its shape is stale. Polygons and chains without points take them from a renderer on
 * the same object when they are created.
 */
#include "engine/physics/collider.h"
#include "engine/physics/solver/pose.h"
#include "engine/physics/solver/shape.h"
#include "engine/render/shapes/shape_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using physics::Affine;
using physics::Shape;

// Works on its own copy, so the stored points stay local. The 1 lets the translation apply.
Polygon Placed(Polygon points, const Affine& place) {
  for (Vec2& point : points) point = place * Vec3(point, 1);
  return points;
}

}  // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::_size); }

void BoxCollider::SetSize(Vec2 size) {
  if (std::exchange(_size, size) != size) Reshape();
}

// Built from the outline, so the two cannot differ; a box ignores the corner count.
void BoxCollider::Build(Shape& shape, const Affine& place) const { shape.AddConvex(Outline(place, 0)); }

Polygon BoxCollider::Outline(const Affine& place, int) const {
  const Vec2 half = _size / 2.f;
  // Anticlockwise from the lower left: a size of (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5) and
  // (-1, 0.5) before placing.
  return Placed({-half, {half.x, -half.y}, half, {-half.x, half.y}}, place);
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
  type.Base<Collider>().Field("radius", &CircleCollider::_radius);
}

void CircleCollider::SetRadius(float radius) {
  if (std::exchange(_radius, radius) != radius) Reshape();
}

float CircleCollider::RadiusUnder(const Affine& place) const {
  // The lengths of the columns are the scales whatever the rotation, so radius 0.5 under scales 2
  // and 3 becomes 1.5.
  return _radius * std::max(Length(place[0]), Length(place[1]));
}

void CircleCollider::Build(Shape& shape, const Affine& place) const { shape.AddCircle(place[2], RadiusUnder(place)); }

Polygon CircleCollider::Outline(const Affine& place, int roundCorners) const {
  Polygon outline;
  for (int i = 0; i < roundCorners; ++i) {
    // Corners lie on the circle at even steps, so 4 of them stand at 0, 90, 180 and 270 degrees.
    outline.push_back(place[2] +
                      RadiusUnder(place) * Direction(360.f * static_cast<float>(i) / static_cast<float>(roundCorners)));
  }
  return outline;
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
  type.Base<Collider>().Field("points", &PolygonCollider::_points);
}

void PolygonCollider::OnCreate() {
  const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
  if (!_points.empty() || !renderer || !renderer->sprite) return;
  const Rect& box = renderer->sprite->Bounds();
  _points = renderer->sprite->Outline();
  if (_points.empty()) _points = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  // The renderer's flips are not part of the object's matrix, so they are worked into the points,
  // once, at creation.
  for (Vec2& point : _points) point *= Vec2(renderer->flipX ? -1 : 1, renderer->flipY ? -1 : 1);
}

void PolygonCollider::SetPoints(Polygon points) {
  _points = std::move(points);
  Reshape();
}

void PolygonCollider::Build(Shape& shape, const Affine& place) const {
  // Splitting depends on the points alone, so a move or a new scale reuses the parts and only
  // places them again. Comparing the points, rather than relying on SetPoints, also catches a
  // change made through the registered field.
  if (_splitPoints != _points) {
    _splitPoints = _points;
    _convexParts.clear();
    for (Polygon& island : Untangle(_points)) {
      // Box2D polygons must be convex and have no more than this many corners, so a concave
      // outline becomes several pieces.
      for (Polygon& part : SplitConvex(std::move(island), b2_maxPolygonVertices))
        _convexParts.push_back(std::move(part));
    }
  }
  for (const Polygon& part : _convexParts) shape.AddConvex(Placed(part, place));
}

Polygon PolygonCollider::Outline(const Affine& place, int) const { return Placed(_points, place); }

void ChainCollider::Describe(Type<ChainCollider>& type) {
  type.Base<Collider>().Field("points", &ChainCollider::_points).Field("closed", &ChainCollider::_closed);
}

void ChainCollider::OnCreate() {
  const Ref<ShapeRenderer> renderer = Get<ShapeRenderer>();
  if (!_points.empty() || !renderer) return;
  _points = renderer->Path();
  // A path that ends where it began is a loop, and its repeated end is dropped because the flag
  // already joins last to first: (0, 0), (1, 0), (1, 1), (0, 0) becomes three points and closed.
  _closed = _points.size() > 2 && _points.front() == _points.back();
  if (_closed) _points.pop_back();
}

void ChainCollider::SetPoints(std::vector<Vec2> points, bool closed) {
  _points = std::move(points);
  _closed = closed;
  Reshape();
}

void ChainCollider::Build(Shape& shape, const Affine& place) const { shape.AddChain(Placed(_points, place), _closed); }

Polygon ChainCollider::Outline(const Affine& place, int) const { return Placed(_points, place); }

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(CircleCollider);
ENGINE_COMPONENT(PolygonCollider);
ENGINE_COMPONENT(ChainCollider);

}  // namespace engine
