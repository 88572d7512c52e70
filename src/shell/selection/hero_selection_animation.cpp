/*
 * Drives the hero's Animator from two routines, scroll events and actions. Idle alternates rest
 * with a random or bored animation, GetBored runs the clock that decides which, and a scroll event
 * can start a swipe or restart that clock. _currentState is the state last asked for through
 * SetState, while IsPlayingIdle asks the Animator what is really playing; the actions rely on the
 * second.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/controls/scroll_view.h"

namespace Kivo::Common::SceneSelection {

enum class HeroState { Idle, Boring, Random, Swipe, HeadAnimating };

// The hero beside the vehicles: it says hello, fidgets, gets bored when left alone, and answers swipes and taps.
class HeroSelectionAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<HeroSelectionAnimation>& type) {
    using Self = HeroSelectionAnimation;
    type.Field("_scrollRect", &Self::_scrollRect, engine::Required)
        .Field("_minIdleDuration", &Self::_minIdleDuration)
        .Field("_maxIdleDuration", &Self::_maxIdleDuration)
        .Field("_boringDelay", &Self::_boringDelay)
        .Field("_randomAnimationCount", &Self::_randomAnimationCount)
        .Field("_initialHelloDuration", &Self::_initialHelloDuration)
        .Field("_currentState", &Self::_currentState, engine::ReadOnly)
        .Action("PlayRandomAnimation", &Self::PlayRandomAnimation)
        .Action("PlayHeadTapAnimation", &Self::PlayHeadTapAnimation)
        .Action("PlayJumpOrLaughAnimation", &Self::PlayJumpOrLaughAnimation);
  }

  void SetState(HeroState state) {
    _currentState = state;
    // Swipe leaves the flag as the previous state set it.
    if (state != HeroState::Swipe) _heroAnimator->SetBool("IsIdleChangeAllowed", state == HeroState::Idle);
    switch (state) {
      case HeroState::Idle: break;
      case HeroState::Boring: _heroAnimator->SetTrigger("Boring"); break;
      // The upper bound is excluded, so a count of 6 gives ids 0 to 5.
      case HeroState::Random: SetRandomTriggerWithId(engine::RandomRange(0, _randomAnimationCount)); break;
      case HeroState::Swipe: _heroAnimator->SetTrigger("Swipe"); break;
      case HeroState::HeadAnimating: _heroAnimator->SetTrigger("HeadTap"); break;
    }
  }

  void PlayRandomAnimation() {
    if (IsPlayingIdle()) SetState(HeroState::Random);
  }
  void PlayHeadTapAnimation() {
    if (IsPlayingIdle()) SetState(HeroState::HeadAnimating);
  }
  // The jump and the laugh are the first two of the random animations.
  void PlayJumpOrLaughAnimation() {
    // This goes round SetState, so _currentState and IsIdleChangeAllowed stay as they are.
    if (IsPlayingIdle()) SetRandomTriggerWithId(engine::RandomRange(0, 2));
  }

 private:
  static constexpr float kFastSwipe = 200;  // pixels a second
  static constexpr float kSecondsToAct = 2;

  void OnCreate() override { _heroAnimator = Get<engine::Animator>(); }
  void OnEnable() override { _scrollRect->onValueChanged.AddListener(this, &HeroSelectionAnimation::OnValueChanged); }

  void OnStart() override {
    Start(Idle());
    _boringCoroutine = Start(GetBored());
  }

  void OnDisable() override {
    // The view can already be gone here, for example when both are destroyed together.
    if (_scrollRect) _scrollRect->onValueChanged.RemoveListener(this, &HeroSelectionAnimation::OnValueChanged);
    StopAllRoutines();
  }

  bool IsPlayingIdle() const { return _heroAnimator->IsInTag("Idle"); }

  void SetRandomTriggerWithId(int id) {
    _heroAnimator->SetInt("RandomAnimID", id);
    _heroAnimator->SetTrigger("Random");
  }

  void OnValueChanged() {
    const float speed = std::abs(_scrollRect->velocity.x);
    // One swipe can send many events; the state check lets the trigger go off once, until another
    // state is set. At exactly 200 neither branch runs.
    if (speed > kFastSwipe && _currentState != HeroState::Swipe) {
      SetState(HeroState::Swipe);
    } else if (speed < kFastSwipe) {
      // Each slow event starts the count again, so boredom needs a row at rest.
      _boringCoroutine.Stop();
      _boringCoroutine = Start(GetBored());
    }
  }

  engine::Routine Idle() {
    co_await engine::Seconds(_initialHelloDuration);
    while (true) {
      SetState(HeroState::Idle);
      co_await engine::Seconds(engine::RandomRange(_minIdleDuration, _maxIdleDuration));
      // A swipe or head tap during the wait has changed the state, and this round then starts
      // nothing; the state goes back to Idle at the top of the loop.
      if (_currentState == HeroState::Idle) SetState(_canBeBored ? HeroState::Boring : HeroState::Random);
      co_await engine::Seconds(kSecondsToAct);
      co_await engine::EndOfFrame();
    }
  }

  engine::Routine GetBored() {
    co_await engine::Seconds(_initialHelloDuration);
    // Clears a Boring trigger that the Animator has not used up yet, so that it cannot play late.
    _heroAnimator->ResetTrigger("Boring");
    _canBeBored = false;
    // With the defaults, boredom is allowed 3 + 6 = 9 seconds after the last restart.
    co_await engine::Seconds(_boringDelay);
    _canBeBored = true;
  }

  engine::Ref<engine::ScrollView> _scrollRect;
  float _minIdleDuration = 3;  // seconds, like the other times
  float _maxIdleDuration = 5;
  float _boringDelay = 6;
  float _initialHelloDuration = 3;
  int _randomAnimationCount = 6;

  engine::Ref<engine::Animator> _heroAnimator;
  HeroState _currentState = HeroState::Idle;
  bool _canBeBored = false;
  engine::RoutineHandle _boringCoroutine;
};
ENGINE_COMPONENT(HeroSelectionAnimation);

}  // namespace Kivo::Common::SceneSelection
