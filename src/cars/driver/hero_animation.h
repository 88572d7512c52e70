#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting.h"
#include "vehicles/hero/hero_head_animation.h"
#include "vehicles/hero/hero_sound.h"

namespace Roadvale {

// The driver's moods, as its animator's states, triggers and parameters. The car, the road and the garage say what
// they wish; a few states (braking, stunned, the cake) are let play out before another begins.
class HeroAnimation final : public engine::Component, public ITicklishHero {
 public:
  static void Describe(engine::Type<HeroAnimation>& type);

  static inline engine::Ref<HeroAnimation> instance;

  bool SpeedUp() const { return _speedUpAnim; }
  void SetSpeedUp(bool value);
  bool LookBack() const { return _lookBack; }
  void SetLookBack(bool value);
  bool StopExitAnim() const { return _stopExitAnim; }
  void SetStopExitAnim(bool value);

  void PlayHello() { PlayGuarded("Hello"); }
  void PlayStopEnter() { PlayGuarded("StopEnter"); }
  void PlayStun() { PlayGuarded("Stun"); }
  void PlayHighSpeed(bool trigger);
  void PlayScary(int anim);  // 0 or 1 picks the fright, a negative number draws one
  void PlayWait();
  void PlayBadRoad();
  void PlayOnSpeedUp();
  void PlayCakeAnim(float time);  // a share of the clip
  void PlayBreath() { Play("BreathShort"); }
  void Final();  // jumps out at the finish
  void ChangeSortingOrder(int newSortingOrder);
  void PlayAnimOnPaste();
  void PlayOnPaintAnim(bool tapped) override;

  void SetUpColoring();
  void ExitFromColoring();
  void ResetHero();  // back into the car's seat
  void ResetTransform();

  engine::Ref<engine::Animator> heroAnimator;
  engine::Ref<engine::SortingGroup> sortingGroup;
  engine::Ref<HeroHeadAnimation> headAnimation;
  engine::Ref<HeroSound> heroSound;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnDestroy() override;

  void OnGarageLoaded();
  std::string_view CurrentState() const;
  bool IsIn(std::initializer_list<std::string_view> states) const;
  void Play(std::string_view state);
  void PlayGuarded(std::string_view state);
  int Draw(int count);  // a fair choice among 0 .. count - 1, remembered

  bool _speedUpAnim = false;
  bool _lookBack = false;
  bool _stopExitAnim = false;
  int _randomValue = 0;
  engine::Ref<engine::Collider> _collider2D;
  int _initialHeroSortingOrder = 0;
};

}  // namespace Roadvale
