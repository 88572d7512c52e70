#pragma once

#include "planes/world/entities/creature.h"

namespace Kivo::Planes::Vehicles {
class PlaneBehaviour;
}

namespace Kivo::Planes::Birds {

class BirdFlock;

// One of a flock. With a target, which is a point behind the plane, it follows that; otherwise it wanders.
class Bird final : public Environment::Creature {
 public:
  static void Describe(engine::Type<Bird>& type);

  void Init(engine::Object& camera, float awayDistance);
  void SetFlock(BirdFlock& flock);
  void Follow(engine::Object& anchor, int index);
  bool IsAtHome() const { return atHome; }

  engine::Listener<BirdFlock&> OnAway;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;

  engine::Routine SelectNextAction() override;
  engine::Routine FollowToTarget();
  engine::Routine Wander();
  bool AllowedPlaneMode() const;
  void Flutter();
  void FlyAway();

  engine::Ref<Environment::FlyingEntity> _flyingEntity;
  float _flyVelocity = 4;
  float _followDuration = 10;  // seconds
  float _followFactor = 0.5f;  // speed for each unit that it lags
  float _followMaxVelocity = 20;
  float _targetFollowDelayCoeff = 0.3f;  // seconds that it sets off after the bird before it
  engine::ActionEvent _onAway;

  engine::Ref<BirdFlock> _birdFlock;
  float _startHeight = 0;  // above the flock
  int birdIndexInFlock = 0;
  bool atHome = false;  // it has wandered since it last followed
  engine::Ref<engine::Object> _cameraGo;
  bool _isAway = true;
  float _awayDistance = 0;
  float _rndMotionMagnitude = 0;
  float _rndMotionFrequency = 0;
  engine::Ref<Vehicles::PlaneBehaviour> _planeBehaviour;
};

}  // namespace Kivo::Planes::Birds
