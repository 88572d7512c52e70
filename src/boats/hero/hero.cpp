/*
 * Turns the boat's motion and the child's touches into parameters and states of one animator. Each
 * frame judges boredom first, while canChangeActivityState is set, then the water, then the boat's
 * speed and fall, so the last two read this frame's isUnderWater. The garage's signals are bound
 * only while the hero is enabled. Jump plays the crouch and Leap does the moving; landing from a
 * local leap is what switches the boredom watch on.
 */
#include "boats/hero/hero.h"

#include "boats/boat/boat_drag.h"
#include "boats/boats_signals.h"
#include "boats/hero/hero_eat.h"
#include "boats/hero/hero_stalking_eyes.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "framework/signals/game_signals.h"
#include "framework/transition/scene_transition.h"
#include "services/extended_methods.h"
#include "vehicles/hero/hero_sound.h"

namespace Game::Games::Boats {

namespace Messaging = Kivo::Utils::Messaging;
using Messaging::Signals;
using Messaging::BoatsSignals::BoatsPaintingSceneLoadedSignal;

void Hero::Describe(engine::Type<Hero>& type) {
  type.Field("_waterLevel", &Hero::_waterLevel)
      .Field("heroTail", &Hero::heroTail)
      .Field("_headRadius", &Hero::_headRadius)
      .Field("_headOffset", &Hero::_headOffset)
      .Field("jumpToBoat", &Hero::jumpToBoat, engine::Required)
      .Field("no", &Hero::no, engine::Required)
      .Field("severeFright", &Hero::severeFright, engine::Required)
      .Field("underWaterStart", &Hero::underWaterStart, engine::Required)
      .Field("eat", &Hero::eat, engine::Required)
      .Field("run", &Hero::run)
      .Field("happinessStart", &Hero::happinessStart)
      .Field("LookToTheSide", &Hero::LookToTheSide)
      .Field("isUnderWater", &Hero::isUnderWater, engine::ReadOnly)
      .Property("state", [](const Hero& hero) { return std::string(hero.heroAnimation->State().name); })
      .Action("PlayAnimation", &Hero::PlayAnimation)
      .Action("SetAnimationBoolFalse", &Hero::SetAnimationBoolFalse)
      .Action("SetAnimationTrigger", &Hero::SetAnimationTrigger)
      .Action("ResetTriggerParameter", &Hero::ResetTriggerParameter)
      .Action("ResetColoringTriggerParameters", &Hero::ResetColoringTriggerParameters)
      .Action("SetOnBoatOrder", &Hero::SetOnBoatOrder)
      .Action("SetTailState", &Hero::SetTailState)
      .Action("CanBeInactive", &Hero::CanBeInactive)
      .Action("Cake", &Hero::Cake);
}
ENGINE_COMPONENT(Hero);

void Hero::OnCreate() {
  instance = this;
  SetOnBoatOrder(false);
  // The animator has to be stored before the first SetBoolAnimation, which goes through
  // heroAnimation without a check.
  HeroSound::ridingHeroAnimator = heroAnimation = Get<engine::Animator>();
  heroAnimation->keepState = true;
  SetBoolAnimation("isFinish", false);
  stalkingEyes = Get<HeroStalkingEyes>();
}

void Hero::OnEnable() {
  Signals::Get<Messaging::StickerDragBeginSignal>().AddListener(this, &Hero::EnableStalking);
  Signals::Get<Messaging::StickerDragEndSignal>().AddListener(this, &Hero::DisableStalking);
  Signals::Get<Messaging::StickerPasteSignal>().AddListener(this, &Hero::PlayAnimOnPaste);
  Signals::Get<BoatsPaintingSceneLoadedSignal>().AddListener(this, &Hero::SetUpColoring);
  SceneTransition::onBoatsLoaded.AddListener(this, &Hero::ExitFromColoring);
  RebindHeroAnimator();
  // Comes after the rebind, so that isBored = false reaches the rebound animator. It also restarts
  // the idle clock, so time spent disabled does not count towards boredom.
  ResetActivity();
}

void Hero::OnDisable() {
  Signals::Get<Messaging::StickerDragBeginSignal>().RemoveListener(this, &Hero::EnableStalking);
  Signals::Get<Messaging::StickerDragEndSignal>().RemoveListener(this, &Hero::DisableStalking);
  Signals::Get<Messaging::StickerPasteSignal>().RemoveListener(this, &Hero::PlayAnimOnPaste);
  Signals::Get<BoatsPaintingSceneLoadedSignal>().RemoveListener(this, &Hero::SetUpColoring);
  SceneTransition::onBoatsLoaded.RemoveListener(this, &Hero::ExitFromColoring);
  ResetActivity();
}

void Hero::OnFrame() {
  if (canChangeActivityState) WatchActivity();
  WatchWater();
  // Without a boat the speed and fall moods keep the values they last had.
  if (!BoatDrag::instance) return;
  const engine::Vec2 velocity = BoatDrag::instance->rigid->Velocity();
  FeelSpeed(velocity.x);
  FeelFall(velocity.y);
}

// Acts in every frame under water and in the one frame of coming up. With the level at -2.7, going
// from -2.5 to -2.7 plays underWaterStart once; going on to -2.6 sets isSpattering, clears
// isUnderWater and lets the mouth work again; the frame after that returns early.
void Hero::WatchWater() {
  const bool wasUnder = std::exchange(isUnderWater, Owner().Position().y <= _waterLevel);
  if (!isUnderWater && !wasUnder) return;
  if (!wasUnder) PlayAnimation(underWaterStart);
  if (!isUnderWater) SetBoolAnimation("isSpattering", true);
  SetBoolAnimation("isUnderWater", isUnderWater);
  if (HeroEat::instance) HeroEat::instance->isActive = !isUnderWater;
}

// Each mood begins and ends at different speeds, so that it does not flicker.
void Hero::FeelSpeed(float speed) {
  // At -5.5 isMovedBack goes on, at -4 it stays as it was, and at -2.9 it goes off. In the same
  // way isFastest starts at 15, holds at 12 and ends below 10.
  if (speed > -3) SetBoolAnimation("isMovedBack", false);
  // Being moved back can still end under water, but neither mood can begin there.
  if (isUnderWater) return;
  if (speed < -5) SetBoolAnimation("isMovedBack", true);
  if (speed >= 15) SetBoolAnimation("isFastest", true);
  if (speed < 10) SetBoolAnimation("isFastest", false);
}

// Takes the vertical speed. With the threshold at 20, rising at 20 plays severeFright at once,
// while falling at -20 only sets isFearing and a number for the animator to choose by.
void Hero::FeelFall(float speed) {
  if (std::abs(speed) >= velocityForFrighteningAnimation && !isUnderWater) {
    // A fright does not break into the cake animation.
    if (IsIn("Cake")) return;
    SetBoolAnimation("isFearing", true);
    if (speed > 0) PlayAnimation(severeFright);
    if (speed < 0) SetIntAnimation("random", engine::RandomRange(0, 2));
  }
  // Fear outlasts the fast part: at -15 nothing changes, and it ends from above -10 up to 10, once
  // severeFright has played out. This also works under water, where no new fear begins.
  if (speed > -10 && speed <= 10 && !IsIn(severeFright)) SetBoolAnimation("isFearing", false);
}

void Hero::Cake() {
  if (!isUnderWater) SetAnimationTrigger("cakeTrigger");
}

// A touch is reported once, when it begins; its release starts the idle clock. Let go at second
// 10, the hero is bored just after second 17. While a finger stays down, OnActivity has cleared
// both flags, so none of the branches runs.
void Hero::WatchActivity() {
  constexpr float kPatience = 7;              // seconds
  const bool touched = engine::IsTouching();  // a resting wrist leaves him bored
  if (touched && _canBeActive) {
    _touchBegan = true;
    OnActivity();
  } else if (!touched && _touchBegan) {
    _touchBegan = false;
    CanBeInactive();
  } else if (_canBeInactive && engine::Time() - _timeEndTapOrDrag > kPatience) {
    OnInactivity();
  }
}

void Hero::OnActivity() {
  onActivityAction.Dispatch();
  _canBeActive = _canBeInactive = false;
  SetBoolAnimation("isBored", false);
}

void Hero::OnInactivity() {
  onInactivityAction.Dispatch();
  _canBeActive = true;
  SetIntAnimation("random", engine::RandomRange(0, 2));
  SetBoolAnimation("isBored", true);
  // _canBeInactive stays set, so with the clock restarted the event and a new random number come
  // again after every further seven seconds without a touch.
  _timeEndTapOrDrag = engine::Time();
}

void Hero::CanBeInactive() {
  // The next touch counts as new activity, and until then the idle time runs from now.
  _canBeActive = _canBeInactive = true;
  _timeEndTapOrDrag = engine::Time();
}

void Hero::ResetActivity() {
  CanBeInactive();
  SetBoolAnimation("isBored", false);
}

void Hero::SetOnBoatOrder(bool value) {
  constexpr int _onBoatOrder = -5, _hideOrder = -20;
  Get<engine::SortingGroup>()->sortingOrder = value ? _onBoatOrder : _hideOrder;
}

void Hero::SetTailState(bool value) {
  if (heroTail) heroTail->SetActive(value);
}

void Hero::Jump(engine::Vec3 toPos, float power, float duration, engine::Ref<engine::Object> parent, bool local) {
  // The parent is set before the leap, because a local toPos is measured from it.
  Owner().SetParent(parent);
  Jump(toPos, power, duration, local);
}

void Hero::Jump(engine::Vec3 toPos, float power, float duration, bool local) {
  PlayAnimation(jumpToBoat);
  if (!local) {
    SetTailState(true);
    // Stays faster until the leap ashore ends, where Leap puts the speed back to 1.
    heroAnimation->speed = 1.4f;
  }
  // The arguments are captured by copy, since the lambda runs after this call has returned.
  ExtendedMethods::Timeout(*this, 0.2f, [=, this] { Leap(toPos, power, duration, local); });  // after the crouch
}

void Hero::Leap(engine::Vec3 toPos, float power, float duration, bool local) {
  if (local) {
    engine::tween::LocalJump(Owner(), toPos, power, 1, duration);
    engine::tween::LocalRotate(Owner(), 0.f, duration).OnComplete(this, [this] {
      // Aboard, the tail is hidden and boredom is counted from the landing, not from the start of
      // the jump.
      SetTailState(false);
      ResetActivity();
      canChangeActivityState = true;
    });
  } else {
    engine::tween::Jump(Owner(), toPos, power, 1, duration);
    engine::tween::Rotate(Owner(), 0.f, duration).OnComplete(this, [this] { heroAnimation->speed = 1; });
  }
}

}  // namespace Game::Games::Boats
