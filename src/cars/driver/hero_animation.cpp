/*
 * Starts the driver's animations in two ways: Play jumps to a named state from its beginning,
 * while the setters change animator parameters. Methods that must not interrupt something read the
 * current state's name from the animator's layer 0 and compare it with their own list; a refused
 * request is dropped, not queued. OnCreate has to run first, since it finds the parts and makes
 * sure of the sorting group that later code uses unchecked. Final lets the driver leave the car,
 * and ResetHero undoes that: it makes the collider solid, seats the driver and restores the
 * sorting order, as also happens when the garage scene loads.
 */
#include "cars/driver/hero_animation.h"

#include "cars/car/car_data.h"
#include "engine/tween/tween_handle.h"
#include "framework/signals/game_signals.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {
namespace {

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::StickerPasteSignal;

constexpr float kSortingDelay = 1.6f;  // seconds: the jump out of the car, before the driver goes in front of it

}  // namespace

void HeroAnimation::Describe(engine::Type<HeroAnimation>& type) {
  type.Field("heroAnimator", &HeroAnimation::heroAnimator)
      .Field("sortingGroup", &HeroAnimation::sortingGroup)
      .Field("headAnimation", &HeroAnimation::headAnimation)
      .Field("heroSound", &HeroAnimation::heroSound)
      .Property("SpeedUp", [](const HeroAnimation& hero) { return hero.SpeedUp(); })
      .Property("LookBack", [](const HeroAnimation& hero) { return hero.LookBack(); })
      .Property("StopExitAnim", [](const HeroAnimation& hero) { return hero.StopExitAnim(); })
      .Property("State", [](const HeroAnimation& hero) { return std::string(hero.CurrentState()); })
      .Action("PlayHello", &HeroAnimation::PlayHello)
      .Action("PlayBreath", &HeroAnimation::PlayBreath)
      .Action("PlayWait", &HeroAnimation::PlayWait)
      .Action("PlayBadRoad", &HeroAnimation::PlayBadRoad)
      .Action("PlayStun", &HeroAnimation::PlayStun)
      .Action("PlayAnimOnPaste", &HeroAnimation::PlayAnimOnPaste)
      .Action("PlayCakeAnim", &HeroAnimation::PlayCakeAnim)
      .Action("Final", &HeroAnimation::Final);
}
ENGINE_COMPONENT(HeroAnimation);

void HeroAnimation::OnCreate() {
  // The first driver created takes the shared pointer, and a later one leaves it alone.
  if (!instance) instance = this;
  // The solid one, if it has one: the head's trigger, which answers fingers in the garage, stays a trigger.
  for (const auto& collider : Owner().GetAllInChildren<engine::Collider>(engine::Search::IncludeInactive)) {
    if (collider->IsTrigger()) continue;
    _collider2D = collider;
    break;
  }
  if (!sortingGroup) sortingGroup = Get<engine::SortingGroup>();
  // Added when none is found, because ChangeSortingOrder and ResetHero use the group without a
  // null check.
  if (!sortingGroup) sortingGroup = Owner().Add<engine::SortingGroup>();
  if (!headAnimation) headAnimation = Owner().GetInChildren<HeroHeadAnimation>(engine::Search::IncludeInactive);
  if (!heroAnimator) heroAnimator = Get<engine::Animator>();
  if (!heroSound) heroSound = Get<HeroSound>();
  // Read before ChangeSortingOrder can alter it, so that ResetHero has an order to go back to.
  _initialHeroSortingOrder = sortingGroup->sortingOrder;
}

void HeroAnimation::OnDestroy() {
  // Clears the pointer only if it is this driver's own, so the end of a second driver does not
  // lose the first.
  if (instance.Id() == Id()) instance = nullptr;
}

void HeroAnimation::OnEnable() {
  Signals::Get<StickerPasteSignal>().AddListener(this, &HeroAnimation::PlayAnimOnPaste);
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &HeroAnimation::OnGarageLoaded);
  if (heroAnimator) heroAnimator->Rebind();
}

void HeroAnimation::OnDisable() {
  Signals::Get<StickerPasteSignal>().RemoveListener(this, &HeroAnimation::PlayAnimOnPaste);
  SceneTransition::onPaintingSceneLoaded.RemoveListener(this, &HeroAnimation::OnGarageLoaded);
  engine::tween::KillAll(engine::Ref<engine::Entity>(&Owner()));
  // Drops an order change still waiting from ChangeSortingOrder, so that it does not come due
  // after the driver is switched off.
  CancelCall("sortingOrder");
}

void HeroAnimation::OnStart() {
  if (!heroAnimator) return;
  heroAnimator->SetEnabled(true);
  heroAnimator->keepState = true;
}

void HeroAnimation::OnGarageLoaded() {
  ResetHero();
  SetUpColoring();
}

std::string_view HeroAnimation::CurrentState() const { return heroAnimator ? heroAnimator->State(0).name : ""; }

bool HeroAnimation::IsIn(std::initializer_list<std::string_view> states) const {
  const std::string_view current = CurrentState();
  return std::ranges::find(states, current) != states.end();
}

void HeroAnimation::Play(std::string_view state) {
  if (heroAnimator) heroAnimator->PlayFrom(state, 0);
}

// PlayHello, PlayStopEnter and PlayStun come through here. A stun asked for during the cake is
// therefore lost, and a second stun does not restart the first.
void HeroAnimation::PlayGuarded(std::string_view state) {
  if (IsIn({"StopEnter", "StopInside", "Stun", "Cake"})) return;
  Play(state);
}

