#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"

namespace Roadvale {

class CarSounds;
class GetOnRoad;
class HeroAnimation;

// Drives the car with one finger, through the motors of its wheel joints. A finger on the half of the screen the car
// is heading to speeds it up, the distance from the middle setting the top speed; a finger on the other half brakes.
// A finger on the car picks it up and carries it on a spring. It also keeps the car from tipping over, shows the
// wheels' smoke, and tells the driver how the ride feels. Nothing loose holds it fast: a car that the finger drives
// and that does not move lets through the loose things it touches.
class CarWheel final : public engine::Component {
 public:
  enum class DriveUnit { RearWheeDrive, AllWheelDrive, FrontWheeDrive };

  static void Describe(engine::Type<CarWheel>& type);

  static inline engine::Ref<CarWheel> instance;  // the car last made

  void SetUpForTrack();
  void StopDragCar();
  // Smoke rates, a second and a unit, of the drive wheel's emitter, or of every wheel's for AllWheelDrive.
  void WheelParticleControl(float rateOverTime, float rateOverDistance, DriveUnit unit);
  bool CheckWheelOnRoad() const;
  bool isDragging() const { return _dragging; }
  int Direction() const { return _direction; }  // -1 heading toward +x, +1 toward -x
  // Binds the camera, the wheels' road sensors and smoke, and the drive wheel. Again at each race start.
  void SetUp();

  DriveUnit driveUnit = DriveUnit::RearWheeDrive;
  std::vector<engine::Ref<engine::WheelJoint>> wheels;  // the body of each is a wheel; at least two
  engine::Ref<engine::Object> car;
  float maxSpeed = 2000;     // degrees a second of the motor at full throttle
  float motorTorque = 500;   // newton metres, while speeding up
  float breakTorque = 250;   // while braking
  float speedUp = 10;        // degrees a second added each physics step
  float curSpeed = 0;        // of the motor, signed
  float tmpMaxSpeed = 2000;  // for the finger of this touch
  engine::Ref<engine::Object> centerOfMass;
  engine::Ref<engine::Body> rb2d;
  std::vector<engine::Ref<engine::ParticleSystem>> smokeParticles;  // in the order of `wheels`; may be shorter
  float currentTouchPosition = 0;                                   // throttle, 0 to 1
  engine::Ref<HeroAnimation> heroAnimation;
  std::vector<engine::Ref<engine::Collider>> collider2Ds;  // all of the car's, inactive ones too
  bool accelerate = false;                                 // speeding up with a wheel on the road
  bool breaks = false;                                     // braking with a wheel on the road: touches wait for a lift
  bool isSkiing = false;
  bool isPressedInCamera = false;
  bool canDragCar = false;  // set when a track loads
  float currentMaxSpeed = 2000;
  engine::ActionEvent onCarInLoop;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { SetUp(); }
  void OnDestroy() override;
  void OnAppPause(bool) override { StopDragCar(); }
  void OnPhysicsStep() override;

  static bool OnSnow();
  void LimitTilt();
  void ShowSmoke();
  void Touch(engine::Vec2 finger);
  void Accelerate();
  void Brake();
  void ApplyMotor(DriveUnit unit);
  void Release();
  void ReactToRide();
  bool TryStartDrag(engine::Vec2 finger);
  void DragStep(const engine::Touch& finger);
  void SetSuspension(float frequency);
  void SetEmission(engine::ParticleSystem* smoke, float rateOverTime, float rateOverDistance);
  void WatchForBeingHeld();
  engine::Rect Bounds() const;
  void LetThroughWhatHoldsIt();
  void TakeBackWhatHasGone();

  engine::Ref<engine::WheelJoint> _headWheel;
  engine::Motor _motor{0, 0};
  int _direction = -1;  // -1 toward +x, +1 toward -x
  std::vector<engine::Ref<engine::Body>> _bodies;
  std::vector<engine::Ref<GetOnRoad>> _wheelsOnRoad;
  bool _showSmoke = true;
  engine::Ref<engine::ParticleSystem> _targetSmokeEmission;
  engine::Ref<engine::Camera> _mainCamera;
  bool _dragging = false;
  engine::HoldingFinger _drivingFinger;
  engine::Ref<engine::SpringJoint> _dragSpringJoint;
  engine::Ref<engine::Object> _dragPoint;
  engine::Vec2 _dragPointOffset{0};
  float _dragLastPos = 0;
  float _wheelJointFrequency = 2;
  float _timeWaiting = 0;
  engine::Ref<CarSounds> _carSound;
  float _heldFor = 0;                                      // seconds driven without moving
  std::vector<engine::Ref<engine::Collider>> _letThrough;  // loose things that the car passes through until apart
};

}  // namespace Roadvale
