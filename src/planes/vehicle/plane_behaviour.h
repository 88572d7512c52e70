#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "planes/vehicle/flying_state.h"

namespace Kivo::Planes::Vehicles {

enum class PlaneMode {
  None,       // parked
  Slave,      // flies on towards its heading target, while a sequence or a device is in charge
  Autopilot,  // cruises towards the side it faces
  Manual,     // steered by a finger
  Turn,       // turns round, in one frame
  Turbo,
};

enum class PlaneOrientation { Right, Left };

namespace Interfaces {

// How a thing in the sky gives the plane back to the child.
class IEnablePlane {
 public:
  virtual void EnablePlane(PlaneMode planeMode, float velocity, engine::Vec3 direction, bool flightStatusOn) = 0;
  // Without a delay it stays in the first mode.
  virtual void EnablePlane(PlaneMode startPlaneMode, float velocity, PlaneMode afterPlaneMode,
                           float delayToSetMode) = 0;
  virtual void EnablePlane(PlaneMode planeMode, float velocity, bool flightStatusOn) = 0;
  virtual void EnablePlane(PlaneMode planeMode, bool flightStatusOn) = 0;

 protected:
  ~IEnablePlane() = default;
};

// How it takes the plane: no steering and no flipping until it is given back.
class IDisablePlane {
 public:
  virtual void DisablePlane(PlaneMode planeMode, float velocity) = 0;
  virtual void DisablePlane(PlaneMode planeMode) = 0;

 protected:
  ~IDisablePlane() = default;
};

}  // namespace Interfaces

// The flight model, on the plane's root. The heading is the root's +x, so flying left is a half turn about z, and the
// animator rolls the body upright. Whatever moves the plane does so through its mode and its two targets.
class PlaneBehaviour final : public engine::Component,
                             public Interfaces::IEnablePlane,
                             public Interfaces::IDisablePlane {
 public:
  static void Describe(engine::Type<PlaneBehaviour>& type);

  PlaneMode Mode() const { return mMode; }
  void SetMode(PlaneMode mode);

  void EnablePlane(PlaneMode planeMode, float velocity, engine::Vec3 direction, bool flightStatusOn) override;
  void EnablePlane(PlaneMode startPlaneMode, float velocity, PlaneMode afterPlaneMode, float delayToSetMode) override;
  void EnablePlane(PlaneMode planeMode, float velocity, bool flightStatusOn) override;
  void EnablePlane(PlaneMode planeMode, bool flightStatusOn) override;
  void DisablePlane(PlaneMode planeMode, float velocity) override;
  void DisablePlane(PlaneMode planeMode) override;
  // At rest, facing right, as before its first flight.
  void Park();

  // --- Heading and speed ---

  engine::Vec3 Direction() const { return _direction; }
  void SetDirection(engine::Vec3 direction);   // turns it at once, and leaves the target alone
  void HoldDirection(engine::Vec3 direction);  // the same, and it is the target too
  engine::Vec3 DirectionTarget() const { return _directionTarget; }
  void SetDirectionTarget(engine::Vec3 direction) { _directionTarget = direction; }

  float Velocity() const { return _velocity; }  // units a second
  void SetVelocity(float velocity) { _velocity = _velocityTarget = velocity; }
  float VelocityTarget() const { return _velocityTarget; }
  void SetVelocityTarget(float velocity) { _velocityTarget = velocity; }
  float TurboVelocity() const { return _turboModeVelocity; }
  void SetTurboVelocity(float velocity) { _turboModeVelocity = velocity; }
  bool IsFast() const { return mMode == PlaneMode::Manual || mMode == PlaneMode::Turbo; }

  // --- The side it faces; a direction of 0 or less is left ---

  PlaneOrientation Orientation() const { return _orientation; }
  void SetOrientation(int direction);
  int GetPlaneDirection() const { return _orientation == PlaneOrientation::Left ? -1 : 1; }
  engine::Vec3 Forward() const { return {GetPlaneDirection(), 0, 0}; }
  void PlayDirectionAnimation(int direction);

  // --- Height ---

  float MinY() const { return _minY; }
  void SetMinY(float y) { _minY = y; }
  float MaxY() const { return _maxY; }
  bool IsInMinY() const { return std::abs(Owner().Position().y - _minY) <= 0.01f; }

  // --- What the animator keeps ---

  bool FlightStatus() const { return animator && animator->GetBool("FlightStatus"); }  // off the ground
  void SetFlightStatus(bool flying);
  engine::ActionEvent& FlightStatusChanged() { return _flightStatusChanged; }
  bool ChassisState() const { return _chassisState; }  // the wheels are out
  void ChangeChassisState(bool extended);
  void ShowChassis();
  void HideChassis();

  // Tells the listeners, if it is a change.
  void SetFlyingState(AirVehicleFlyingState state);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void OnModeChanged(PlaneMode previous);
  void AllowControl(bool allowed);
  void Fly(float accelerationFactor);
  void TurnHeading();
  void FlipWhenBackwards();
  void KeepWithinHeights();
  void TurnRound();
  void Move(float accelerationFactor);
  AirVehicleFlyingState Classify() const;

  // The factors are the share of the remaining difference that is made up in a second.
  float _accelerationFactor = 2.5f;
  float _turboAccelerationFactor = 20;
  float _deaccelerationFactor = 1.5f;
  float _angularVelocityFactor = 4;
  float _normalVelocity = 4;
  float _manualModeVelocity = 12;
  float _turboModeVelocity = 24;
  float _turnVelocity = 15;
  float _minY = -3;
  float _maxY = 104;
  float _thresholdDeltaY = 5;  // how far from either bound it begins to level out
  engine::ActionEvent _flightStatusChanged;
  engine::ActionEvent _chassisStateChanged;

  engine::Ref<engine::Animator> animator;
  PlaneMode mMode = PlaneMode::None;
  PlaneOrientation _orientation = PlaneOrientation::Right;
  engine::Vec3 _direction{0};
  engine::Vec3 _directionTarget{0};
  float _velocity = 0;
  float _velocityTarget = 0;
  float StartMinY = 0;
  bool _canFlip = true;
  bool _chassisState = false;
  bool _canSetNoneState = false;  // not before the take-off is over, whose engine must keep running
  AirVehicleFlyingState _previousFlyingState = AirVehicleFlyingState::None;
  engine::RoutineHandle _delayedMode;
};

}  // namespace Kivo::Planes::Vehicles
