/*
 * Turns the car's downward speed into a particle rate. Scene signals switch the effect: a loaded
 * track looks up the car's body and sets canPlay, a loaded garage clears it, and in between
 * OnFrame reads the body's velocity and writes the rate. Listeners live from OnEnable to
 * OnDisable, so a disabled component misses scene changes and loop signals and keeps the flags it
 * had.
 */
#include "cars/car/car_wheel.h"
#include "cars/cars_signals.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "framework/signals/game_signals.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {
namespace {

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::CarsSignals::CarOnLoopSignal;

constexpr float kFalling = -1;      // units a second downward, from which the load spills
constexpr float kMostSpilled = 20;  // particles a second

}  // namespace

// A load on the car, sand or rubble, that spills out behind it while it falls, and in loops if so told; quiet in the
// garage and on the ground.
class BoxShake final : public engine::Component {
 public:
  static void Describe(engine::Type<BoxShake>& type) {
    type.Field("anim", &BoxShake::anim)
        .Field("particles", &BoxShake::particles)
        .Field("_playOnLoops", &BoxShake::_playOnLoops)
        .Field("_fallOverTime", &BoxShake::_fallOverTime, engine::ReadOnly)
        .Field("canPlay", &BoxShake::canPlay, engine::ReadOnly)
        .Action("DisableAnimationOnGarage", &BoxShake::DisableAnimationOnGarage)
        .Action("EnableUpgradeOnTrack", &BoxShake::EnableUpgradeOnTrack);
  }

  void DisableAnimationOnGarage() {
    if (particles) particles->Owner().SetActive(false);
    if (anim) anim->SetEnabled(false);
    canPlay = false;
  }

  void EnableUpgradeOnTrack() {
    // A track whose scene name does not begin with "City" gets the same quiet state as the garage.
    if (!SceneTransition::CurrentSceneName().starts_with("City")) return DisableAnimationOnGarage();
    // Cleared before the particle object is woken, so that a rate left from an earlier track does
    // not spill until OnFrame sets a new one.
    if (particles) particles->rateOverTime = 0;
    canPlay = true;
    if (anim) anim->SetEnabled(true);
    if (particles) particles->Owner().SetActive(true);
    // With no car the earlier body is kept; OnFrame idles as long as there is none.
    if (const auto car = CarWheel::instance) _rigidBody2D = car->rb2d;
  }

  void CarOnLoopState(bool state) { _isOnLoop = state; }

 private:
  void OnEnable() override {
    SceneTransition::onPaintingSceneLoaded.AddListener(this, &BoxShake::DisableAnimationOnGarage);
    SceneTransition::onCarsTrackLoaded.AddListener(this, &BoxShake::EnableUpgradeOnTrack);
    Signals::Get<CarOnLoopSignal>().AddListener(this, &BoxShake::CarOnLoopState);
  }

  void OnDisable() override {
    SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
    SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this);
    Signals::Get<CarOnLoopSignal>().RemoveListenersOf(this);
  }

  void OnFrame() override {
    if (!canPlay || !particles || !_rigidBody2D) return;
    const float fall = _rigidBody2D->Velocity().y;
    // In a loop with _playOnLoops set, the other branch runs even while the car climbs.
    if (fall > kFalling && !(_playOnLoops && _isOnLoop)) {
      particles->rateOverTime = 0;
    } else {
      // Half the falling speed: -10 gives 5 particles a second, -40 and faster gives 20, and a
      // climb of 6 gives -3, which is raised to 0.
      particles->rateOverTime = _fallOverTime = std::clamp(-0.5f * fall, 0.f, kMostSpilled);
    }
  }

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::ParticleSystem> particles;
  // Keeps its value while the load is quiet, as that branch writes only the particle system's
  // rate.
  float _fallOverTime = 0;  // particles a second, last given
  bool _playOnLoops = false;
  engine::Ref<engine::Body> _rigidBody2D;
  bool canPlay = false;
  bool _isOnLoop = false;
};
ENGINE_COMPONENT(BoxShake);

}  // namespace Roadvale
