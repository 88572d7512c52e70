#include "boats/boat/boat_float.h"

#include <utility>

#include "boats/boat/boat_drag.h"
#include "boats/boat/boat_part.h"
#include "boats/boats_signals.h"
#include "boats/islands/island.h"
#include "engine/input/input.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "services/extended_methods.h"

namespace Game::Games::Boats {
namespace {

using engine::Vec2;
using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::TramplineForcedVehicleSignal;

constexpr int kTouchPriority = 1;
constexpr float kFullForceDistance = 5;  // from the boat to the finger
constexpr float kBrakeFactor = 0.1f;
constexpr float kUnderWaySpeed = 1;

// While an island is open its boat lies tied at the pier under a camera that stands still: the sea sails it again
// only once the island closes, so a finger resting on the water beside a game never takes the boat off the screen.
engine::Ref<BoatDrag> FreeBoat() {
  if (Island::opened) return nullptr;
  return BoatDrag::instance && BoatDrag::instance->IsFree() ? BoatDrag::instance : nullptr;
}

bool CanMakeWay(const BoatDrag& boat) {
  const auto motor = boat.hasMotor ? boat.Get<IBoatEngine>() : nullptr;
  return !motor || motor->HasStarted();
}

}  // namespace

void BoatFloat::Describe(engine::Type<BoatFloat>& type) {
  type.Field("water", &BoatFloat::water, engine::Required)
      .Field("forceFactor", &BoatFloat::forceFactor)
      .Field("maxVelocity", &BoatFloat::maxVelocity)
      .Field("accDuration", &BoatFloat::accDuration)
      .Field("_stoppingOnClickEnableDelay", &BoatFloat::_stoppingOnClickEnableDelay)
      .Property("Floating", &BoatFloat::Floating);
}
ENGINE_COMPONENT(BoatFloat);

void BoatFloat::OnEnable() {
  TouchTargetDispatcher::Instance->AddTargetedDelegate(this, kTouchPriority, false);
  Signals::Get<TramplineForcedVehicleSignal>().AddListener(this, &BoatFloat::EnableStoppingOnClickWithDelay);
}

void BoatFloat::OnDisable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
  Signals::Get<TramplineForcedVehicleSignal>().RemoveListener(this, &BoatFloat::EnableStoppingOnClickWithDelay);
  _enableStoppingTween.Kill();
}

void BoatFloat::EnableStoppingOnClickWithDelay() {
  _enableStoppingTween.Kill();
  _enableStoppingTween = engine::tween::After(this, _stoppingOnClickEnableDelay, [] {}).IgnoreTimeScale();
}

bool BoatFloat::TouchBegan(Vec2 position, int fingerId) {
  // A finger that plays an island's game is no sailing finger, not even once the island has closed under it.
  if (Island::opened) return false;
  if (_floating || _waitingFingerId >= 0) {
    // The sea keeps the finger that sails it, unless that one is a wrist resting on the bottom edge: a finger that
    // comes down above it takes the boat over, where the boat waited for the wrist to lift.
    if (!engine::IsOnWristEdge(_finger) || engine::IsOnWristEdge(position)) return false;
    (_floating ? _fingerId : _waitingFingerId) = fingerId;
    _finger = position;
    return true;
  }
  if (const auto boat = FreeBoat()) {
    StartFloating(*boat, fingerId, position);
    return true;
  }
  // A child who puts a finger on the sea before the boat may sail, or before it is even out of its boathouse, keeps
  // it there: it sails once it may.
  if (BoatDrag::instance && BoatDrag::instance->isDraging) return false;
  _waitingFingerId = fingerId;
  _finger = position;
  return true;
}

void BoatFloat::StartFloating(BoatDrag& boat, int fingerId, Vec2 position) {
  _floating = true;
  _fingerId = fingerId;
  _finger = position;
  _beganTime = engine::Time();
  force = 0;
  boat.rigid->freezeRotation = true;
}

void BoatFloat::TouchMoved(Vec2 position, int fingerId) {
  if (fingerId == _fingerId || fingerId == _waitingFingerId) _finger = position;
}

void BoatFloat::TouchEnded(Vec2, int fingerId) {
  if (fingerId == _waitingFingerId) {
    _waitingFingerId = -1;
    return;
  }
  if (fingerId != _fingerId) return;  // a wrist that gave the boat up
  _floating = false;
  _fingerId = -1;
  Stay();
  if (const auto boat = BoatDrag::instance; boat && !boat->isDraging) boat->rigid->freezeRotation = false;
}

void BoatFloat::TouchClick(Vec2, int) {
  const auto boat = FreeBoat();
  if (!boat || _enableStoppingTween.IsAlive()) return;
  ExtendedMethods::SetVelocityX(*boat->rigid, boat->rigid->Velocity().x * kBrakeFactor);
}

void BoatFloat::Stay() {
  accelerate = breaks = false;
  _touchLeftOrRight = 0;
}

void BoatFloat::OnPhysicsStep() {
  const auto boat = FreeBoat();
  if (!boat) return;
  if (_waitingFingerId >= 0 && !_floating) StartFloating(*boat, std::exchange(_waitingFingerId, -1), _finger);
  engine::Body& body = *boat->rigid;
  const Vec2 velocity = body.Velocity();

  if (_floating) {
    // At every step, since a finger that rests sends no moves while the boat and the camera go on.
    if (CanMakeWay(*boat)) CalcForce(*boat);
    if (body.kind != engine::BodyKind::Kinematic && std::abs(velocity.x) < maxVelocity) {
      const float ramp = engine::Clamp01((engine::Time() - _beganTime) / accDuration);
      body.AddForce({force * forceFactor * ramp, velocity.y});
    }
  }
  if (boat->hasMotor) FollowThrottle(velocity.x);
}

void BoatFloat::CalcForce(const BoatDrag& boat) {
  const float ahead = engine::ScreenToWorld(_finger).x - boat.Owner().Position().x;
  force = engine::Clamp(ahead / kFullForceDistance, -1, 1);
  if (!boat.hasMotor) return;
  currentTouchPosition = std::abs(force);
  _touchLeftOrRight = engine::Sign(force);
}

void BoatFloat::FollowThrottle(float speed) {
  if (std::abs(speed) > kUnderWaySpeed) _movingDirection = engine::Sign(speed);
  if (_touchLeftOrRight == 0) return;
  accelerate = _touchLeftOrRight == _movingDirection;
  breaks = !accelerate;
}

}  // namespace Game::Games::Boats
