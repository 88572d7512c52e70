// Things on a scrolled strip lean into a fast swipe, through their animator's "IsMoved" and "Bend".
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "shell/menu/menu_swipe.h"

namespace Kivo::Common::Swipe {

// Runs "Bend" from 0 to 1 after a swipe to the right, and from 1 to 0 after one to the left. A subclass says how fast
// its strip is swiped.
class SwipeBendBase : public engine::Component {
 public:
  static void Describe(engine::Type<SwipeBendBase>& type) {
    type.Field("_minScrollVelocity", &SwipeBendBase::_minScrollVelocity)
        .Field("_easingCurve", &SwipeBendBase::_easingCurve)
        .Field("_maxBendDuration", &SwipeBendBase::_maxBendDuration)
        .Field("_bendSmoothMultiplier", &SwipeBendBase::_bendSmoothMultiplier);
  }

 protected:
  // Called each frame while no bend runs, just before the threshold test. An override that leaves
  // _scrollVelocity alone keeps the last value, which is 0 at first and again after each bend.
  virtual void UpdateVelocity() = 0;  // sets _scrollVelocity

  float _scrollVelocity = 0;

 private:
  void OnCreate() final { _animator = Get<engine::Animator>(); }
  // Killing the tween runs its OnKill callback, which lowers _isMoved. Without that, a strip
  // switched off in mid-bend would come back with the flag still up, and OnFrame would never start
  // another bend.
  void OnDisable() final { _bendTween.Kill(); }

  void OnFrame() final {
    // One bend at a time: the speed isn't even read until the running one is over, so a swipe made
    // meanwhile neither restarts nor turns it.
    if (_isMoved) return;
    UpdateVelocity();
    if (std::abs(_scrollVelocity) >= _minScrollVelocity) StartBendTween();
  }

  void SetIsMoved(bool value) {
    _isMoved = value;
    if (_animator) _animator->SetBool("IsMoved", value);
  }

  void StartBendTween() {
    SetIsMoved(true);
    // Taken once, so the whole bend keeps the side it started with.
    _bendDirection = engine::Sign(_scrollVelocity);
    _bendTween = engine::tween::Value(*this, 0.f, 1, _maxBendDuration, [this](float time) { BendTweenUpdate(time); })
                     .SetEase(_easingCurve)
                     .OnKill(this, [this] {
                       // The one place that lets OnFrame look at the speed again.
                       SetIsMoved(false);
                       _scrollVelocity = 0;
                     });
  }

  void BendTweenUpdate(float bendTime) {
    // A quarter of the way through, a swipe to the right aims at 0.25 and one to the left at 0.75.
    const float target = _bendDirection > 0 ? bendTime : 1 - bendTime;
    // Bend chases the target instead of being set to it, which softens the jump when a swipe to
    // the left starts at 1 while the animator still stands at 0. At 60 frames a second and a
    // multiplier of 20, each frame covers a third of the gap: 0 to 0.33 in the first.
    _animator->SetFloat("Bend",
                        engine::Lerp(_animator->GetFloat("Bend"), target, engine::DeltaTime() * _bendSmoothMultiplier));
  }

  // In the units of the subclass's _scrollVelocity, so it has to be tuned together with them.
  float _minScrollVelocity = 500;
  engine::Curve _easingCurve;
  float _maxBendDuration = 1.1f;  // seconds
  float _bendSmoothMultiplier = 20;

  engine::Ref<engine::Animator> _animator;
  float _bendDirection = 0;
  bool _isMoved = false;
  engine::Tween _bendTween;
};

class SwipeBendMainMenu final : public SwipeBendBase {
 public:
  static void Describe(engine::Type<SwipeBendMainMenu>& type) {
    type.Base<SwipeBendBase>()
        .Field("_menuSwipe", &SwipeBendMainMenu::_menuSwipe)
        .Field("_velocityMultiplier", &SwipeBendMainMenu::_velocityMultiplier);
  }

 private:
  // Turns the row's world units per frame into the scale of _minScrollVelocity. With the defaults,
  // a step of 0.2 gives 1000 and starts a bend, while 0.05 gives 250 and doesn't. With no
  // _menuSwipe set the speed stays 0.
  void UpdateVelocity() override {
    if (_menuSwipe) _scrollVelocity = _menuSwipe->DeltaInertia() * _velocityMultiplier;
  }

  engine::Ref<Utils::Scroll::MenuSwipe> _menuSwipe;
  float _velocityMultiplier = 5000;
};
ENGINE_COMPONENT(SwipeBendMainMenu);

class SwipeBendSelection final : public SwipeBendBase {
 public:
  static void Describe(engine::Type<SwipeBendSelection>& type) {
    type.Base<SwipeBendBase>().Field("_scrollRect", &SwipeBendSelection::_scrollRect, engine::Required);
  }

