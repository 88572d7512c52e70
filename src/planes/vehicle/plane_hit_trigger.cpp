/*
 * Keeps a physics body matched to the plane: its pose is copied on enabling, at each physics step
 * and late in each frame, while OnFrame gives it the plane's velocity.
 */
#include "planes/vehicle/plane_hit_trigger.h"

namespace Kivo::Planes::Vehicles {

void PlaneHitTrigger::Describe(engine::Type<PlaneHitTrigger>& type) {
  type.Field("planeBehaviour", &PlaneHitTrigger::planeBehaviour);
}

void PlaneHitTrigger::OnCreate() {
  // This search has to come before OnFrame detaches the object, as it would have no parents to
  // look through afterwards.
  if (!planeBehaviour) planeBehaviour = Owner().GetInParents<PlaneBehaviour>();
  hitTriggerRigidbody2D = Get<engine::Body>();
  hitTriggerCollider = Get<engine::Collider>();
}

void PlaneHitTrigger::ResetBody() {
  hitTriggerRigidbody2D->kind = engine::BodyKind::Kinematic;
  hitTriggerRigidbody2D->continuous = true;
  hitTriggerRigidbody2D->UnfreezeAll();
  hitTriggerRigidbody2D->Halt();
}

void PlaneHitTrigger::OnFrame() {
  if (!planeBehaviour) return;
  if (planeBehaviour->Mode() != PlaneMode::None && Owner().Parent()) Owner().SetParent(nullptr);
  // Heading times speed: a heading of (0.6, 0.8, 0) at 12 units a second gives (7.2, 9.6, 0).
  hitTriggerRigidbody2D->SetVelocity(planeBehaviour->Direction() * planeBehaviour->Velocity());
}

// The velocity is for what it bumps into. It knows nothing of tweens, height bounds or the next flight.
void PlaneHitTrigger::HoldAtPlane() {
  if (!planeBehaviour) return;
  const engine::Object& plane = planeBehaviour->Owner();
  Owner().SetPosition(plane.Position());
  Owner().SetRotation(plane.Rotation());
  Owner().SetLocalScale(plane.LocalScale());
}

ENGINE_COMPONENT(PlaneHitTrigger);

}  // namespace Kivo::Planes::Vehicles
