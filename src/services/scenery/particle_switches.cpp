// Particle effects that taps and events switch on and off.

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "services/extended_methods.h"

using engine::ParticleSystem;
using ExtendedMethods::Timeout;

// Turns its object's particles up, and back to what they were.
class ParticleSystemEmission final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticleSystemEmission>& type) {
    type.Field("_toEmission", &ParticleSystemEmission::_toEmission)
        .Field("_toSpeed", &ParticleSystemEmission::_toSpeed)
        .Field("_toSize", &ParticleSystemEmission::_toSize)
        .Action("Set", &ParticleSystemEmission::Set)
        .Action("SetFor", &ParticleSystemEmission::SetFor);
  }

  // The values to go back to are read once, in OnCreate, and not here, so calling this twice with
  // true cannot overwrite them with the raised ones.
  void Set(bool value) {
    if (!_particle) return;
    _particle->rateOverTime = value ? static_cast<float>(_toEmission) : _initialRate;
    _particle->startSpeed = value ? _toSpeed : _initialSpeed;
    _particle->startSize = value ? _toSize : _initialSize;
  }

  // The effect is up at once, and the timer only has to call Set(false), because the values to
  // return to are already stored.
  void SetFor(float duration) {
    Set(true);
    Timeout(*this, duration, [this] { Set(false); });
  }

 private:
  void OnCreate() override {
    _particle = Get<ParticleSystem>();
    _initialRate = _particle->rateOverTime;
    _initialSpeed = _particle->startSpeed;
    _initialSize = _particle->startSize;
  }

  int _toEmission = 50;
  float _toSpeed = 0.5f;
  float _toSize = 1;
  engine::Ref<ParticleSystem> _particle;
  float _initialRate = 0;
  // Ranges and not single numbers, so a speed or size that varied between particles gets its
  // spread back, although the raised value is one number.
  engine::FloatRange _initialSpeed, _initialSize;
};
ENGINE_COMPONENT(ParticleSystemEmission);

class ParticleOnClick final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticleOnClick>& type) {
    type.Field("_particleSystem", &ParticleOnClick::_particleSystem)
        .Field("_playDuration", &ParticleOnClick::_playDuration)
        .Field("OnTouch", &ParticleOnClick::OnTouch);
  }

 private:
  void OnPress() override {
    // The pending Stop call doubles as the busy flag. With a duration of 3, a tap after 1 second
    // is dropped without raising OnTouch, and one after the stop has run plays again. Without a
    // particle system a tap does nothing, and OnTouch stays silent too.
    if (!_particleSystem || IsCallPending("Stop")) return;
    _particleSystem->Play();
    CallAfter("Stop", _playDuration, [this] { _particleSystem->Stop(); });
    OnTouch.Dispatch();
  }

  engine::Ref<ParticleSystem> _particleSystem;
  float _playDuration = 3;  // taps are ignored meanwhile
  engine::ActionEvent OnTouch;
};
ENGINE_COMPONENT(ParticleOnClick);

// Plays or stops the particle system on its own object on request. OnStart stops it, so it stays
// quiet until SetActiveParticle(true) is called, and a call made before OnStart is undone by it.
class SwitchWeatherMode final : public engine::Component {
 public:
  static void Describe(engine::Type<SwitchWeatherMode>& type) {
    type.Action("SetActiveParticle", &SwitchWeatherMode::SetActiveParticle);
  }

  void SetActiveParticle(bool enable) { enable ? Get<ParticleSystem>()->Play() : Get<ParticleSystem>()->Stop(); }

 private:
  void OnStart() override { SetActiveParticle(false); }
};
ENGINE_COMPONENT(SwitchWeatherMode);

// The dark side of a cloud, which fades in for rain and leaves its rain behind where it is.
class FadeInOnEnable final : public engine::Component {
 public:
  static void Describe(engine::Type<FadeInOnEnable>& type) {
    type.Field("_particles", &FadeInOnEnable::_particles)
        .Action("EnableDarkCloud", &FadeInOnEnable::EnableDarkCloud)
        .Action("DisableDarkCloud", &FadeInOnEnable::DisableDarkCloud);
  }

  void EnableDarkCloud() {
    // DisableDarkCloud only fades the sprite and does not put the rain back under the cloud, so
    // the separation lasts.
    for (const auto& rain : _particles) rain->Owner().SetParent({});
    FadeTo(0.55f, 2);
  }

  void DisableDarkCloud() { FadeTo(0, 1); }

 private:
  void FadeTo(float alpha, float seconds) {
    // The earlier fade has to go first, or switching off soon after switching on would leave two
    // tweens pulling at the same alpha, one towards 0.55 and one towards 0.
    _tween.Kill();
    if (const auto sprite = Get<engine::SpriteRenderer>()) _tween = engine::tween::Fade(*sprite, alpha, seconds);
  }

  std::vector<engine::Ref<ParticleSystem>> _particles;
  engine::Tween _tween;
};
ENGINE_COMPONENT(FadeInOnEnable);
