#include "planes/vehicle/plane_manual_mode_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/pointer/picking.h"
#include "planes/constants_planes.h"
#include "planes/hero/hero_planes.h"

namespace Kivo::Planes::Vehicles {
namespace {

using Controllers::HeroPlanes;
using engine::Gesture;
using engine::Gestures;

constexpr float kLongestTurningTap = 0.2f;  // seconds

bool IsPlane(const engine::Ref<engine::Object>& object) { return object && object->HasTag(ConstantsPlanes::player); }
bool IsSky(const engine::Ref<engine::Object>& object) {
  return object && object->HasTag(ConstantsPlanes::farRaycastPlane);
}
// The sky lies behind everything in it, so a finger that comes down on a star or a present on the way steers the plane
// there as well. What the finger came down on still has its tap or its drag.
bool IsOverSky(const Gesture& gesture) { return std::ranges::any_of(engine::PickAll(gesture.position), IsSky); }

bool RestsOnWristEdge(const Gesture& gesture) {
  const engine::Touch* touch = engine::FindTouch(gesture.fingerId);
  return touch && engine::IsOnWristEdge(touch->position);
}

}  // namespace

void PlaneManualModeController::Describe(engine::Type<PlaneManualModeController>& type) {
  type.Field("CanControl", &PlaneManualModeController::CanControl);
}

void PlaneManualModeController::OnEnable() {
  Gestures().touchStart.AddListener(this, &PlaneManualModeController::TouchBegan);
  Gestures().touchDown.AddListener(this, &PlaneManualModeController::TouchDown);
  Gestures().touchUp.AddListener(this, &PlaneManualModeController::TouchEnded);
  Gestures().tap.AddListener(this, &PlaneManualModeController::Tap);
}

void PlaneManualModeController::OnDisable() {
  for (auto* event : {&Gestures().touchStart, &Gestures().touchDown, &Gestures().touchUp, &Gestures().tap})
    event->RemoveListenersOf(this);
}

void PlaneManualModeController::OnAppPause(bool paused) {
  if (!paused && _currentGesture) TouchEnded(Gesture(*_currentGesture));
}

bool PlaneManualModeController::IsSteering(const Gesture& gesture) const {
  return CanControl && _currentGesture && _currentGesture->fingerId == gesture.fingerId;
}

void PlaneManualModeController::TakeOver() {
  if (_planeBehaviour->Mode() == PlaneMode::Autopilot) _planeBehaviour->SetMode(PlaneMode::Manual);
}

void PlaneManualModeController::TouchBegan(const Gesture& gesture) {
  // A finger that lifted unheard, in the take-off or in a device, must not keep the others out.
  if (_currentGesture &&
      (_currentGesture->fingerId == gesture.fingerId || !engine::FindTouch(_currentGesture->fingerId)))
    _currentGesture.reset();
  const bool steers = gesture.picked && (IsPlane(gesture.picked) || IsOverSky(gesture));
  // Nor does a wrist resting on the bottom edge keep out a finger that comes down above it to steer.
  if (_currentGesture && steers && RestsOnWristEdge(*_currentGesture) && !engine::IsOnWristEdge(gesture.position))
    _currentGesture.reset();
  if (_currentGesture || !steers) return;

  _currentGesture = gesture;
  _manualModeTime = 0;
  _targetPosition = engine::ScreenToWorld(gesture.position, Owner().Position().z);
  _isTouchOnPlane = IsPlane(gesture.picked);
  if (HeroPlanes::instance) HeroPlanes::instance->StartHoldCycle();
  TakeOver();
}

void PlaneManualModeController::TouchDown(const Gesture& gesture) {
  if (!IsSteering(gesture)) return;
  TakeOver();
  _manualModeTime += engine::DeltaTime();
  _targetPosition = engine::ScreenToWorld(gesture.position, Owner().Position().z);
  _isTouchOnPlane = _isTouchOnPlane && IsPlane(gesture.CurrentlyPicked());
  _planeBehaviour->SetDirectionTarget(_isTouchOnPlane ? engine::Vec3(engine::Sign(_planeBehaviour->Direction().x), 0, 0)
                                                      : engine::Normalized(_targetPosition - Owner().Position()));
}

void PlaneManualModeController::TouchEnded(const Gesture& gesture) {
  if (!IsSteering(gesture)) return;
  _currentGesture.reset();
  if (HeroPlanes::instance) HeroPlanes::instance->ExitHoldCycle();

  const bool isBehind = (_targetPosition.x - Owner().Position().x) * _planeBehaviour->Forward().x < 0;
  // Only a tap on open sky turns the plane round: one on a thing behind it was meant for the thing.
  if (_manualModeTime < kLongestTurningTap && isBehind && IsSky(gesture.picked)) {
    _planeBehaviour->SetMode(PlaneMode::Turn);
    ObjectAndHeroReaction::PlayingHeroAnimation::InvokeHeroAnimationReaction(
        ObjectAndHeroReaction::HeroAnimationType::Turn);
  } else if (_planeBehaviour->Mode() == PlaneMode::Manual) {
    _planeBehaviour->SetMode(PlaneMode::Autopilot);
  }
}

void PlaneManualModeController::Tap(const Gesture&) {
  if (HeroPlanes::instance) HeroPlanes::instance->PlayTapAnimation();
}

ENGINE_COMPONENT(PlaneManualModeController);

}  // namespace Kivo::Planes::Vehicles
