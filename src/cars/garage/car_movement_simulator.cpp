/*
 * Makes a car look as if it drives while it stays in its place. Department signals start and stop
 * a steady torque with spinning wheels, while Torque, AddUpForce, DriveTrack and RotateWheels each
 * apply a single push or step per call. OnFrame then keeps the car within bounds by limiting its
 * tilt and holding its x, but does nothing until Initialize has run. The same component serves a
 * full car and a mere picture of one, so the body, the constant force and the belt may each be
 * absent and are checked before use.
 */
#include "cars/garage/car_movement_simulator.h"

#include "cars/car/car_wheel.h"
#include "cars/caterpillar/move_track.h"
#include "engine/physics/body.h"
#include "engine/physics/forces.h"
#include "engine/physics/joints.h"
#include "engine/render/material.h"
#include "framework/signals/game_signals.h"
#include "framework/transition/scene_transition.h"
#include "vehicles/garage/garage_animations.h"

namespace Roadvale {
namespace {

using Kivo::Common::Painting::GarageAnimation;
using Kivo::Utils::Messaging::DepartmentMovementSignal;
using Kivo::Utils::Messaging::DepartmentMovementWaitSignal;
using Kivo::Utils::Messaging::Signals;

constexpr float kMaxTilt = 0.15f;  // of the rotation's quaternion z: about 17 degrees
constexpr float kMaxScrollTorque = 4000;
constexpr float kSlideSpin = 780;  // degrees a second: a wheel rolling along the belt as the garage slides

}  // namespace

void CarMovementSimulator::Describe(engine::Type<CarMovementSimulator>& type) {
  type.Field("garageForwardTorque", &CarMovementSimulator::garageForwardTorque)
      .Field("garageBackTorque", &CarMovementSimulator::garageBackTorque)
      .Field("upLimit", &CarMovementSimulator::upLimit)
      .Field("forwardTorque", &CarMovementSimulator::forwardTorque)
      .Field("backTorque", &CarMovementSimulator::backTorque)
      .Field("_initialized", &CarMovementSimulator::_initialized, engine::ReadOnly)
      .Field("curTextureOffset", &CarMovementSimulator::curTextureOffset, engine::ReadOnly)
      .Action("Initialize", &CarMovementSimulator::Initialize)
      .Action("SimulateSelection", &CarMovementSimulator::SimulateSelection)
      .Action("StopConstantTorque", &CarMovementSimulator::StopConstantTorque);
}

void CarMovementSimulator::OnCreate() {
  currentCarWheel = Get<CarWheel>();
  _carRigidbody2D = Get<engine::Body>();
  _track = Get<Track::MoveTrack>();
  if (_track && _track->Material()) curTextureOffset = _track->Material()->textureOffset;
  _constantForce2D = Get<engine::ConstantForce>();
  // The force is added only where there is a body for it to act on; a picture goes without and
  // just has its wheels turned.
  if (!_constantForce2D && _carRigidbody2D) _constantForce2D = Owner().Add<engine::ConstantForce>();
  if (!currentCarWheel) {
    // A car's picture, in the selection list: its wheels are the children so named.
    for (const engine::Ref<engine::Object>& part : Owner().Children()) {
      if (part->Name().ends_with("Wheel")) _wheels.push_back(part);
    }
  } else {
    if (_carRigidbody2D && currentCarWheel->centerOfMass) {
      _carRigidbody2D->centerOfMass = engine::Vec2(currentCarWheel->centerOfMass->LocalPosition());
    }
    for (const engine::Ref<engine::WheelJoint>& joint : currentCarWheel->wheels) {
      if (joint && joint->connectedBody) _wheels.push_back(joint->connectedBody->Owner());
    }
  }
  // OnFrame holds the car to this x, and AddUpForce measures its limit from this y.
  _startLocalPosition = engine::Vec2(Owner().LocalPosition());
}

void CarMovementSimulator::OnEnable() {
  Signals::Get<DepartmentMovementSignal>().AddListener(
      this, [this](GarageAnimation animation) { TorqueConstant(animation); });
  Signals::Get<DepartmentMovementWaitSignal>().AddListener(this, &CarMovementSimulator::StopConstantTorque);
}

void CarMovementSimulator::OnDisable() {
  // One of the listeners is a lambda, which cannot be named again for removal, so everything
  // registered for this object is removed.
  Signals::Get<DepartmentMovementSignal>().RemoveListenersOf(this);
  Signals::Get<DepartmentMovementWaitSignal>().RemoveListenersOf(this);
}

void CarMovementSimulator::Initialize() {
  // Scenes with "OutDoor" in their name keep the torques set on the component; elsewhere the
  // garage pair overwrites them.
  if (SceneTransition::CurrentSceneName().find("OutDoor") == std::string::npos) {
    forwardTorque = garageForwardTorque;
    backTorque = garageBackTorque;
  }
  _initialized = true;
}

void CarMovementSimulator::TorqueConstant(GarageAnimation animation) {
  // Any animation other than Next counts as a slide back.
  TorqueConstant(animation == GarageAnimation::Next ? CarSimulationDirection::Front : CarSimulationDirection::Back);
}

void CarMovementSimulator::TorqueConstant(CarSimulationDirection direction) {
  currentTorque = static_cast<float>(direction == CarSimulationDirection::Front ? forwardTorque : backTorque);
  if (_constantForce2D) _constantForce2D->torque = currentTorque;
  // Only noted here: OnFrame does the spinning, so before Initialize the torque already acts but
  // the wheels are not yet driven.
  _slideSpin = direction == CarSimulationDirection::Front ? -kSlideSpin : kSlideSpin;  // clockwise rolls right
}

void CarMovementSimulator::StopConstantTorque() {
  // The wheels are halted only if a slide was turning them, so a stop that comes twice does not
  // touch wheels moved by something else. This comes before the body check because a picture has
  // wheels but may have no body.
  if (std::exchange(_slideSpin, 0) != 0) SpinWheels(0);
  if (!_carRigidbody2D) return;
  currentTorque = 0;
  if (_constantForce2D) _constantForce2D->torque = 0;
}

void CarMovementSimulator::OnFrame() {
  if (!_initialized) return;
  // Repeated every frame, since a picture's wheel turns only by one frame's share at a time.
  if (_slideSpin != 0) SpinWheels(_slideSpin);
  engine::Quat rotation = Owner().LocalRotation();
  if (std::abs(rotation.z) > kMaxTilt) {
    rotation.z = std::clamp(rotation.z, -kMaxTilt, kMaxTilt);
    // Changing z alone leaves the quaternion off unit length, so it is normalized, which raises z
    // a little again. For a turn about z alone, 0.3 is cut to 0.15 and comes out near 0.155; the
    // next frame trims it further.
    Owner().SetLocalRotation(glm::normalize(rotation));
  }
  engine::Vec3 position = Owner().LocalPosition();
  // Torque on the wheels would carry the car sideways; only x is put back, so it can still bounce
  // in y.
  if (position.x != _startLocalPosition.x) Owner().SetLocalPosition({_startLocalPosition.x, position.y, position.z});
}

// A car rocks by the sign of the velocity alone.
void CarMovementSimulator::Torque(CarSimulationDirection, float velocity) {
  if (!_carRigidbody2D) return;
  const float clamped = std::clamp(velocity, -kMaxScrollTorque, kMaxScrollTorque);
  // Dividing by the mass makes a heavy car rock less: a velocity of 5000 is cut to 4000, and with
  // a mass of 2 the torque is 4000 / 2.4, about 1667.
  _carRigidbody2D->AddTorque(clamped / (_carRigidbody2D->mass * 1.2f));
}

void CarMovementSimulator::AddUpForce(float value) {
  // The limit stops further pushes, not the car's motion. Starting at y = 1 with an upLimit of
  // 0.5, no force is added from 1.5 upwards, though the car may still drift higher.
  if (!_carRigidbody2D || Owner().LocalPosition().y >= _startLocalPosition.y + upLimit) return;
  _carRigidbody2D->AddForce({0, value});
}

// A wheel on a body spins against the floor; a picture's is turned.
void CarMovementSimulator::SpinWheels(float degreesPerSecond) {
  for (const engine::Ref<engine::Object>& wheel : _wheels) {
    if (!wheel) continue;
    if (const auto body = wheel->Get<engine::Body>()) {
      body->SetAngularVelocity(degreesPerSecond);
    } else {
      // A speed must be scaled by the frame's time here: 780 degrees a second at 60 frames a
      // second is 13 degrees a frame.
      wheel->Turn(degreesPerSecond * engine::DeltaTime());
    }
  }
}

void CarMovementSimulator::DriveTrack(CarSimulationDirection direction, float velocity) {
  if (!_track || !_track->Material()) return;
  // The sign of the velocity is dropped and the direction alone decides, unlike in Torque: -0.02
  // with Back moves the texture by -0.06.
  const float step = std::abs(3 * velocity);
  curTextureOffset.x += direction == CarSimulationDirection::Front ? step : -step;
  _track->Material()->textureOffset = curTextureOffset;
}

void CarMovementSimulator::RotateWheels(float angularSpeed) {
  for (const engine::Ref<engine::Object>& wheel : _wheels) {
    // Not scaled by the frame's time, so the turn is per call and its sign is the caller's: 0.05
    // turns each wheel by 5 degrees.
    if (wheel) wheel->Turn(angularSpeed * 100);
  }
}

ENGINE_COMPONENT(CarMovementSimulator);

}  // namespace Roadvale