int HeroAnimation::Draw(int count) { return _randomValue = engine::RandomRange(0, count - 1); }

void HeroAnimation::SetSpeedUp(bool value) {
  if (value == _speedUpAnim) return;
  _speedUpAnim = value;
  if (!heroAnimator) return;
  // The variant, 0 or 1, goes in before the flag, so it is already there when "Speed" changes. A
  // new one is drawn on switching off as well.
  heroAnimator->SetInt("SpeedId", Draw(2));
  heroAnimator->SetBool("Speed", value);
}

void HeroAnimation::SetLookBack(bool value) {
  if (value == _lookBack) return;
  _lookBack = value;
  if (heroAnimator) heroAnimator->SetBool("SpeedRear", value);
}

void HeroAnimation::SetStopExitAnim(bool value) {
  if (value == _stopExitAnim) return;
  _stopExitAnim = value;
  if (heroAnimator) heroAnimator->SetBool("StopExit", value);
}

void HeroAnimation::PlayHighSpeed(bool trigger) {
  // Compares with the animator's own value, since no member keeps a copy of this flag as
  // _speedUpAnim does for "Speed".
  if (heroAnimator && heroAnimator->GetBool("HighSpeed") != trigger) heroAnimator->SetBool("HighSpeed", trigger);
}

// A fright that is already playing is not started again. An `anim` of 2 or more matches neither
// state and plays nothing.
void HeroAnimation::PlayScary(int anim) {
  if (IsIn({"Scary1", "Scary2", "Cake", "Stun"})) return;
  if (anim < 0) anim = Draw(2);
  if (anim == 0) Play("Scary1");
  if (anim == 1) Play("Scary2");
}

void HeroAnimation::PlayWait() { Play(Draw(2) == 1 ? "Yawns" : "Whistles"); }

void HeroAnimation::PlayBadRoad() {
  if (!IsIn({"Cake", "BadRoad", "Stun"})) Play("BadRoad");
}

// The first call turns "Speed" on; further calls while it is on leave the animation alone and only
// add a joyful sound.
void HeroAnimation::PlayOnSpeedUp() {
  if (!heroAnimator || !heroAnimator->GetBool("Speed")) {
    SetSpeedUp(true);
  } else if (heroSound) {
    heroSound->PlayRandomJoy();
  }
}

void HeroAnimation::PlayCakeAnim(float time) {
  if (heroAnimator) heroAnimator->PlayFrom("Cake", time);
}

void HeroAnimation::Final() {
  const int pose = Draw(4);
  // A trigger does not push against other colliders, so the driver is not held back as it jumps
  // out.
  if (_collider2D) _collider2D->SetTrigger(true);
  if (!heroAnimator) return;
  heroAnimator->Rebind();
  // The pose, 0 to 3, is set after the Rebind and before "JumpOut" starts, so it is in place when
  // the jump begins.
  heroAnimator->SetInt("Final", pose);
  Play("JumpOut");
}

void HeroAnimation::ChangeSortingOrder(int newSortingOrder) {
  // Only the latest request counts: order 5, followed a second later by order 8, gives 8 alone,
  // 1.6 seconds after the second call.
  CancelCall("sortingOrder");
  CallAfter("sortingOrder", kSortingDelay, [this, newSortingOrder] { sortingGroup->sortingOrder = newSortingOrder; });
}

void HeroAnimation::PlayAnimOnPaste() { Play(Draw(2) == 1 ? "Smile" : "Wow"); }

// Painting without a tap lets a cough or sneeze play out. A tap swaps them: during "Cough",
// `sneezes` is false, so "Sneeze" follows, and during "Sneeze" it is "Cough". From other states
// the draw decides.
void HeroAnimation::PlayOnPaintAnim(bool tapped) {
  const bool coughs = IsIn({"Cough"}), sneezes = IsIn({"Sneeze"});
  if ((coughs || sneezes) && !tapped) return;
  const bool cough = coughs || sneezes ? sneezes : Draw(2) == 1;
  Play(cough ? "Cough" : "Sneeze");
}

void HeroAnimation::SetUpColoring() {
  if (heroAnimator) heroAnimator->Rebind();
  if (headAnimation) {
    headAnimation->SetEnabled(true);
    headAnimation->EnableHeadAnimation();
  }
}

// Stops the head's animation before disabling its component, the reverse order of SetUpColoring.
void HeroAnimation::ExitFromColoring() {
  if (heroAnimator) heroAnimator->Rebind();
  if (headAnimation) {
    headAnimation->DisableHeadAnimation();
    headAnimation->SetEnabled(false);
  }
}

void HeroAnimation::ResetHero() {
  // Tweens end first, or one still running could move the driver away from the pose set below.
  engine::tween::KillAll(engine::Ref<engine::Entity>(&Owner()));
  if (heroAnimator) heroAnimator->Rebind();
  if (_collider2D) _collider2D->SetTrigger(false);
  const auto record = Cars::CarData::instance;
  if (record && record->currentCarView) {
    // With no current car, or no child named "Hero" in it, the driver keeps its present parent,
    // and ResetTransform then zeroes its pose against that parent.
    if (const auto seat = record->currentCarView->Owner().FindChild("Hero")) {
      Owner().SetParent(seat, engine::Keep::LocalPose);
    }
  }
  ResetTransform();
  sortingGroup->sortingOrder = _initialHeroSortingOrder;
}

void HeroAnimation::ResetTransform() {
  Owner().SetLocalPosition(engine::Vec3(0));
  Owner().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  Owner().SetLocalScale(1);
}

}  // namespace Roadvale
