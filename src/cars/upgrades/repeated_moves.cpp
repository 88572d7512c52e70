/*
 * Two components repeat something on a named timer: one replays an animation, the other plays a
 * sound clip. Each starts its timer on enable if the scene's name fits, and cancels it on disable
 * or when the end of the race is announced. They differ at the finish: the animation component
 * also switches its animator and itself off, while the sound component stays enabled and merely
 * loses its timer.
 */
#include "cars/race/end_of_race.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "framework/transition/scene_transition.h"
#include "services/sound/sound.h"

// What an upgrade does over and over on the road: a move, or a sound. Both stop at the finish.
namespace Roadvale::_Upgrades {

class UpgradeAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<UpgradeAnimation>& type) {
    type.Field("delay", &UpgradeAnimation::delay)
        .Action("PlayAnimation", &UpgradeAnimation::PlayAnimation)
        .Action("EnableAnimation", &UpgradeAnimation::EnableAnimation);
  }

  void PlayAnimation() {
    // The old timer goes first, so a repeated call restarts the wait instead of adding a second
    // timer. With a delay of 10 the plays come at 10, 20 and 30 seconds, none at the start.
    CancelCall(kRepeat);
    CallRepeating(kRepeat, delay, delay, [this] {
      if (_animator) _animator->Replay(0, 0);
    });
  }

  void EnableAnimation() {
    if (_animator && !_animator->IsEnabled()) _animator->SetEnabled(true);
  }

  float delay = 10;  // seconds between two plays

 private:
  void OnStart() override { _animator = Get<engine::Animator>(); }

  void OnEnable() override {
    EndOfRace::disableComponents.AddListener(this, &UpgradeAnimation::DisableAnimation);
    // Looked up here as well as in OnStart, because the steps below need the animator at once.
    if (!_animator) _animator = Get<engine::Animator>();
    if (SceneTransition::CurrentSceneName().find("City") != std::string::npos) {
      // The finish leaves the animator off, so it is switched on again before the timer starts.
      EnableAnimation();
      PlayAnimation();
    }
  }

  void OnDisable() override {
    EndOfRace::disableComponents.RemoveListenersOf(this);
    CancelCall(kRepeat);
  }

  // Without an animator nothing is switched off, not even this component.
  void DisableAnimation() {
    if (!_animator) return;
    CancelCall(kRepeat);
    _animator->SetEnabled(false);
    SetEnabled(false);
  }

  static constexpr std::string_view kRepeat = "PlayAnimation";

  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(UpgradeAnimation);

class UpgradeSound final : public engine::Component {
 public:
  static void Describe(engine::Type<UpgradeSound>& type) {
    type.Field("delay", &UpgradeSound::delay).Action("RepeatingSound", &UpgradeSound::RepeatingSound);
  }

  void RepeatingSound() {
    // As with the animation, one timer at a time under this name.
    CancelCall(kRepeat);
    CallRepeating(kRepeat, delay, delay, [this] {
      if (_sound) _sound->PlaySoundClip(0);
    });
  }

  float delay = 0;  // seconds between two plays; give it one

 private:
  void OnStart() override { _sound = Get<Kivo::Common::Sound>(); }

  void OnEnable() override {
    EndOfRace::disableComponents.AddListener(this, &UpgradeSound::DisableSound);
    SceneTransition::onPaintingSceneLoaded.AddListener(this, &UpgradeSound::DisableSound);
    if (!_sound) _sound = Get<Kivo::Common::Sound>();
    // Any scene whose name does not begin with "Garage_" starts the sound; the name elsewhere in
    // the string does not count.
    if (!SceneTransition::CurrentSceneName().starts_with("Garage_")) RepeatingSound();
  }

  void OnDisable() override {
    EndOfRace::disableComponents.RemoveListenersOf(this);
    SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
    DisableSound();
  }

  // Cancels the plays to come and does not touch a clip that has begun. The component stays
  // enabled, so the sound returns with the next enable or a call to RepeatingSound.
  void DisableSound() { CancelCall(kRepeat); }

  static constexpr std::string_view kRepeat = "RepeatingSound";

  engine::Ref<Kivo::Common::Sound> _sound;
};
ENGINE_COMPONENT(UpgradeSound);

}  // namespace Roadvale::_Upgrades
