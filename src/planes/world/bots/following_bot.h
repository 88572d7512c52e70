#pragma once

#include "engine/engine.h"
#include "planes/plane_data.h"
#include "planes/vehicle/flying_state.h"
#include "planes/vehicle/plane_controller.h"

namespace engine {
class Animator;
}

// Company for the plane: a bot that waits in an area of the sky, comes out when the plane flies through, keeps beside
// it at a wandering distance for a while, and leaves. It never takes the plane.
namespace Kivo::Planes::Bots {

class FollowingBot : public engine::Component, public Vehicles::ICompanion {
 public:
  static void Describe(engine::Type<FollowingBot>& type);

  virtual void Init();
  void FlyAwayImmediately() override;
  bool IsInitalized() const { return _intialized; }
  bool IsLeaving() const { return _timeElapsed; }
  bool IsSpawningOutside() const { return _spawnOutside; }

  engine::Ref<engine::Object> botSpawnArea;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  engine::Routine DelayedInit();
  engine::Routine SecondaryCycle();
  virtual void FlyAway();
  virtual void SetSpawnPos();
  virtual void UpdateDistance();
  void UpdatePosition();
  void UpdateOffset();
  void UpdateOffsetAngle();
  void SetFinalOffset();
  void GenerateOffset();
  virtual void UpdateRotation();
  void ResetBot();
  void OnFlyingState(AirVehicleFlyingState state);
  static engine::Ref<Vehicles::PlaneBehaviour> Plane();

  float _initDelay = 0;
  float _botLifetime = 12;
  float _minFlyHeight = 3;
  float _elapsedTime = 0;
  bool _timeElapsed = false;  // leaving
  engine::Ref<engine::Object> _target;
  float _targetVelocity = 0;
  engine::Vec3 _spawnPosition{0};
  bool _spawnOutside = false;
  float _spawnDistance = 10;
  float _minSpawnAngle = 0;  // radians, as all the angles of the offset
  float _maxSpawnAngle = 0;
  float _despawnDistance = 20;
  float _despawnDelay = 5;  // seconds
  float _despawnAngle = 180;
  float _spawnAngle = 0;
  float _lookAngle = 0;  // degrees
  float _minOffsetAngle = 0;
  float _maxOffsetAngle = 360;
  engine::Vec3 _currentOffset{0};
  float _currentOffsetAngle = 0;
  engine::Vec3 _desiredOffset{0};
  float _desiredOffsetAngle = 0;
  float _offsetChangeMultiplier = 1;  // angle a second
  float _offsetUpdateDelay = 2;       // seconds between new wandering angles
  float _nearestDistance = 4;
  float _distanceUpdateSpeed = 0.015f;  // a share in each frame
  float _currentDistance = 0;
  float _desiredDistance = 0;
  float _speedMultiplier = 0.01f;
  float _minPlaneHeight = 5;
  engine::Quat _targetRotation{1, 0, 0, 0};
  bool _intialized = false;
  engine::Vec3 _directionVector{1, 0, 0};
  engine::Ref<engine::Animator> _botAnimator;
  float _flightAwayVelocity = 20;
  engine::Vec3 _flyAwayTarget{0};
  engine::Vec3 _initialPosition{0};
  engine::RoutineHandle _cycle;
  bool _resetting = false;
};

}  // namespace Kivo::Planes::Bots