 private:
  // The scroll view's own horizontal velocity, unscaled; _minScrollVelocity is compared with it
  // directly.
  void UpdateVelocity() override { _scrollVelocity = _scrollRect->velocity.x; }

  engine::Ref<engine::ScrollView> _scrollRect;
};
ENGINE_COMPONENT(SwipeBendSelection);

}  // namespace Kivo::Common::Swipe

// Bends from its own movement along x, whatever moves it: out to one side of 0.5, and back.
class SwipeBend final : public engine::Component {
 public:
  static void Describe(engine::Type<SwipeBend>& type) {
    type.Field("_animatorIsMoved", &SwipeBend::_animatorIsMoved)
        .Field("_animatorBend", &SwipeBend::_animatorBend)
        .Field("_movementThreshold", &SwipeBend::_movementThreshold)
        .Field("_bendThreshold", &SwipeBend::_bendThreshold)
        .Field("_forwardDuration", &SwipeBend::_forwardDuration)
        .Field("_backwardDuration", &SwipeBend::_backwardDuration)
        .Action("ResetAnimator", &SwipeBend::ResetAnimator)
        .Action("StopBendTween", &SwipeBend::StopBendTween);
  }

  // Back to upright, which is 0.5 for the animator. The stop comes first because it clears
  // _isMoved, which SetAnimatorValues then passes on.
  void ResetAnimator() {
    StopBendTween();
    _currnetBend = 0;
    SetAnimatorValues(0.5f);
  }

  // Freezes the lean where it is: the animator isn't written to, and _currnetBend is kept for the
  // next bend to start from.
  void StopBendTween() {
    _bendAnimation.Stop();
    _isMoved = false;
  }

  // Replaces a bend under way. The new one sets out from the present _currnetBend, so the lean
  // doesn't jump. Offsets beyond 1 either way count as a full bend.
  void BendAnimation(float bendOffset, float animationTime) {
    _bendAnimation.Stop();
    _isMoved = true;
    _bendAnimation = Start(Bend(engine::Clamp(bendOffset, -1, 1), animationTime));
  }

 private:
  static constexpr float kNearlyUpright = 0.1f;

  void OnStart() override {
    _animator = Get<engine::Animator>();
    if (!_animator) {
      engine::LogError("Animator not founded: {}", Owner().Name());
      return SetEnabled(false);
    }
    ResetAnimator();
    // Start from the present place, or the distance from 0 would count as a first movement.
    _lastObjectPosition = Owner().Position().x;
  }

  void OnFrame() override {
    const float x = Owner().Position().x, offset = (_lastObjectPosition - x) * _movementThreshold;
    // Returning before _lastObjectPosition is updated is what saves small steps up: at 0.2 units a
    // frame, the third frame reaches 0.6 and passes 0.5. The test for 0 keeps a resting object
    // from bending in every frame when the threshold is 0.
    if (offset == 0 || std::abs(offset) < _bendThreshold) return;
    _lastObjectPosition = x;
    BendAnimation(offset, _forwardDuration);
  }

  engine::Routine Bend(float target, float seconds) {
    co_await Swing(target, seconds);
    // A lean of 0.1 or less goes straight to upright; a larger one swings back first.
    if (std::abs(_currnetBend) > kNearlyUpright) co_await Swing(0, _backwardDuration);
    ResetAnimator();
  }

  engine::Routine Swing(float target, float seconds) {
    const float from = _currnetBend, began = engine::Time();
    for (float progress = 0; progress < 1; co_await engine::EndOfFrame()) {
      _currnetBend = engine::Lerp(from, target, progress);
      // Maps -1 to 1 onto the animator's 0 to 1: a bend of -0.6 becomes 0.2.
      SetAnimatorValues(_currnetBend / 2 + 0.5f);
      // Measured from the clock, so the swing takes the same time at any frame rate. The test also
      // avoids a division by 0.
      progress = seconds > 0 ? (engine::Time() - began) / seconds : 1;
    }
  }

  void SetAnimatorValues(float bendValue) {
    _animator->SetBool(_animatorIsMoved, _isMoved);
    _animator->SetFloat(_animatorBend, bendValue);
  }

  std::string _animatorIsMoved = "IsMoved";
  std::string _animatorBend = "Bend";
  float _movementThreshold = 1;  // bend for each unit moved
  float _bendThreshold = 0.5f;   // less than this is saved up
  float _forwardDuration = 0.4f;
  float _backwardDuration = 0.8f;

  engine::Ref<engine::Animator> _animator;
  float _lastObjectPosition = 0;
  float _currnetBend = 0;  // -1 to 1
  bool _isMoved = false;
  engine::RoutineHandle _bendAnimation;
};
ENGINE_COMPONENT(SwipeBend);
