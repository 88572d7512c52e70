/*
 * Moves the fishing hook by finger, by a tap or by a tween, and turns it to hang along its line as
 * it goes. A finger drags it inside a rectangle and letting go sends it home, while
 * TryCatchObjectAtPosition flies it out and back by itself. Once something is caught, that thing
 * takes over and drives the hook through ResetPosition and DropObject. Each of these tweens kills
 * the one before it, so the hook never follows two at once. _hasCaught and _canCatch tell whether
 * the hook is free, and the listeners at the end of a move put them back.
 */
#include "boats/constants_boat.h"
#include "boats/islands/games/fishing/fishing.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/render/camera/camera.h"

namespace Kivo::Boats::MiniGames::Fishing {

using engine::Vec2;
using engine::Vec3;

void Boundary::Describe(engine::Type<Boundary>& type) {
  type.Field("minXY", &Boundary::minXY).Field("maxXY", &Boundary::maxXY);
}

void FishingDraggableHook::Describe(engine::Type<FishingDraggableHook>& type) {
  type.Field("hookTrigger", &FishingDraggableHook::hookTrigger, engine::Required)
      .Field("rigid", &FishingDraggableHook::rigid, engine::Required)
      .Field("_rodBasePoint", &FishingDraggableHook::_rodBasePoint, engine::Required)
      .Field("_hookBasePoint", &FishingDraggableHook::_hookBasePoint, engine::Required)
      .Field("_hookRotationSpeed", &FishingDraggableHook::_hookRotationSpeed)
      .Field("_maxMoveDuration", &FishingDraggableHook::_maxMoveDuration)
      .Field("_defaultResetDuration", &FishingDraggableHook::_defaultResetDuration)
      .Field("_boundary", &FishingDraggableHook::_boundary)
      .Field("_dropWaypointsOffset", &FishingDraggableHook::_dropWaypointsOffset)
      .Field("_source", &FishingDraggableHook::_source)
      .Field("sound", &FishingDraggableHook::sound)
      .Field("HasCaught", &FishingDraggableHook::_hasCaught, engine::ReadOnly)
      .Field("CanCatch", &FishingDraggableHook::_canCatch, engine::ReadOnly)
      .Field("_touchBegan", &FishingDraggableHook::_touchBegan, engine::ReadOnly);
}
ENGINE_COMPONENT(FishingDraggableHook);

void FishingDraggableHook::OnCreate() {
  // The rectangle's diagonal. GetMoveTime divides by it, so the two corners must differ. Moving
  // the rectangle later does not change its length.
  _dragAreaMaxLength = engine::Distance(_boundary.minXY, _boundary.maxXY);
  _initialBoundary = _boundary;
  const engine::Object& hook = Owner();
  _initialLocalPosition = Vec2(hook.LocalPosition());
  _initialRotation = hook.LocalEuler();
  _initialScale = hook.LocalScale();
  // Without offsets the path is two points at the starting place, so a drop still has a path to
  // run and an end to report.
  if (_dropWaypointsOffset.empty()) _dropWaypointsOffset.assign(2, Vec3(0));
  for (const Vec3& offset : _dropWaypointsOffset) {
    // Offsets are added to the hook's local start: from (2, 1) an offset of (0.5, 1) gives (2.5,
    // 2, 0). DropObject follows these points in local space too.
    _dropWaypoints.emplace_back(_initialLocalPosition.x + offset.x, _initialLocalPosition.y + offset.y, 0);
  }
}

void FishingDraggableHook::OnEnable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(this, 13, false);
}

void FishingDraggableHook::OnDisable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
  KillTweens();
}

// Both are killed, because a move home may follow a flight or a drop, and the other way round.
void FishingDraggableHook::KillTweens() {
  _resetFishingHookTween.Kill();
  _moveFishingHookTween.Kill();
}

// Moves the rectangle from the rod's space to the world's. Corners (-3, -4) and (3, 0) with the
// rod at (10, 2) become (7, -2) and (13, 2). A second call without a reset would add the rod's
// place again.
void FishingDraggableHook::SetDragBoundaries() {
  const Vec2 base = _rodBasePoint->Position2D();
  _boundary.minXY += base;
  _boundary.maxXY += base;
}

