/*
 * Moves the boat by shifting the target of a joint that drags its body along, either after a
 * finger or along a scripted pull. BoatInitialize puts the boat back into a known state, Run
 * starts the ride and Finish ends the child's control. Scripted pulls and touches share the joint,
 * isTouchable, isDraging and the body's freezeRotation, so a change to one path has to respect the
 * other. Each physics step then tilts the boat and, once the water is known, checks whether it is
 * submerged.
 */
#include "boats/boat/boat_drag.h"

#include "boats/boat/boat_float.h"
#include "boats/boat/boat_part.h"
#include "boats/boat/boat_rotation.h"
#include "boats/boat/boats_animation.h"
#include "boats/camera/link_position_camera.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero_eat.h"
#include "engine/render/shapes/line_renderer.h"
#include "framework/prefs/user_preferences.h"
#include "framework/transition/scene_transition.h"

namespace Game::Games::Boats {
namespace {

using engine::Vec2;
using Kivo::Common::UserPreferences;

// Both the length of the pull in Run and the wait before HandOver reports arrival, so the two stay
// in step.
constexpr float kRunSeconds = 1;
constexpr float kHandOverSeconds = 1;
constexpr float kMaxLean = 5;  // degrees, one for each unit of speed
constexpr float kLeanRate = 0.1f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kJointLingerSeconds = 0.2f;

// Gentle near the upright, and full from a tilt of 1.
float AngularCurve(float tilt) {
  // A tilt of 0.5 gives 0.25 * 1.5 = 0.375, and anything from 1 up gives 1.
  const float t = engine::Clamp01(tilt);
  return t * t * (2 - t);
}

void LetHeroEat(bool allowed) {
  if (HeroEat::instance) HeroEat::instance->isActive = allowed;
}

}  // namespace

void BoatDrag::Describe(engine::Type<BoatDrag>& type) {
  type.Field("_speed", &BoatDrag::_speed)
      .Field("hasMotor", &BoatDrag::hasMotor)
      .Field("yPosition", &BoatDrag::yPosition)
      .Field("AngularMax", &BoatDrag::AngularMax)
      .Field("AngularFactor", &BoatDrag::AngularFactor)
      .Field("_centerOfMass", &BoatDrag::_centerOfMass, engine::Required)
      .Field("heroPosition", &BoatDrag::heroPosition, engine::Required)
      .Field("ropePosition", &BoatDrag::ropePosition, engine::Required)
      .Field("birdPlace", &BoatDrag::birdPlace)
      .Field("bubbles", &BoatDrag::bubbles)
      .Field("_onClick", &BoatDrag::_onClick)
      .Property("isTouchable", &BoatDrag::isTouchable)
      .Property("isDraging", &BoatDrag::isDraging)
      .Property("isUnderWater", &BoatDrag::isUnderWater)
      .Property("onSand", &BoatDrag::onSand)
      .Property("velocity", [](const BoatDrag& boat) { return boat.rigid->Velocity(); })
      .Property("drag", [](const BoatDrag& boat) { return boat.rigid->linearDrag; })
      .Action("SetTouchable", &BoatDrag::SetTouchable)
      .Action("StopBoatMove", &BoatDrag::StopBoatMove);
}
ENGINE_COMPONENT(BoatDrag);

void BoatDrag::OnCreate() {
  rigid = Get<engine::Body>();
  joint = Owner().GetOrAdd<engine::TargetJoint>();
  sortingGroup = Get<engine::SortingGroup>();
  boatAnimation = Get<BoatsAnimation>();
  boatRotation = Get<BoatRotation>();
  SceneTransition::onBoatsLoaded.AddListener(this, &BoatDrag::SetWater);
  UserPreferences::onBoatPause.AddListener(this, &BoatDrag::OnBoatPause);
}

// Runs when the boats are loaded and needs BoatFloat's instance by then. Until it has run,
// OnPhysicsStep leaves isUnderWater alone.
void BoatDrag::SetWater() { _water = BoatFloat::instance->water; }

void BoatDrag::OnBoatPause(bool paused) {
  // Every boat listens, but the pause concerns the ridden one.
  if (instance != this) return;
  if (paused) StopBoatMove();
  isTouchable = !paused;
}

void BoatDrag::TellParts(void (IBoatPart::*step)()) {
  // Inactive children are told too, so parts that are switched off do not miss a reset, run or
  // finish.
  for (const auto& part : Owner().GetAllInChildren<IBoatPart>(engine::Search::IncludeInactive)) ((*part).*step)();
}

// --- The ride ---

void BoatDrag::BoatInitialize(engine::Vec3 position) {
  Owner().SetLocalScale(1);
  // The pose has to be set before ResetRigidbody, which reads the world position of the
  // centre-of-mass marker.
  Owner().SetPosition(position);
  Owner().SetAngle(0);
  ResetRigidbody();
  ResetComponents();
}

void BoatDrag::ResetRigidbody() {
  // The marker's place in the world counts, so the boathouse's height is part of the ballast.
  rigid->centerOfMass = _centerOfMass->Position2D();
  rigid->continuous = true;
  rigid->UnfreezeAll();
  rigid->Halt();
}

void BoatDrag::ResetComponents() {
  sortingGroup->sortingLayer = engine::SortingLayer::Named(ConstantsBoat::defaultLayer);
  sortingGroup->sortingOrder = ConstantsBoat::behindDoorOrder;
  boatRotation->SetEnabled(true);
  isTouchable = true;
  isDraging = false;
  ResetFrequency();
  // Ends a pull left over from before, which could otherwise go on to change the joint and
  // isTouchable after the reset.
  JointMove();
  TellParts(&IBoatPart::OnBoatReset);
}

void BoatDrag::Run(Vec2 to, engine::Listener<> onComplete) {
  UserPreferences::Instance()->OnMove = true;
  instance = this;
  isBoatSelected = true;
  if (const auto rope = Owner().GetInChildren<engine::LineRenderer>()) rope->SetEnabled(true);
  // The height follows the way as well, and the joint is switched off once the pull has lingered
  // out.
  JointMove(to, kRunSeconds, 0, true, false);
  LetHeroEat(false);
  if (bubbles) bubbles->SetActive(true);
  TellParts(&IBoatPart::OnBoatRun);
  Start(HandOver(std::move(onComplete)));
}

engine::Routine BoatDrag::HandOver(engine::Listener<> onArrival) {
  co_await engine::Seconds(kRunSeconds);
  onArrival();
  co_await engine::Seconds(kHandOverSeconds);
  LetHeroEat(true);
  UserPreferences::Instance()->OnMove = false;
  isTouchable = true;
}

void BoatDrag::Finish() {
  isTouchable = false;
  isDraging = false;  // the finger's end will not be heard
  isBoatSelected = false;
  LetHeroEat(false);
  TellParts(&IBoatPart::OnBoatFinish);
}

void BoatDrag::StopBoatMove() {
  if (!instance) return;
  joint->SetEnabled(false);
  // The joint is already off here, so it cannot pull the halted body on.
  if (rigid->kind == engine::BodyKind::Dynamic) rigid->SetVelocity({0, 0});
  if (BoatFloat::instance) BoatFloat::instance->SetFloating(false);
  isDraging = false;
}

void BoatDrag::LinkCamera(bool fade) { Reusable::LinkPos::LinkPositionCamera::Instance->SetTarget(Owner(), fade); }

void BoatDrag::DestroyGull() {
  if (birdPlace && birdPlace->ChildCount() > 0) engine::Destroy(birdPlace->Child(0));
}

// --- Scripted moves ---

void BoatDrag::JointMove(Vec2 to, float duration, float enableDelay, bool byY, bool jointEnabled, engine::Curve curve) {
  // Two pulls at once would both write the joint's target, so the old one is stopped first.
  jointMoveCoroutine.Stop();
  if (curve.keys.empty()) curve = engine::Curve::Linear({0, 0}, {1, 1});
  jointMoveCoroutine = Start(PullTo(to, duration, enableDelay, byY, jointEnabled, std::move(curve)));
}

void BoatDrag::JointMove() {
  jointMoveCoroutine.Stop();
  joint->SetEnabled(false);
}

engine::Routine BoatDrag::PullTo(Vec2 to, float duration, float enableDelay, bool byY, bool jointEnabled,
                                 engine::Curve curve) {
  // Remembers whether the child had the boat. A pull that starts on an untouchable boat leaves it
  // untouchable, with its rotation still frozen.
  const bool wasTouchable = std::exchange(isTouchable, false);
  joint->SetEnabled(true);
  rigid->freezeRotation = true;
  // The way starts at the joint's last target, not at the boat. Without byY it starts at the
  // destination's height, so y stays constant.
  const Vec2 from{joint->target.x, byY ? joint->target.y : to.y};

  for (float elapsed = 0; elapsed < duration;) {
    // The clamp makes the last step evaluate the curve at exactly 1. A duration of 0 skips the
    // loop and leaves the target where it was.
    elapsed = std::min(elapsed + engine::kPhysicsStepSeconds, duration);
    joint->target = engine::Lerp(from, to, curve.Evaluate(elapsed / duration));
    // Arrival is judged by x alone, so the remaining height does not prolong the pull.
    if (std::abs(joint->target.x - to.x) < kArrivalDistance) break;
    co_await engine::NextPhysicsStep();
  }

  co_await engine::Seconds(enableDelay);
  if (wasTouchable) {
    isTouchable = true;
    rigid->freezeRotation = false;
  }
  co_await engine::Seconds(kJointLingerSeconds);
  // A finger may have taken hold during the linger, and it needs the joint to stay on.
  if (!isDraging) joint->SetEnabled(jointEnabled);
}

// --- The finger ---

void BoatDrag::OnTouchBegan(Vec2 point, int touchId) {
  // A second finger is refused while the first one drags, so _touchId keeps naming the finger that
  // holds the boat.
  if (!IsFree()) return;
  _touchId = touchId;
  // Keeps the grip where the finger landed, so the boat does not jump to centre itself under it.
  _offset = Owner().Position2D() - Vec2(engine::ScreenToWorld(point));
  isDraging = true;
  joint->SetEnabled(true);
  rigid->freezeRotation = true;
}

void BoatDrag::OnTouchMoved(Vec2 point, int touchId) {
  if (touchId != _touchId || !isTouchable) return;
  // Closes a share of the gap at each move. With 0.13 and a gap of 10, the target goes 1.3 and
  // then another 1.131, so the boat trails the finger smoothly.
  joint->target += (Vec2(engine::ScreenToWorld(point)) + _offset - joint->target) * _speed;
}

void BoatDrag::OnTouchEnded(Vec2, int touchId) {
  if (touchId != _touchId || !isTouchable) return;
  boatRotation->ResetMass();
  isDraging = false;
  joint->SetEnabled(false);
  // While the boat floats, its rotation stays frozen and Tilt keeps leaning it by speed; otherwise
  // it swings freely again.
  rigid->freezeRotation = BoatFloat::instance && BoatFloat::instance->Floating();
  onDragEnd.Dispatch();
}

// --- Afloat ---

void BoatDrag::OnPhysicsStep() {
  Tilt();
  if (!_water) return;
  const Vec2 position = rigid->Position();
  const std::optional<float> surface = _water->GetWaterPeak(position.x);
  // Where the water reports no surface at this x, the boat counts as out of it.
  isUnderWater = surface && position.y < *surface;
}

void BoatDrag::Tilt() {
  const float angle = rigid->Angle();
  if (rigid->freezeRotation) {
    // Frozen rotation means that the lean is set by hand, a tenth of the way per step. At a speed
    // of 8 the goal is capped at 5 degrees, so an upright boat goes to 0.5 first.
    rigid->SetAngle(engine::Lerp(angle, engine::Clamp(rigid->Velocity().x, -kMaxLean, kMaxLean), kLeanRate));
    return;
  }
  // Pushes back harder the further the boat tilts. With the defaults, 7.5 degrees give 15 * 0.375
  // * 0.25, about 1.4 off the angular velocity per step, and 15 degrees give 3.75.
  const float righting = AngularMax * AngularCurve(std::abs(angle) / AngularMax) * AngularFactor;
  rigid->SetAngularVelocity(rigid->AngularVelocity() - engine::Sign(angle) * righting);
  // The push alone may not stop a fast roll, so the angle is also cut off at the limit.
  if (std::abs(angle) > AngularMax) rigid->SetAngle(engine::Sign(angle) * AngularMax);
}

}  // namespace Game::Games::Boats
