/*
 * Switches a set of effects together: particle objects, an animator, a trail and further objects.
 * They go off at start, on when a track has loaded, and off again when the painting scene starts
 * to load. Sounds asked for by number take a separate path and pass only while a flag set at start
 * still holds. The end of the race clears that flag and may stop the animator, but leaves the
 * other effects on until the next scene change.
 */
#include "cars/race/end_of_race.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/shapes/trail_renderer.h"
#include "framework/transition/scene_transition.h"
#include "services/sound/sound.h"

namespace Roadvale::_Upgrades {

// What an upgrade shows only on the road: its sparks, its moves, its trail. Its animation may call for sounds, which
// stop at the finish.
class UpgradesEnabledAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<UpgradesEnabledAnimation>& type) {
    type.Field("particles", &UpgradesEnabledAnimation::particles)
        .Field("anim", &UpgradesEnabledAnimation::anim)
        .Field("trail", &UpgradesEnabledAnimation::trail)
        .Field("gameObjects", &UpgradesEnabledAnimation::gameObjects)
        .Field("_disableAnim", &UpgradesEnabledAnimation::_disableAnim)
        .Action("PlayAnimationSound", &UpgradesEnabledAnimation::PlayAnimationSound)
        .Action("SetEnabledObjects", &UpgradesEnabledAnimation::SetEnabledObjects);
  }

  void SetEnabledObjects(bool enabled) {
    for (const engine::Ref<engine::ParticleSystem>& each : particles) {
      if (each) each->Owner().SetActive(enabled);
    }
    EnableAnimation(enabled);
    if (trail) trail->SetEnabled(enabled);
    for (const engine::Ref<engine::Object>& each : gameObjects) {
      if (each) each->SetActive(enabled);
    }
  }

  void EnableAnimation(bool enabled) {
    if (!anim) return;
    // The animator is rebound before the switch in both directions, so each change of state goes
    // through a rebind.
    anim->Rebind();
    anim->SetEnabled(enabled);
  }

  void PlayAnimationSound(int idSound) {
    // Requests that come before OnStart, or after the finish, are dropped without a sound.
    if (_canPlay && _soundComponent) _soundComponent->PlaySoundClip(idSound);
  }

 private:
  void OnStart() override {
    SetEnabledObjects(false);
    _soundComponent = Get<Kivo::Common::Sound>();
    // The one place that allows sounds. Without a sound component beside this one the flag stays
    // false.
    _canPlay = static_cast<bool>(_soundComponent);
  }

  void OnEnable() override {
    EndOfRace::disableComponents.AddListener(this, &UpgradesEnabledAnimation::DisableSound);
    // The lambdas are registered under `this`, so RemoveListenersOf in OnDisable finds them
    // without a stored handle. While disabled, the component misses scene changes and the effects
    // stay as they were.
    SceneTransition::onCarsTrackLoaded.AddListener(this, [this] { SetEnabledObjects(true); });
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, [this] { SetEnabledObjects(false); });
  }

  void OnDisable() override {
    EndOfRace::disableComponents.RemoveListenersOf(this);
    SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this);
    SceneTransition::onPaintingSceneLoadStart.RemoveListenersOf(this);
  }

  // For good: a finished car stays quiet on later rides too.
  void DisableSound() {
    _canPlay = false;
    // Unlike the sound, the animation comes back: the next loaded track enables it again through
    // SetEnabledObjects.
    if (_disableAnim) EnableAnimation(false);
  }

  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::TrailRenderer> trail;
  std::vector<engine::Ref<engine::Object>> gameObjects;
  bool _disableAnim = false;  // the finish also stops its animation
  engine::Ref<Kivo::Common::Sound> _soundComponent;
  bool _canPlay = false;
};
ENGINE_COMPONENT(UpgradesEnabledAnimation);

}  // namespace Roadvale::_Upgrades
