/*
 * Implements the parts of the jelly monster, which watch, stretch towards, swallow, hold and spit
 * out a plane. Triggers, taps and finished tweens make a part send an action, and the mediator
 * then enables or notifies the parts concerned. Enabling matters as much as notifying, since
 * several parts reset their state in OnEnable. A plane goes into Slave mode when it is caught and
 * leaves it in ReleasePlane, and the sorting layers changed for the hold are put back there too.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting.h"
#include "engine/ui/pointer/gestures.h"
#include "planes/constants_planes.h"
#include "planes/hero/eyes_staring.h"
#include "planes/hero/hero_planes.h"
#include "planes/world/jelly/jelly_monster.h"

namespace Kivo::Planes::JellyMonster {

using engine::Ref;
using engine::Vec3;
using Vehicles::PlaneMode;

namespace {

Ref<Vehicles::PlaneHitTrigger> HitTriggerOf(engine::Collider& other) { return other.Get<Vehicles::PlaneHitTrigger>(); }

// The front layer if the project has one that sorts apart from the first, else the layer over the vehicle.
engine::SortingLayer FrontLayer() {
  const engine::SortingLayer front = engine::SortingLayer::Named(ConstantsPlanes::layerForegroundObjects);
  return front.rank != 0 ? front : engine::SortingLayer::Named(ConstantsPlanes::layerOverVehicle);
}

// Climbs from the object through its parents, so the root counts as being within itself.
bool IsWithin(const engine::Object& object, const engine::Object& root) {
  for (const engine::Object* each = &object; each; each = each->Parent().Get())
    if (each == &root) return true;
  return false;
}

void MoveTo(const Ref<engine::SortingGroup>& group, engine::SortingLayer layer) {
  if (group) group->sortingLayer = layer;
}

}  // namespace

// ---- Sight --------------------------------------------------------------------------------------------------------

void JellyMonsterBodySurveillance::Describe(engine::Type<JellyMonsterBodySurveillance>& type) {
  type.Field("_maxAngle", &JellyMonsterBodySurveillance::_maxAngle)
      .Field("_minAngle", &JellyMonsterBodySurveillance::_minAngle)
      .Field("_longDuration", &JellyMonsterBodySurveillance::_longDuration)
      .Field("_timeToSmoothRotation", &JellyMonsterBodySurveillance::_timeToSmoothRotation)
      .Field("_jellyRotation", &JellyMonsterBodySurveillance::_jellyRotation, engine::Required)
      .Field("_shortDuration", &JellyMonsterBodySurveillance::_shortDuration)
      .Field("_degreeOffset", &JellyMonsterBodySurveillance::_degreeOffset)
      .Field("_jelleMonsterEyesStaring", &JellyMonsterBodySurveillance::_jelleMonsterEyesStaring);
}
ENGINE_COMPONENT(JellyMonsterBodySurveillance);

void JellyMonsterBodySurveillance::OnCreate() {
  _collider = Get<engine::Collider>();
  if (!_jelleMonsterEyesStaring) _jelleMonsterEyesStaring = Owner().GetInChildren<::Common::EyesStaring::EyesStaring>();
}

void JellyMonsterBodySurveillance::OnEnable() {
  if (_collider) _collider->SetEnabled(true);
}

void JellyMonsterBodySurveillance::OnDisable() {
  if (_jelleMonsterEyesStaring) _jelleMonsterEyesStaring->SetEnabled(false);
  if (_collider) _collider->SetEnabled(false);
}

void JellyMonsterBodySurveillance::Notify() {
  StopWatch();
  EyesToCentre();
}

void JellyMonsterBodySurveillance::EyesToCentre() const {
  if (_jelleMonsterEyesStaring) _jelleMonsterEyesStaring->SetDeadpanLook();
}

void JellyMonsterBodySurveillance::OnTriggerEnter(engine::Collider& other) {
  if (!other.HasTag(ConstantsPlanes::player)) return;
  if (_jelleMonsterEyesStaring) _jelleMonsterEyesStaring->SetEnabled(true);
  // Lets the first sighting start a turn even when the plane comes in from the side.
  _canRotate = true;
  Send(JellyMonsterAction::In_Sight);
}

void JellyMonsterBodySurveillance::OnTriggerStay(engine::Collider& other) {
  // The enabled test keeps a contact from turning the body after the hold has switched this part
  // off.
  if (!other.HasTag(ConstantsPlanes::player) || !IsEnabled()) return;
  if (const auto& hero = Controllers::HeroPlanes::instance; hero && hero->heroFocusPoint) Watch(*hero->heroFocusPoint);
}

void JellyMonsterBodySurveillance::OnTriggerExit(engine::Collider& other) {
  if (other.HasTag(ConstantsPlanes::player)) StopWatch();
}

// The four tests sort the target's angle, offset included, into sectors. Take an offset of -90
// with limits of -30 and 30: straight up is 0, the upper sector runs from -30 to 30, the right
// side lies between -150 and -30, and the left side is above 30 up to 90 or from -270 to below
// -210. The left side needs two ranges because atan2 jumps from 180 to -180 there.
bool JellyMonsterBodySurveillance::IsTargetOutsideTheSegmentInTheLeftSide(float a) const {
  return (a <= 90 && a > _maxAngle) || (a >= -270 && a < -180 - _maxAngle);
}
// With the same limits this covers -210 to -150, leaving out -180 itself.
bool JellyMonsterBodySurveillance::IsTargetInLowerSegment(float a) const {
  return (a > -180 && a <= -180 - _minAngle) || (a < -180 && a >= -180 - _maxAngle);
}
bool JellyMonsterBodySurveillance::IsTargetOutsideTheSegmentInTheRightSide(float a) const {
  return -180 - _minAngle < a && a < _minAngle;
}
bool JellyMonsterBodySurveillance::IsTargetInUpperSegment(float a) const { return _minAngle <= a && a <= _maxAngle; }

// Above or below, the body follows the target with a short turn renewed at each contact. At the
// sides it makes one long turn to the nearer limit, and _canRotate then stays false so that later
// contacts do not restart that turn. Passing through the upper or lower sector allows the next
// one.
void JellyMonsterBodySurveillance::Watch(const engine::Object& target) {
  const Vec3 pivot = _jellyRotation->Position();
  const Vec3 at = target.Position();
  const float a = engine::Degrees(std::atan2(at.y - pivot.y, at.x - pivot.x)) + _degreeOffset;
  if (_canRotate && IsTargetOutsideTheSegmentInTheLeftSide(a)) {
    SetRotation(_maxAngle, _longDuration);
    _canRotate = false;
  } else if (IsTargetInLowerSegment(a)) {
    // The body leans to the side the plane is on, although the plane is below: an angle of -170
    // gives -10, and -200 gives 20.
    SetRotation(-(a + 180), _shortDuration);
    _canRotate = true;
  } else if (_canRotate && IsTargetOutsideTheSegmentInTheRightSide(a)) {
    SetRotation(_minAngle, _longDuration);
    _canRotate = false;
  } else if (IsTargetInUpperSegment(a)) {
    SetRotation(a, _shortDuration);
    _canRotate = true;
  }
}

// Both earlier movements are stopped first, as the return to rest and the tween turn the same
// object and would pull against each other.
void JellyMonsterBodySurveillance::SetRotation(float angle, float duration) {
  _smoothReturn.Stop();
  _rotateTweener.Kill();
  _rotateTweener = engine::tween::LocalRotate(*_jellyRotation, angle, duration);
}

// The eyes are centred before they are switched off, so they do not stay fixed on where the plane
// was last seen.
void JellyMonsterBodySurveillance::StopWatch() {
  _rotateTweener.Kill();
  _smoothReturn.Stop();
  _smoothReturn = Start(SmoothReturn());
  EyesToCentre();
  if (_jelleMonsterEyesStaring) _jelleMonsterEyesStaring->SetEnabled(false);
}

// Turns from the rotation held at the start back to angle 0. The first step is taken at once,
// before any wait, and a time of zero or less skips the loop, so the division never meets a zero.
engine::Routine JellyMonsterBodySurveillance::SmoothReturn() {
  const engine::Quat from = _jellyRotation->LocalRotation();
  for (float left = _timeToSmoothRotation; left > 0; co_await engine::NextFrame()) {
    left -= engine::DeltaTime();
    // With 0.5 seconds in all and 0.3 left, the share is 1 - 0.3 / 0.5 = 0.4. Limiting the
    // remainder to zero makes the last step land exactly on 1, however long the frame was.
    _jellyRotation->SetLocalRotation(
        engine::Slerp(from, engine::FromAngle(0), 1 - std::max(left, 0.f) / _timeToSmoothRotation));
  }
}

// ---- Mouth --------------------------------------------------------------------------------------------------------

void JellyMonsterMouth::Describe(engine::Type<JellyMonsterMouth>& type) {
  type.Field("_duration", &JellyMonsterMouth::_duration);
}
ENGINE_COMPONENT(JellyMonsterMouth);

// Each enable starts a new round: the follow time becomes 0.05 whatever the field held, and the
// mouth takes no plane for 0.8 seconds. Release enables the mouth while the plane is only just
// being let go, and the wait keeps it from being swallowed again straight away.
void JellyMonsterMouth::OnEnable() {
  _duration = 0.05f;
  _canHoldPlaneInside = false;
  _canReactToTrigger = false;
  // A call left from an earlier enable would arm the mouth too soon: enabled again after 0.5
  // seconds, it would wait only 0.3 more.
  CancelCall("React");
  CallAfter("React", 0.8f, [this] { _canReactToTrigger = true; });
}

void JellyMonsterMouth::Notify() {
  _canHoldPlaneInside = true;
  _canReactToTrigger = false;
}

void JellyMonsterMouth::OnTriggerEnter(engine::Collider& other) {
  if (_canHoldPlaneInside || !_canReactToTrigger) return;
  const Ref<Vehicles::PlaneHitTrigger> hit = HitTriggerOf(other);
  if (!hit) return;
  // Stored before the action is sent, because the mediator copies it while handling Eat.
  PlaneHitTrigger = hit;
  Send(JellyMonsterAction::Eat);
}

// The mouth keeps the plane inside as the body falls back and wobbles.
void JellyMonsterMouth::OnTriggerStay(engine::Collider&) {
  if (!_canHoldPlaneInside || !PlaneHitTrigger || !PlaneHitTrigger->planeBehaviour) return;
  // Each contact replaces the last short move with one to the mouth's present position. The
  // collider passed in does not matter, since the plane moved is the one that was caught.
  _holdTweener.Kill();
  engine::Object& plane = PlaneHitTrigger->planeBehaviour->Owner();
  _holdTweener = engine::tween::Move(plane, engine::Vec2(Owner().Position()), _duration);
}

// ---- Eating -------------------------------------------------------------------------------------------------------

void JellyMonsterEating::Describe(engine::Type<JellyMonsterEating>& type) {
  type.Field("_mouth", &JellyMonsterEating::_mouth, engine::Required)
      .Field("_duration", &JellyMonsterEating::_duration)
      .Field("_bodyFrontSortingGroup", &JellyMonsterEating::_bodyFrontSortingGroup)
      .Field("_cloudSortingGroup", &JellyMonsterEating::_cloudSortingGroup);
}
ENGINE_COMPONENT(JellyMonsterEating);

// Without a plane nothing is started, so Timer_On is not sent and no hold begins.
void JellyMonsterEating::Notify() {
  const Ref<JellyMonsterMediator> mediator = JellyMonsterMediator::Instance();
  const Ref<Vehicles::PlaneHitTrigger> hit = mediator ? mediator->PlaneHitTrigger : nullptr;
  if (!hit || !hit->planeBehaviour) return;
  Vehicles::PlaneBehaviour& plane = *hit->planeBehaviour;
  // ReleasePlane looks for this mode later to tell that the plane is still a captive.
  plane.DisablePlane(PlaneMode::Slave, 0);
  _catchTweener.Kill();
  _catchTweener = engine::tween::Move(plane.Owner(), engine::Vec2(_mouth->Position()), _duration)
                      .SetEase(engine::Ease::InOutQuart)
                      .OnComplete(this, [this] {
                        Send(JellyMonsterAction::Timer_On);
                        // Done only when the plane has arrived, so the cloud and the front of the
                        // body change layer at the end of the pull. The liberator moves back the
                        // groups in its own fields, which must therefore be the same two.
                        BringToFront();
                      });
}

void JellyMonsterEating::BringToFront() {
  const engine::SortingLayer front = FrontLayer();
  MoveTo(_cloudSortingGroup, front);
  MoveTo(_bodyFrontSortingGroup, front);
}

// ---- Liberator ----------------------------------------------------------------------------------------------------

void JellyMonsterLiberator::Describe(engine::Type<JellyMonsterLiberator>& type) {
  type.Field("_delayToSetPlaneMode", &JellyMonsterLiberator::_delayToSetPlaneMode)
      .Field("_bodyFrontSortingGroup", &JellyMonsterLiberator::_bodyFrontSortingGroup)
      .Field("_cloudSortingGroup", &JellyMonsterLiberator::_cloudSortingGroup)
      .Field("neededTimeForSpitting", &JellyMonsterLiberator::neededTimeForSpitting);
}
ENGINE_COMPONENT(JellyMonsterLiberator);

// Works as a switch: the first call starts the timer, and a call while it runs stops it and
// releases early. Whichever way the hold ends, Release clears the flag, so the next call starts a
// timer again.
void JellyMonsterLiberator::Notify() {
  if (!_isTimerLaunched) {
    _isTimerLaunched = true;
    _timerCoroutine.Stop();
    _timerCoroutine = Start(Timer());
  } else {
    _timerCoroutine.Stop();
    Release();
  }
}

engine::Routine JellyMonsterLiberator::Timer() {
  co_await engine::Seconds(kHoldSeconds);
  Release();
}

void JellyMonsterLiberator::Release() {
  _isTimerLaunched = false;
  // Sent before the plane is freed, so the mediator reads its orientation for the spit while it is
  // still held.
  Send(JellyMonsterAction::Release);
  const Ref<JellyMonsterMediator> mediator = JellyMonsterMediator::Instance();
  if (mediator && mediator->PlaneHitTrigger) ReleasePlane(*mediator->PlaneHitTrigger);
}

// Sends no action, which lets the mediator call it directly when it is disabled. A plane that has
// already left Slave mode keeps the mode it has, but the layers are put back in either case.
void JellyMonsterLiberator::ReleasePlane(Vehicles::PlaneHitTrigger& hit) const {
  if (hit.planeBehaviour && hit.planeBehaviour->Mode() == PlaneMode::Slave)
    hit.planeBehaviour->EnablePlane(PlaneMode::Turbo, 20, PlaneMode::Autopilot, _delayToSetPlaneMode);
  MoveTo(_bodyFrontSortingGroup, engine::SortingLayer::Named(ConstantsPlanes::layerMiddle_2));
  MoveTo(_cloudSortingGroup, engine::SortingLayer::Named(ConstantsPlanes::layerMiddle_1));
}

// ---- Stretch ------------------------------------------------------------------------------------------------------

void JellyMonsterScalling::Describe(engine::Type<JellyMonsterScalling>& type) {
  type.Field("_mouth", &JellyMonsterScalling::_mouth, engine::Required)
      .Field("_jellyScale", &JellyMonsterScalling::_jellyScale, engine::Required)
      .Field("_duration", &JellyMonsterScalling::_duration)
      .Field("_delay", &JellyMonsterScalling::_delay);
}
ENGINE_COMPONENT(JellyMonsterScalling);

// The body starts each round flat, with a height of 0, and the limits are set again. This also
// turns the collider back on after Notify switched it off for the swallow.
void JellyMonsterScalling::OnEnable() {
  _offsetToStopScale = 1.5f;
  _minScaleY = 0;
  _maxScaleY = 20;
  _jellyScale->SetLocalScale({1, 0, 1});
  _collider = Get<engine::Collider>();
  if (_collider) _collider->SetEnabled(true);
}

void JellyMonsterScalling::Notify() {
  if (_collider) _collider->SetEnabled(false);
  _checkHeroPosition = false;
  // The fall after a swallow takes half as long again as a normal one: 3 seconds for a _duration
  // of 2. The last argument makes its end send Touch_On.
  Scale(_minScaleY, 1.5f * _duration, _delay, true);
}

void JellyMonsterScalling::OnTriggerEnter(engine::Collider& other) {
  if (HitTriggerOf(other)) _checkHeroPosition = true;
}

void JellyMonsterScalling::OnTriggerStay(engine::Collider& other) {
  if (!_checkHeroPosition || !HitTriggerOf(other)) return;
  const float y = other.Owner().Position().y;
  const float mouth = _mouth->Position().y;
  // Strictly within 1.5 units counts as level: for a plane at height 10, a mouth at 9 stops, while
  // one at 8.4 goes on stretching.
  if (mouth > y - _offsetToStopScale && mouth < y + _offsetToStopScale) {
    _scaleTweener.Kill();  // level with the plane
  } else {
    // Each contact starts a new tween of the full _duration from the height reached so far, so the
    // stretch slows as it nears its limit.
    Scale(y > mouth ? _maxScaleY : _minScaleY, _duration, 0, false);
  }
}

// Switching its own area off after a swallow also ends the contact: that is no plane flying away.
void JellyMonsterScalling::OnTriggerExit(engine::Collider& other) {
  // Going on from here would replace the fall that Notify began with an ordinary one, and Touch_On
  // would not be sent.
  if (_collider && !_collider->IsEnabled()) return;
  if (HitTriggerOf(other)) Scale(_minScaleY, _duration, _delay, false);
}

// Replaces the running stretch, so the newest call decides where the body goes and what happens
// when it gets there.
void JellyMonsterScalling::Scale(float value, float duration, float delay, bool touchPossibility) {
  _scaleTweener.Kill();
  _scaleTweener = engine::tween::ScaleY(*_jellyScale, value, duration)
                      .SetDelay(delay)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete(this, [this, touchPossibility] {
                        // From here on a plane still in the area is followed again.
                        _checkHeroPosition = true;
                        if (touchPossibility) {
                          Send(JellyMonsterAction::Touch_On);
                        } else if (_jellyScale->LocalScale().y != _minScaleY) {
                          Scale(_minScaleY, _duration, 0, false);  // the body always falls back after a reach
                        }
                      });
}

// ---- Taps ---------------------------------------------------------------------------------------------------------

void JellyMonsterTouchReaction::Describe(engine::Type<JellyMonsterTouchReaction>& type) {
  type.Field("_jellyRotation", &JellyMonsterTouchReaction::_jellyRotation, engine::Required)
      .Field("_initWiggleDuration", &JellyMonsterTouchReaction::_initWiggleDuration)
      .Field("_initDegree", &JellyMonsterTouchReaction::_initDegree)
      .Property("Counter", &JellyMonsterTouchReaction::Counter);
}
ENGINE_COMPONENT(JellyMonsterTouchReaction);

void JellyMonsterTouchReaction::OnCreate() { _collider = Get<engine::Collider>(); }

// Taps are counted afresh for each hold. The sign of _initDegree is not reset, so the side of the
// first swing carries over from the hold before.
void JellyMonsterTouchReaction::OnEnable() {
  _counter = 0;
  _canTouch = true;
  _degree = _initDegree;
  _wiggleDuration = _initWiggleDuration;
  _angleToAbortWiggle = 4;
  if (_collider) _collider->SetEnabled(true);
  engine::Gestures().touchStart.AddListener(this, &JellyMonsterTouchReaction::TouchBegan);
}

void JellyMonsterTouchReaction::OnDisable() {
  if (_collider) _collider->SetEnabled(false);
  _wiggleTweener.Kill();
  engine::Gestures().touchStart.RemoveListener(this, &JellyMonsterTouchReaction::TouchBegan);
}

// A tap on the creature, or on the plane inside it.
void JellyMonsterTouchReaction::TouchBegan(const engine::Gesture& gesture) {
  if (!_canTouch || !gesture.picked) return;
  const Ref<JellyMonsterMediator> mediator = JellyMonsterMediator::Instance();
  const engine::Object& picked = *gesture.picked;
  const bool onMonster = mediator && IsWithin(picked, mediator->Owner());
  const auto& hit = mediator ? mediator->PlaneHitTrigger : nullptr;
  const bool onPlane =
      hit && (&picked == &hit->Owner() || (hit->planeBehaviour && IsWithin(picked, hit->planeBehaviour->Owner())));
  if (!onMonster && !onPlane) return;
  // Further taps are ignored until the wiggle has died down, so quick tapping does not raise the
  // count.
  _canTouch = false;
  // Two wiggles must have ended before this point, so the third accepted tap frees the plane. Its
  // action leads to this part being disabled, hence the return before a new wiggle could start.
  // _canTouch stays false until the next enable.
  if (_counter == 2) {
    _counter = 0;
    Send(JellyMonsterAction::Touch_Counter_Completed);
    return;
  }
  // Taps are allowed again while the body is still swinging back upright, so that last movement
  // may be running.
  _wiggleTweener.Kill();
  Wiggle();
  Send(JellyMonsterAction::Wiggle);
}

// Each swing goes to the other side at two thirds of the angle and time of the last. Starting from
// 20 degrees with a limit of 4, the swings reach 20, -13.3, 8.9 and -5.9, and the next value,
// 3.95, ends the wiggle. The limit is tested after a swing, so even a small first angle gives one.
void JellyMonsterTouchReaction::Wiggle() {
  _wiggleTweener = engine::tween::LocalRotate(*_jellyRotation, _degree, _wiggleDuration).OnComplete(this, [this] {
    _degree = _degree / -1.5f;
    _wiggleDuration = _wiggleDuration / 1.5f;
    if (std::abs(_degree) >= _angleToAbortWiggle) {
      Wiggle();
    } else {
      AbortWiggle();
      ++_counter;
    }
  });
}

void JellyMonsterTouchReaction::AbortWiggle() {
  // Uses the shortened time of the last swing, so it has to come before _wiggleDuration is reset.
  _wiggleTweener = engine::tween::LocalRotate(*_jellyRotation, 0, _wiggleDuration);
  _canTouch = true;
  // The next wiggle starts towards the other side.
  _initDegree = -_initDegree;
  _degree = _initDegree;
  _wiggleDuration = _initWiggleDuration;
}

// ---- Spit ---------------------------------------------------------------------------------------------------------

void JellyMonsterParticle::Describe(engine::Type<JellyMonsterParticle>& type) {
  type.Field("_spitting", &JellyMonsterParticle::_spitting, engine::Required);
}
ENGINE_COMPONENT(JellyMonsterParticle);

// Puts the spit on the side the plane faces by mirroring its local x, then plays it. The sign is
// tested first, so a repeated orientation changes nothing: with Right, -2 becomes 2, and 2 stays.
// The angle is set only together with a mirroring, and an x of 0 leaves both as they were.
void JellyMonsterParticle::SetParticle(Vehicles::PlaneOrientation orientation) {
  engine::Object& spit = _spitting->Owner();
  Vec3 local = spit.LocalPosition();
  if (orientation == Vehicles::PlaneOrientation::Right && local.x < 0) {
    local.x = -local.x;
    spit.SetLocalRotation(engine::FromAngle(0));
  } else if (orientation == Vehicles::PlaneOrientation::Left && local.x > 0) {
    local.x = -local.x;
    spit.SetLocalRotation(engine::FromAngle(90));
  }
  spit.SetLocalPosition(local);
  _spitting->Play();
}

}  // namespace Kivo::Planes::JellyMonster
