#pragma once

#include "engine/physics/collider.h"
#include "planes/vehicle/plane_behaviour.h"

namespace Kivo::Planes::Vehicles {

// The plane as the things in the sky meet it: a solid kinematic collider tagged "Player". It leaves the plane's tree
// at the first flight, and from then on keeps the plane's pose and velocity by itself.
class PlaneHitTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<PlaneHitTrigger>& type);

  void ResetBody();

  engine::Ref<PlaneBehaviour> planeBehaviour;
  engine::Ref<engine::Body> hitTriggerRigidbody2D;
  engine::Ref<engine::Collider> hitTriggerCollider;

 private:
  void OnCreate() override;
  void OnEnable() override { HoldAtPlane(); }
  void OnFrame() override;
  // A device may move the plane by its position: the trigger keeps up at every step, or it meets nothing again.
  void OnPhysicsStep() override { HoldAtPlane(); }
  void OnLateFrame() override { HoldAtPlane(); }

  void HoldAtPlane();
};

}  // namespace Kivo::Planes::Vehicles
