/*
 * Turns a body's place in the water into forces on it, in two ways. The detailed one takes an
 * outline already cut to the water, such as ClipBelow returns, and works from its area and then
 * from each of its edges. The cheap one needs only the collider's bounds and one point. Neither
 * remembers anything between calls, so both are meant to be called anew for each physics step.
 */
#include "vehicles/water/buoyancy.h"

#include "engine/physics/physics.h"

namespace Kivo::Water {
namespace {

using engine::Vec2;

constexpr float kLeastArea = 1e-6f;  // less has no centroid to push at

Vec2 Toward(FlowDirection direction) {
  switch (direction) {
    case FlowDirection::Up: return {0, 1};
    case FlowDirection::Down: return {0, -1};
    case FlowDirection::Left: return {-1, 0};
    case FlowDirection::Right: break;
  }
  return {1, 0};
}

}  // namespace

// Keeps the order of the corners, so an anticlockwise outline stays so. A square from y 0 to 2,
// cut at 1, keeps its two lower corners and gains two at y 1; one wholly above the level comes
// back empty.
engine::Polygon ClipBelow(std::span<const Vec2> outline, float level) {
  engine::Polygon below;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    if (from.y <= level) below.push_back(from);
    // True only when the two ends differ in height, so the interpolation never divides by zero.
    if ((from.y <= level) != (to.y <= level)) {
      below.emplace_back(engine::Lerp(from.x, to.x, engine::InverseLerp(from.y, to.y, level)), level);
    }
  }
  return below;
}

void Buoyancy::ApplyPhysicsForces(engine::Body& body, std::span<const Vec2> submerged, float upliftScale) const {
  const float area = engine::SignedArea(submerged);
  if (area < kLeastArea) return;
  body.AddForceAt(-engine::kGravity * area * waterDensity * upliftScale, engine::Centroid(submerged));

  const Vec2 upstream = useAngles ? engine::Direction(flowAngle) : -Toward(flowDirection);
  for (std::size_t i = 0; i < submerged.size(); ++i) {
    const Vec2 edge = submerged[(i + 1) % submerged.size()] - submerged[i];
    const Vec2 middle = submerged[i] + edge / 2.f;
    const float length = engine::Length(edge);
    const Vec2 along = engine::Normalized(edge);
    // A quarter turn to the left, which points inside only on an anticlockwise outline: a bottom
    // edge that runs along (1, 0) gives (0, 1).
    const Vec2 inward{-along.y, along.x};

    if (const float facing = glm::dot(upstream, inward); waterFlow && facing < 0) {
      body.AddForceAt(upstream * length * facing * waterFlowForce, middle);
    }

    const Vec2 velocity = body.VelocityAt(middle);
    const Vec2 heading = engine::Normalized(velocity);
    const float trailing = glm::dot(inward, heading);  // negative on an edge that leads through the water
    if (trailing > 0) continue;
    // Zero or negative, since `trailing` is, and so the drag points against the heading. At speed
    // 2, density 1, length 1 and `trailing` -1 it is -4, which a coefficient of 0.4 turns into a
    // drag of -1.6.
    const float pressure = glm::dot(velocity, velocity) * waterDensity * length * trailing;
    const float drag = engine::Clamp(pressure * dragCoefficient, -maxDrag, maxDrag);
    const float lift = engine::Clamp(pressure * liftCoefficient * glm::dot(along, heading), -maxLift, maxLift);
    body.AddForceAt(drag * heading + lift * Vec2(heading.y, -heading.x), middle);
  }
}

void Buoyancy::ApplyLinearBuoyantForce(engine::Body& body, const engine::Collider& collider, float surfaceY,
                                       float upliftScale) const {
  const engine::Rect bounds = collider.WorldBounds();
  const Vec2 forcePosition = bounds.Center() + Vec2(collider.Owner().Rotation() * forcePositionOffset);
  // With a floatHeight of 3 this is 1 at the surface, 2 at 3 units below it and 0 at 3 units
  // above.
  const float forceFactor = 1 - (forcePosition.y - surfaceY) / floatHeight;
  if (forceFactor <= 0 || surfaceY <= bounds.min.y) return;

  // A rising body is lifted less and a sinking one more, which calms the bobbing.
  Vec2 force = -engine::kGravity * (forceFactor - body.Velocity().y * bounceDamping) * forceScale * upliftScale;
  if (waterFlow) force += (useAngles ? engine::Direction(flowAngle) : Toward(flowDirection)) * waterFlowForce;
  body.AddForceAt(force, forcePosition);

  const Vec2 velocity = body.VelocityAt(bounds.Center());
  body.AddForceAt(-velocity * engine::Length(velocity) * liniarBFDragCoefficient, bounds.Center());
  body.AddTorque(-liniarBFAbgularDragCoefficient * body.AngularVelocity());
}

}  // namespace Kivo::Water
