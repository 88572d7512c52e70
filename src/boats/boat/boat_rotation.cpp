/*
 * Softens the drag joint and caps its force at 50 while the boat touches sand. When it leaves, the
 * frequency and damping recorded in OnStart return at once, but the force climbs back frame by
 * frame, so the boat does not leap to a distant finger.
 */
#include "boats/boat/boat_rotation.h"

#include "boats/constants_boat.h"
#include "engine/physics/collider.h"

namespace Game::Games::Boats {
namespace {

constexpr float kFullForce = 1000;
constexpr float kForceOnSand = 50;
constexpr float kForceGainPerFrame = 10;

bool IsSand(const engine::Collision& hit) { return hit.other.HasTag(ConstantsBoat::sandTag); }

}  // namespace

void BoatRotation::Describe(engine::Type<BoatRotation>& type) {
  type.Field("frequency", &BoatRotation::frequency).Field("damping", &BoatRotation::damping);
}
ENGINE_COMPONENT(BoatRotation);

void BoatRotation::OnStart() {
  _initJointFrequency = _boatDrag->joint->frequency;
  _initJointDampingRatio = _boatDrag->joint->dampingRatio;
  _boatDrag->joint->maxForce = kFullForce;
}

void BoatRotation::BoatFreeze(float jointFrequency, float dampingRatio, float maxForce) {
  _boatDrag->rigid->freezeRotation = false;
  _boatDrag->joint->frequency = jointFrequency;
  _boatDrag->joint->dampingRatio = dampingRatio;
  _boatDrag->joint->maxForce = maxForce;
}

// Full force comes back at once here, without the climb of RegainForce.
void BoatRotation::ResetMass() { BoatFreeze(_initJointFrequency, _initJointDampingRatio, kFullForce); }

void BoatRotation::OnCollisionEnter(const engine::Collision& hit) {
  if (!IsSand(hit)) return;
  _boatDrag->onSand = true;
  BoatFreeze(frequency, damping, kForceOnSand);
}

void BoatRotation::OnCollisionStay(const engine::Collision& hit) {
  if (!IsSand(hit)) return;
  _boatDrag->onSand = true;  // over a seam it has left one piece and still lies on the next
  _forceRoutine.Stop();
  // Locked rotation shows that RegainForce has begun since the last contact, or that BoatFloat has
  // started sailing; the sand tuning is then applied again. Otherwise it still stands and is left
  // alone.
  if (_boatDrag->rigid->freezeRotation) BoatFreeze(frequency, damping, kForceOnSand);
}

void BoatRotation::OnCollisionExit(const engine::Collision& hit) {
  if (!IsSand(hit)) return;
  _boatDrag->onSand = false;
  BoatFreeze(_initJointFrequency, _initJointDampingRatio, kForceOnSand);
  // Two climbs running together would add 20 a frame instead of 10.
  _forceRoutine.Stop();
  _forceRoutine = Start(RegainForce());
}

engine::Routine BoatRotation::RegainForce() {
  _boatDrag->rigid->freezeRotation = true;
  // From 50 the force reaches 1000 after 95 frames, provided that nothing else writes maxForce
  // meanwhile, as DragForceController does.
  while (_boatDrag->joint->maxForce <= kFullForce) {
    co_await engine::EndOfFrame();
    _boatDrag->joint->maxForce += kForceGainPerFrame;
  }
}

}  // namespace Game::Games::Boats
