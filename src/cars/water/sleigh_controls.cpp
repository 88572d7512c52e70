// A sleigh of its own on the snow: a tap pushes it on or brakes it, a finger on it carries it, and the camera keeps
// it in view. And the snowfall that keeps over the car.
#include <cmath>
#include <utility>

#include "cars/track/track_car.h"
#include "cars/water/sleigh_track.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/forces.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/pointer/collider_presses.h"

namespace SnowTrack {
namespace {

constexpr float kStopped = 0.5f;  // units a second

// The angle about z, from -180 to 180.
float Signed(float degrees) { return std::remainder(degrees, 360.f); }

}  // namespace

class SleighDrag;

// Pushes the sleigh the way it travels while a finger holds that side of the screen, and brakes it otherwise. The
// finger that holds keeps it while the other hand taps about, and the side is where it came down.
class SleighMovement final : public engine::Component {
 public:
  static void Describe(engine::Type<SleighMovement>& type) {
    type.Field("_centerOfMass", &SleighMovement::_centerOfMass)
        .Field("_maxForce", &SleighMovement::_maxForce)
        .Field("_maxSpeed", &SleighMovement::_maxSpeed)
        .Field("_maxAngle", &SleighMovement::_maxAngle)
        .Field("_backwardTorqueForce", &SleighMovement::_backwardTorqueForce)
        .Field("isAccelerate", &SleighMovement::isAccelerate, engine::ReadOnly)
        .Field("isBreak", &SleighMovement::isBreak, engine::ReadOnly);
  }

  void Release() { isAccelerate = isBreak = false; }

  bool isAccelerate = false;
  bool isBreak = false;

 private:
  void OnCreate() override;
  void OnEnable() override { _decidedBy = -1; }
  void OnFrame() override;
  void OnPhysicsStep() override;

  void Decide(engine::Vec2 finger);
  void UpdateForce();
  void LimitRotation();

  engine::Ref<engine::ConstantForce> _constantForce2D;
  engine::Ref<engine::Body> _rigidbody2D;
  engine::Ref<engine::Object> _centerOfMass;
  float _maxForce = 20;  // newtons
  float _maxSpeed = 10;  // units a second
  engine::Ref<SleighOnGround> _sleighOnGround;
  engine::Ref<SleighDrag> _sleighDrag;
  engine::Ref<SleighDirection> _sleighDirection;
  float _maxAngle = 60;  // degrees
  float _backwardTorqueForce = 1;
  engine::HoldingFinger _finger;
  int _decidedBy = -1;  // the finger whose side holds, or none
};
ENGINE_COMPONENT(SleighMovement);

// Carries the sleigh on a target joint while the finger that pressed it holds it; other fingers leave it alone.
class SleighDrag final : public engine::Component {
 public:
  static void Describe(engine::Type<SleighDrag>& type) {
    type.Field("_camera", &SleighDrag::_camera).Field("isDragging", &SleighDrag::isDragging, engine::ReadOnly);
  }

  bool IsDragging() const { return isDragging; }

  bool isDragging = false;

 private:
  void OnCreate() override {
    _sleighMovment = Get<SleighMovement>();
    _sleightOnGround = Get<SleighOnGround>();
    _rigidbody2D = Get<engine::Body>();
    _targetJoint = Owner().Add<engine::TargetJoint>();
    _targetJoint->autoTarget = false;
    _targetJoint->SetEnabled(false);
  }
  void OnStart() override {
    if (!_camera) _camera = engine::Camera::Main();
  }

  void OnPress() override {
    const engine::Touch* finger = engine::PressingTouch();
    if (isDragging || !finger || !_rigidbody2D || !_targetJoint) return;
    isDragging = true;
    _fingerId = finger->fingerId;
    if (_sleighMovment) {
      _sleighMovment->SetEnabled(false);
      _sleighMovment->Release();
    }
    _rigidbody2D->Halt();
    _rigidbody2D->SetAngle(std::fmod(_rigidbody2D->Angle(), 360.f));
    _targetJoint->target = _rigidbody2D->Position();
    _targetJoint->SetEnabled(true);
  }

  // Only its own finger lets it go: one that is lifted, or gone.
  void OnRelease() override {
    if (!isDragging || Finger()) return;
    isDragging = false;
    if (_rigidbody2D) {
      _rigidbody2D->SetAngularVelocity(0);
      _rigidbody2D->kind = engine::BodyKind::Dynamic;
    }
    if (_targetJoint) {
      _targetJoint->SetEnabled(false);
      _targetJoint->target = {0, 0};
    }
    if (_sleighMovment) _sleighMovment->SetEnabled(true);
  }

  void OnPhysicsStep() override {
    if (!isDragging || !_camera || !_rigidbody2D) return;
    const engine::Touch* finger = Finger();
    if (!finger) return;
    const engine::Vec2 point = _camera->ScreenToPlane(finger->position, _camera->nearClip);
    _targetJoint->target += (point - _targetJoint->target) * 0.1f;
    float angle = std::clamp(Signed(_rigidbody2D->Angle()), -90.f, 90.f);
    if (!(_sleightOnGround && _sleightOnGround->IsOnGround())) {
      _rigidbody2D->SetAngularVelocity(0);
      angle = engine::Lerp(angle, 0.f, engine::DeltaTime());
    }
    _rigidbody2D->SetAngle(angle);
  }

