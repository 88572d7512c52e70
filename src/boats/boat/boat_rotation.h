#pragma once

#include "boats/boat/boat_drag.h"

namespace Game::Games::Boats {

// Slackens the drag joint while the boat scrapes over the sand, so that a finger cannot grind it into the floor.
class BoatRotation final : public engine::Component {
 public:
  static void Describe(engine::Type<BoatRotation>& type);

  void BoatFreeze(float jointFrequency, float dampingRatio, float maxForce);  // also lets the boat tilt
  void ResetMass();

 private:
  void OnCreate() override { _boatDrag = Get<BoatDrag>(); }
  void OnStart() override;
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionStay(const engine::Collision& hit) override;
  void OnCollisionExit(const engine::Collision& hit) override;

  engine::Routine RegainForce();

  float frequency = 3.5f;  // of the joint, on sand
  float damping = 0.6f;

  engine::Ref<BoatDrag> _boatDrag;
  float _initJointFrequency = BoatDrag::kJointFrequency;
  float _initJointDampingRatio = 1;
  engine::RoutineHandle _forceRoutine;
};

}  // namespace Game::Games::Boats
