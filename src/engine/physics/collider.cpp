/*
 * Keeps what all colliders share and answers questions about their geometry. A changed setting
 * marks the proxy stale through Reshape, which does nothing while the collider is disabled. The
 * questions never touch the proxy: each builds a fresh shape or outline in world space through the
 * virtual Build or Outline.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/simulation.h"

namespace engine {
namespace {

// Keeps the x and y axes and the translation, and drops z. At (5, 2) with scale 2, the point (1,
// 1) goes to (7, 4).
physics::Affine ToWorld(const Object& object) {
  const Mat4& world = object.WorldMatrix();
  return {Vec2(world[0]), Vec2(world[1]), Vec2(world[3])};
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
  type.StepOrder(kEngineStepOrder)
      .Field("isTrigger", &Collider::_isTrigger)
      .Field("offset", &Collider::_offset)
      .Field("friction", &Collider::_friction)
      .Field("bounce", &Collider::_bounce)
      .Action("SetTrigger", &Collider::SetTrigger);
}

void Collider::OnEnable() { _proxy = std::make_unique<physics::ColliderProxy>(*this); }

void Collider::OnDisable() {
  // Read before the reset destroys the proxy, since the contacts are ended by this number
  // afterwards.
  const std::uint32_t serial = _proxy->Serial();
  _proxy.reset();
  physics::TheSimulation().EndContacts(serial);
}

void Collider::OnLayerChanged() {
  if (_proxy) _proxy->Refilter();
}

void Collider::Reshape() {
  if (_proxy) _proxy->MarkStale();
}

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reshape();
}

void Collider::SetOffset(Vec2 offset) {
  if (std::exchange(_offset, offset) != offset) Reshape();
}

void Collider::SetFriction(float friction) {
  if (std::exchange(_friction, friction) != friction) Reshape();
}

void Collider::Ignore(Collider& other, bool ignore) {
  // Both lists are changed, so Ignores gives the same answer from either side. Erasing first also
  // clears dead references and keeps a repeated call from adding a second entry.
  for (const auto& [one, another] : {std::pair{this, &other}, std::pair{&other, this}}) {
    std::erase_if(one->_ignored, [&](const Ref<Collider>& each) { return !each || each.Get() == another; });
    if (ignore) one->_ignored.emplace_back(another);
    if (one->_proxy) one->_proxy->Refilter();
  }
}

bool Collider::Ignores(const Collider& other) const {
  return std::ranges::find(_ignored, other.Id(), &Ref<Collider>::Id) != _ignored.end();
}

glm::mat3x2 Collider::WithOffset(const glm::mat3x2& place) const {
  // The offset turns and scales with the object: under scale 2 at (5, 2), an offset of (1, 0) puts
  // the origin at (7, 2).
  return {place[0], place[1], place * Vec3(_offset, 1)};
}

physics::Shape Collider::WorldShape() const {
  physics::Shape shape;
  Build(shape, WithOffset(ToWorld(Owner())));
  return shape;
}

Rect Collider::WorldBounds() const {
  const physics::Shape shape = WorldShape();
  // Without pieces there are no bounds to take, so the result is a rectangle of no size at the
  // offset.
  if (shape.IsEmpty()) return Rect::Around(Owner().ToWorld(Vec3(_offset, 0)), Vec2(0));
  const b2AABB bounds = shape.Bounds(physics::kWorldFrame);
  // Box2D widens the bounds of polygons and chains by a thin skin, which is taken off again here.
  // A circle's radius is its real size, so nothing is taken off.
  const bool hasSkin = shape.Pieces().back().Native().GetType() != b2Shape::e_circle;
  const Vec2 skin{hasSkin ? b2_polygonRadius : 0};
  return {physics::FromB2(bounds.lowerBound) + skin, physics::FromB2(bounds.upperBound) - skin};
}

bool Collider::Contains(Vec2 point) const {
  return physics::IsSane(point) && WorldShape().Contains(physics::kWorldFrame, point);
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
  return physics::IsSane(point) ? WorldShape().ClosestPoint(physics::kWorldFrame, point) : point;
}

Polygon Collider::WorldOutline(int roundCorners) const {
  Polygon outline = Outline(WithOffset(ToWorld(Owner())), roundCorners);
  // A mirrored object, such as one with an x scale of -1, turns an anticlockwise outline
  // clockwise, which makes its area negative.
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  return outline;
}

}  // namespace engine
