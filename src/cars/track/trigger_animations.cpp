// Animations of the track's scenery that the car starts as it passes.
#include "cars/track/scenery_random.h"
#include "cars/track/track_car.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Roadvale {

namespace {
bool IsCar(const engine::Collider& other) { return other.Owner().HasTag("Car"); }
}  // namespace

// Sets a bool and draws a number for the animator, from scene events.
class PlayRandomAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayRandomAnimation>& type) {
    type.Field("maxRandomValue", &PlayRandomAnimation::maxRandomValue)
        .Field("parametrInt", &PlayRandomAnimation::parametrInt)
        .Field("parametrBool", &PlayRandomAnimation::parametrBool)
        .Action("PlayAnimation", &PlayRandomAnimation::PlayAnimation)
        .Action("ResetAnimation", &PlayRandomAnimation::ResetAnimation)
        .Action("UpdateRandomNumber", &PlayRandomAnimation::UpdateRandomNumber);
  }

  void PlayAnimation() {
    if (!_animator) return;
    if (!parametrBool.empty()) _animator->SetBool(parametrBool, true);
    UpdateRandomNumber();
  }
  void ResetAnimation() {
    if (_animator && !parametrBool.empty()) _animator->SetBool(parametrBool, false);
  }
  void UpdateRandomNumber() {
    // The upper end is left out: 3 draws 0, 1 or 2, and 1 can only draw 0. A zero maximum or an
    // empty name means that no number is drawn.
    if (_animator && !parametrInt.empty() && maxRandomValue > 0) {
      _animator->SetInt(parametrInt, SceneryRandom().Range(0, maxRandomValue));
    }
  }

 private:
  void OnStart() override { _animator = Get<engine::Animator>(); }

  int maxRandomValue = 0;
  std::string parametrInt, parametrBool;
  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(PlayRandomAnimation);

// An animation that waits, switched off, until the car drives in or a finger taps it.
class PlayAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayAnimation>& type) {
    type.Field("animator", &PlayAnimation::animator).Action("DisableAnimator", &PlayAnimation::DisableAnimator);
  }

  void DisableAnimator() {
    if (!animator) return;
    // Rebinding before switching off puts the animation back at its start, which OnPressClick
    // relies on, since it enables the animator without a rebind.
    animator->Rebind();
    animator->SetEnabled(false);
  }

 private:
  void OnCreate() override {
    // An animator set in the scene wins over one on this object. Nothing switches it off here, so
    // it has to be authored disabled: both starts below skip an animator that is already on.
    if (!animator) animator = Get<engine::Animator>();
  }
  void OnTriggerEnter(engine::Collider& other) override {
    // While the animation runs, coming back changes nothing; it can start again once
    // DisableAnimator or OnDisable has switched the animator off.
    if (!animator || !IsCar(other) || animator->IsEnabled()) return;
    animator->Rebind();
    animator->SetEnabled(true);
  }
  void OnPressClick() override {
    if (animator && !animator->IsEnabled()) animator->SetEnabled(true);
  }
  void OnDisable() override {
    if (animator) animator->SetEnabled(false);
  }

  engine::Ref<engine::Animator> animator;
};
ENGINE_COMPONENT(PlayAnimation);

// On entering its states, draws which of the variations plays next: 1 up to one less than the count.
class RandomAnimationPlay final : public engine::StateBehaviour {
 public:
  static void Describe(engine::Type<RandomAnimationPlay>& type) {
    type.Base<StateBehaviour>()
        .Field("_parameter", &RandomAnimationPlay::_parameter)
        .Field("_animationCount", &RandomAnimationPlay::_animationCount);
  }

 private:
  void OnStateEnter(engine::Animator& animator) override {
    // A count of 4 draws 1, 2 or 3, so the count has to be one above the number of variations.
    _randomIndex = SceneryRandom().Range(1, _animationCount);
    animator.SetInt(_parameter, _randomIndex);
  }

  std::string _parameter = "RandomIndex";
  int _animationCount = 1;
  int _randomIndex = 0;
};
ENGINE_COMPONENT(RandomAnimationPlay);

// Draws in the way RandomAnimationPlay does, a count of 3 giving 1 or 2, but registers its fields
// without the leading underscore, so values authored for one class don't fit the names of the
// other.
class RandomAnimPlay final : public engine::StateBehaviour {
 public:
  static void Describe(engine::Type<RandomAnimPlay>& type) {
    type.Base<StateBehaviour>()
        .Field("parameter", &RandomAnimPlay::parameter)
        .Field("animationCount", &RandomAnimPlay::animationCount);
  }

 private:
  void OnStateEnter(engine::Animator& animator) override {
    _randomIndex = SceneryRandom().Range(1, animationCount);
    animator.SetInt(parameter, _randomIndex);
  }

