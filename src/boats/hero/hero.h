#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "vehicles/hero/hero_head_animation.h"

class HeroStalkingEyes;

namespace Game::Games::Boats {

// The hero in the boat. It tells its animator about the ride, and in the garage about what the child is doing.
class Hero final : public engine::Component, public ITicklishHero {
 public:
  using Name = std::string_view;

  static void Describe(engine::Type<Hero>& type);

  static inline engine::Ref<Hero> instance;
  static inline engine::Event<> onActivityAction;    // a finger has come down
  static inline engine::Event<> onInactivityAction;  // none has for a while

  // --- The animator ---
  void PlayAnimation(Name name) { heroAnimation->Play(name); }
  void PlayAnimationFromBeginning(Name name) { heroAnimation->PlayFrom(name, 0); }
  void SetBoolAnimation(Name name, bool enable) { heroAnimation->SetBool(name, enable); }
  void SetAnimationBoolFalse(Name name) { SetBoolAnimation(name, false); }
  void SetIntAnimation(Name name, int number) { heroAnimation->SetInt(name, number); }
  void SetAnimationTrigger(Name triggerName) { heroAnimation->SetTrigger(triggerName); }
  void ResetTriggerParameter(Name triggerName) { heroAnimation->ResetTrigger(triggerName); }
  Name GetCurrentClipName() const { return heroAnimation->State().clipName; }
  bool CheckCurrentAnimatorStateName(int layerIndex, Name stateName) const {
    return heroAnimation->IsInState(stateName, layerIndex);
  }
  void RebindHeroAnimator() { heroAnimation->Rebind(); }

  // --- The ride ---
  void SetOnBoatOrder(bool value);
  void SetTailState(bool value);
  // A local jump takes it aboard, and a jump in the world ashore.
  void Jump(engine::Vec3 toPos, float power, float duration, bool local);
  void Jump(engine::Vec3 toPos, float power, float duration, engine::Ref<engine::Object> parent, bool local);
  void EnableWhaleFun() { SetBoolAnimation("isWhaleFun", true); }
  void DisableWhaleFun() { SetBoolAnimation("isWhaleFun", false); }
  void Cake();

  // --- Boredom ---
  void OnActivity();
  void OnInactivity();
  void CanBeInactive();
  void ResetActivity();

  // --- The garage ---
  void SetUpColoring();
  void ExitFromColoring();
  void EnableStalking(engine::Ref<engine::Object> target);
  void DisableStalking();
  void PlayAnimOnPaste();
  void PlayOnPaintAnim(bool tapped) override;
  void ResetColoringTriggerParameters();

  // Names of states.
  std::string jumpToBoat, no, run, severeFright, underWaterStart, happinessStart, eat, LookToTheSide;

  engine::Ref<engine::Animator> heroAnimation;
  bool canChangeActivityState = false;  // it gets bored only while this is set
  bool isUnderWater = false;
  float velocityForFrighteningAnimation = 20;  // of the boat, up or down

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  bool IsIn(Name state) const { return heroAnimation->IsInState(state); }
  void WatchActivity();
  void WatchWater();
  void FeelSpeed(float speed);
  void FeelFall(float speed);
  void Leap(engine::Vec3 toPos, float power, float duration, bool local);

  float _waterLevel = -2.7f;  // at this height of its origin its head is under
  engine::Ref<engine::Object> heroTail;
  float _headRadius = 2.9f;  // of the place that is ticklish in the garage
  engine::Vec2 _headOffset{-0.2f, -0.25f};

  engine::Ref<HeroStalkingEyes> stalkingEyes;
  engine::Ref<HeroHeadAnimation> headAnimation;
  engine::Ref<engine::Collider> _headCollider;
  bool _canBeActive = true;
  bool _canBeInactive = false;
  bool _touchBegan = false;
  float _timeEndTapOrDrag = 0;
};

}  // namespace Game::Games::Boats
