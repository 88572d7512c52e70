#pragma once

#include "engine/physics/collider.h"

namespace Kivo::Water {

enum class FlowDirection { Up, Down, Left, Right };

// The part of an outline that is at or below a level.
engine::Polygon ClipBelow(std::span<const engine::Vec2> outline, float level);

// How water pushes a body that is in it. `upliftScale` multiplies the buoyancy alone.
struct Buoyancy {
  // From the submerged part of its outline, which runs anticlockwise: buoyancy by area; drag, lift and current by edge.
  void ApplyPhysicsForces(engine::Body& body, std::span<const engine::Vec2> submerged, float upliftScale) const;
  // From how deep the collider's middle is.
  void ApplyLinearBuoyantForce(engine::Body& body, const engine::Collider& collider, float surfaceY,
                               float upliftScale) const;

  float waterDensity = 1;  // mass for a unit of area
  float dragCoefficient = 0.4f, maxDrag = 500;
  float liftCoefficient = 0.25f, maxLift = 200;

  float floatHeight = 3;  // the depth at which the linear push is twice that at the surface
  float bounceDamping = 0.15f;
  float forceScale = 4;
  engine::Vec3 forcePositionOffset{0};  // in the object's own axes
  float liniarBFDragCoefficient = 0.1f;
  float liniarBFAbgularDragCoefficient = 0.01f;

  bool waterFlow = false;
  bool useAngles = false;  // `flowAngle` instead of `flowDirection`
  float flowAngle = 0;
  FlowDirection flowDirection = FlowDirection::Right;
  float waterFlowForce = 5;
};

}  // namespace Kivo::Water