  std::string parameter = "RandomIndex";
  int animationCount = 0;
  int _randomIndex = 0;
};
ENGINE_COMPONENT(RandomAnimPlay);

// An animation that the car starts: once for good, or held by a bool while the car is inside.
class OnColliderPlayAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<OnColliderPlayAnimation>& type) {
    type.Field("boolParameterValue", &OnColliderPlayAnimation::boolParameterValue)
        .Field("isPlayOnce", &OnColliderPlayAnimation::isPlayOnce)
        .Action("EnableAnimator", &OnColliderPlayAnimation::EnableAnimator)
        .Action("DisableAnimator", &OnColliderPlayAnimation::DisableAnimator);
  }

  void EnableAnimator() {
    if (_animator) _animator->SetEnabled(true);
  }
  void DisableAnimator() {
    if (_animator) _animator->SetEnabled(false);
  }

 private:
  // Settles the mode once. No animator, or neither mode set, switches the component off; playing
  // once wins when a bool is named as well, and leaves `_isParameter` false. With the bool alone
  // the animator keeps the state it was authored in.
  void OnCreate() override {
    _animator = Get<engine::Animator>();
    if (!_animator) return SetEnabled(false);
    if (isPlayOnce) return _animator->SetEnabled(false);
    if (boolParameterValue.empty()) return SetEnabled(false);
    _isParameter = true;
  }
  void OnTriggerEnter(engine::Collider& other) override {
    // OnCreate may have switched the component off, and the check keeps a trigger call from acting
    // then.
    if (!IsEnabled() || !_animator || !IsCar(other)) return;
    _animator->SetEnabled(true);
    if (_isParameter) {
      _animator->SetBool(boolParameterValue, true);
    } else if (isPlayOnce) {
      // With the collider off the car can't set it off again; nothing in this class turns it back
      // on.
      if (const auto collider = Get<engine::Collider>()) collider->SetEnabled(false);
    }
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (IsEnabled() && _animator && _isParameter && IsCar(other)) _animator->SetBool(boolParameterValue, false);
  }

  std::string boolParameterValue;
  bool isPlayOnce = false;
  bool _isParameter = false;
  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(OnColliderPlayAnimation);

// A sign or a plant that bends away from the passing car and springs back.
class AnimationObjectOnDetect final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimationObjectOnDetect>& type) {
    type.Field("_time", &AnimationObjectOnDetect::_time)
        .Field("isAnimation", &AnimationObjectOnDetect::isAnimation, engine::ReadOnly);
  }

  void AnimateObject(float angle, float time) {
    // Two tweens must not turn the same object at once, so the one still running is dropped first.
    _bend.Kill();
    _bend = engine::tween::Rotate(Owner(), engine::Vec3{0, 0, angle}, time).SetEase(engine::Ease::OutElastic);
  }

 private:
  static constexpr float kBend = 10;  // degrees

  void OnTriggerEnter(engine::Collider& other) override {
    // The flag holds from the first entry until an exit, so a second collider of the car can't
    // restart the bend.
    if (!IsCar(other) || isAnimation) return;
    isAnimation = true;
    const float speed = TrackCar::Velocity().x;
    // The sign follows the direction of travel: a speed of 12 bends to 10 degrees, -12 to -10. A
    // car that enters standing still bends nothing, and since the flag is already up, starting to
    // move inside the zone doesn't either.
    if (speed != 0) AnimateObject(speed > 0 ? kBend : -kBend, _time);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (!IsCar(other)) return;
    _bend.Kill();
    // Springs to zero rotation, not to the angle it had before, so the object has to be authored
    // at zero. This also runs when entering caused no bend.
    _bend = engine::tween::Rotate(Owner(), engine::Vec3{0}, 0.5f).SetEase(engine::Ease::OutBack);
    isAnimation = false;
  }

  bool isAnimation = false;
  float _time = 2;  // seconds of the bend
  engine::Tween _bend;
};
ENGINE_COMPONENT(AnimationObjectOnDetect);

// Starts its animator afresh whenever it is switched on or off, however it was left.
class KeepAnimatorState final : public engine::Component {
 public:
  static void Describe(engine::Type<KeepAnimatorState>& /*type*/) {}

 private:
  void OnCreate() override {
    _animator = Get<engine::Animator>();
    if (_animator) _animator->keepState = true;
  }
  void OnEnable() override {
    // Rebound here as well as in OnDisable, so the start is fresh even if the animator was changed
    // while this was off.
    if (_animator) _animator->Rebind();
  }
  void OnDisable() override {
    if (_animator) _animator->Rebind();
  }

  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(KeepAnimatorState);

}  // namespace Roadvale