void FishingDraggableHook::ResetDragBoundaries() { _boundary = _initialBoundary; }

// Back to the state before any game. The tweens die first, or they would move the hook away from
// the pose set below.
void FishingDraggableHook::ResetObject() {
  KillTweens();
  ResetRigidbody(true);
  if (_source) _source->Stop();
  _touchBegan = false;
  _touchId = -1;
  _hasCaught = false;
  _canCatch = true;
  hookTrigger->SetEnabled(false);
  engine::Object& hook = Owner();
  hook.SetLocalPosition(Vec3(_initialLocalPosition, 0));
  hook.SetLocalEuler(_initialRotation);
  hook.SetLocalScale(_initialScale);
  ResetDragBoundaries();
}

// Makes the hook ready for the next catch and leaves its place and tweens alone. The caught thing
// calls it when it is done with the hook.
void FishingDraggableHook::ResetHook() {
  hookTrigger->SetEnabled(false);
  _hasCaught = false;
  _canCatch = true;
}

// A kinematic body ignores gravity and forces, so a tween or a finger has the hook to itself; a
// dynamic one answers to physics.
void FishingDraggableHook::ResetRigidbody(bool isKinematic) {
  rigid->kind = isKinematic ? engine::BodyKind::Kinematic : engine::BodyKind::Dynamic;
  rigid->Halt();
}

void FishingDraggableHook::StopMovement() { KillTweens(); }

// Flies to a point on the screen and home again, taking equally long each way. The trigger is on
// for the whole trip, so a thing can be caught going out or coming back, and CatchObject then
// stops the flight.
void FishingDraggableHook::TryCatchObjectAtPosition(Vec2 screenPoint) {
  hookTrigger->SetEnabled(true);
  _canCatch = false;
  const Vec3 target = engine::ScreenToWorld(screenPoint);
  const float duration = GetMoveTime(target);
  MoveByClick(target, duration, engine::Listener<>(this, [this, duration] {
                ResetPosition(duration, engine::Ease::InOutSine, engine::Listener<>(this, [this] {
                                hookTrigger->SetEnabled(false);
                                _canCatch = true;
                              }));
              }));
}

// Time grows with the distance from the rod, not from the hook. With a diagonal of 10 and
// _maxMoveDuration of 1.5, a point 4 away takes 4 * 1.5 / 10 = 0.6 seconds. The target is not
// clamped, so one farther than the diagonal takes longer than _maxMoveDuration.
float FishingDraggableHook::GetMoveTime(Vec3 target) const {
  const float distance = engine::Distance(_rodBasePoint->Position2D(), Vec2(target));
  return distance * _maxMoveDuration / _dragAreaMaxLength;
}

void FishingDraggableHook::MoveByClick(Vec3 target, float duration, engine::Listener<> onComplete) {
  ResetRigidbody(true);
  rigid->kind = engine::BodyKind::Dynamic;
  KillTweens();
  // The hook keeps its own depth, as the target comes from the flat screen.
  _moveFishingHookTween = engine::tween::Move(Owner(), Vec3(Vec2(target), Owner().Position().z), duration)
                              .SetEase(engine::Ease::OutCubic)
                              .SetUpdateLoop(engine::UpdateLoop::PhysicsStep)
                              .OnUpdate(this, &FishingDraggableHook::RotateHookTowardsDirection)
                              .OnComplete(std::move(onComplete));
}

void FishingDraggableHook::ResetPosition(float duration, engine::Ease ease, engine::Listener<> onComplete) {
  KillTweens();
  if (_source) _source->Play();
  _resetFishingHookTween = engine::tween::LocalMove(Owner(), Vec3(_initialLocalPosition, 0), duration)
                               .SetEase(ease)
                               .SetUpdateLoop(engine::UpdateLoop::PhysicsStep)
                               .OnUpdate(this, &FishingDraggableHook::RotateHookTowardsDirection)
                               .OnComplete(this, [this, onComplete = std::move(onComplete)] {
                                 // Silenced before onComplete, which may start another move with a
                                 // sound of its own.
                                 if (_source) _source->Stop();
                                 onComplete();
                               });
}