  const engine::Touch* Finger() const {
    const engine::Touch* finger = engine::FindTouch(_fingerId);
    return finger && !finger->IsLifted() ? finger : nullptr;
  }

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::TargetJoint> _targetJoint;
  engine::Ref<SleighMovement> _sleighMovment;
  engine::Ref<SleighOnGround> _sleightOnGround;
  engine::Ref<engine::Body> _rigidbody2D;
  int _fingerId = -1;
};
ENGINE_COMPONENT(SleighDrag);

void SleighMovement::OnCreate() {
  _constantForce2D = Get<engine::ConstantForce>();
  _rigidbody2D = Get<engine::Body>();
  _sleighOnGround = Get<SleighOnGround>();
  _sleighDrag = Get<SleighDrag>();
  _sleighDirection = Get<SleighDirection>();
  if (_centerOfMass && _rigidbody2D) _rigidbody2D->centerOfMass = engine::Vec2(_centerOfMass->LocalPosition());
}

// Every frame sees a finger's press and its lift, which a frame without a physics step would miss. A finger that takes
// the hold over, one already down included, decides anew.
void SleighMovement::OnFrame() {
  const engine::Touch* finger = _finger.Find();
  if (!finger) {
    if (std::exchange(_decidedBy, -1) >= 0) Release();
    return;
  }
  if (std::exchange(_decidedBy, finger->fingerId) != finger->fingerId) Decide(finger->position);
}

void SleighMovement::OnPhysicsStep() {
  if (!_rigidbody2D) return;
  UpdateForce();
  SleighDirection::canUpdateDirection = !isBreak;
  LimitRotation();
}

void SleighMovement::Decide(engine::Vec2 finger) {
  const float half = std::nearbyint(static_cast<float>(engine::ScreenWidth()) / 2);
  const bool forward = !_sleighDirection || _sleighDirection->Direction() == MovementDirrection::forward;
  isAccelerate = (finger.x > half && forward) || (finger.x < half && !forward);
  isBreak = !isAccelerate;
}

void SleighMovement::UpdateForce() {
  if (!_constantForce2D) return;
  const float dt = engine::DeltaTime();
  const float vx = std::abs(_rigidbody2D->Velocity().x);
  const float way = !_sleighDirection || _sleighDirection->Direction() == MovementDirrection::forward ? 1.f : -1.f;
  const float size = engine::Lerp(engine::Length(_constantForce2D->force), _maxForce, dt);
  if (isAccelerate) {
    _constantForce2D->force = {vx >= _maxSpeed ? 0 : way * size, 0};
  } else if (isBreak) {
    _constantForce2D->force = {vx < kStopped ? 0 : -way * size, 0};
  } else {
    _constantForce2D->force = engine::Lerp(_constantForce2D->force, engine::Vec2(0), dt);
  }
}

void SleighMovement::LimitRotation() {
  const float angle = Signed(_rigidbody2D->Angle());
  if (angle > _maxAngle) {
    _rigidbody2D->SetAngle(_maxAngle);
    _rigidbody2D->SetAngularVelocity(0);
    _rigidbody2D->AddAngularImpulse(-_backwardTorqueForce);
  } else if (angle < -_maxAngle) {
    _rigidbody2D->SetAngle(-_maxAngle);
    _rigidbody2D->SetAngularVelocity(0);
    _rigidbody2D->AddAngularImpulse(_backwardTorqueForce);
  }
  const bool onGround = _sleighOnGround && _sleighOnGround->IsOnGround();
  const bool dragged = _sleighDrag && _sleighDrag->IsDragging();
  if (!onGround && !dragged) {
    _rigidbody2D->SetAngle(engine::Lerp(Signed(_rigidbody2D->Angle()), 0.f, 2 * engine::DeltaTime()));
  }
}

// Keeps the main camera on the sleigh.
class SleighCamera final : public engine::Component {
 public:
  static void Describe(engine::Type<SleighCamera>& type) {
    type.Field("_mainCamera", &SleighCamera::_mainCamera).Field("_cameraOffset", &SleighCamera::_cameraOffset);
  }

 private:
  void OnStart() override {
    if (!_mainCamera) _mainCamera = engine::Camera::Main();
  }
  void OnLateFrame() override {
    if (_mainCamera) _mainCamera->Owner().SetPosition(Owner().Position() + _cameraOffset);
  }

  engine::Ref<engine::Camera> _mainCamera;
  engine::Vec3 _cameraOffset{0, 0, -10};
};
ENGINE_COMPONENT(SleighCamera);

}  // namespace SnowTrack

namespace Roadvale {

// The snowfall's emitter, high over the car wherever it goes.
class SnowFollow final : public engine::Component {
 public:
  static void Describe(engine::Type<SnowFollow>& type) { type.Field("targetFollow", &SnowFollow::targetFollow); }

  engine::Ref<engine::Object> targetFollow;  // the car, when the scene names nothing

 private:
  static constexpr float kHeight = 70;

  void OnFrame() override {
    if (!targetFollow) targetFollow = TrackCar::Car();
    if (targetFollow) Owner().SetPosition(engine::Vec3(targetFollow->Position().x, kHeight, 0));
  }
};
ENGINE_COMPONENT(SnowFollow);

}  // namespace Roadvale