// Follows the waypoints from OnCreate. The caller's listener runs at the end of the path, with the
// hook still there.
void FishingDraggableHook::DropObject(float duration, engine::Listener<> onComplete) {
  KillTweens();
  engine::PathOptions path;
  path.resolution = 5;
  _moveFishingHookTween = engine::tween::LocalPath(Owner(), _dropWaypoints, duration, path)
                              .SetEase(engine::Ease::InSine)
                              .SetUpdateLoop(engine::UpdateLoop::PhysicsStep)
                              .OnUpdate(this, &FishingDraggableHook::RotateHookTowardsDirection)
                              .OnComplete(std::move(onComplete));
}

// The hook swings round to hang along its line.
void FishingDraggableHook::RotateHookTowardsDirection() {
  _hookMovementDirection = _hookBasePoint->Position2D() - _rodBasePoint->Position2D();
  // With no length there is no angle, so the hook keeps its rotation.
  if (engine::Length(_hookMovementDirection) < 1e-4f) return;
  // Measured from straight down: a hook right below the rod stands at -90 and gets 0, and one at
  // -45 is inclined by 45 degrees.
  _inclinationAngle = engine::DeltaAngle(-90, engine::AngleOf(_hookMovementDirection));
  engine::Object& hook = Owner();
  // At a speed of 10 a step of 0.02 seconds turns the hook a fifth of the way. A step of 0.5 would
  // give 5, so it is cut to 1 and the hook does not swing past its line.
  const float share = std::min(engine::DeltaTime() * _hookRotationSpeed, 1.f);
  hook.SetLocalRotation(engine::Slerp(hook.LocalRotation(), engine::FromAngle(_inclinationAngle), share));
}

void FishingDraggableHook::PlayCatchSound() {
  if (sound) sound->PlaySound();
}

// One finger at a time: a second is refused until the first has ended.
bool FishingDraggableHook::TouchBegan(Vec2, int fingerId) {
  if (_touchBegan) return false;
  _touchBegan = true;
  _touchId = fingerId;
  hookTrigger->SetEnabled(true);
  return true;
}

void FishingDraggableHook::TouchMoved(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  if (_hasCaught || !_canCatch) EndTouch();
  MoveByDrag(engine::ScreenToWorld(position));
}

void FishingDraggableHook::TouchEnded(Vec2, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  EndTouch();
}

void FishingDraggableHook::OnAppPause(bool paused) {
  // The end of a touch can get lost while the app is paused, so a finger still noted on return is
  // let go here.
  if (!paused && _touchBegan) EndTouch();
}

void FishingDraggableHook::EndTouch() {
  _touchBegan = false;
  _touchId = -1;
  // The caught thing is moving the hook now, and a move home from here would kill its tween.
  if (_hasCaught) return;
  rigid->kind = engine::BodyKind::Dynamic;
  // The trigger stays on until the hook is home, so a thing met on the way can still be caught.
  ResetPosition(_defaultResetDuration, engine::Ease::InOutSine, engine::Listener<>(this, [this] {
                  hookTrigger->SetEnabled(false);
                  _canCatch = true;
                }));
}

void FishingDraggableHook::MoveByDrag(Vec3 point) {
  ResetRigidbody(true);
  const Vec2 clamped = glm::clamp(Vec2(point), _boundary.minXY, _boundary.maxXY);
  engine::Object& hook = Owner();
  const Vec3 at = hook.Position();
  // Covers an eighth of the remaining way per call, so the hook trails the finger: 8 units away it
  // moves 1, then 7/8. The clamp above needs minXY below maxXY.
  hook.SetPosition(at + 0.125f * (Vec3(clamped, at.z) - at));
  RotateHookTowardsDirection();
}

void FishingDraggableHook::OnTriggerEnter(engine::Collider& other) {
  if (other.Owner().Name() == ConstantsBoat::backWater && sound) sound->PlayRandomSound();
}

}  // namespace Kivo::Boats::MiniGames::Fishing
