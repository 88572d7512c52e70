// A wooden bridge that rumbles and puffs dust while the car is on it, and falls quiet after.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace Roadvale {

class BridgeParticlesController final : public engine::Component {
 public:
  static void Describe(engine::Type<BridgeParticlesController>& type) {
    type.Field("_particles", &BridgeParticlesController::_particles)
        .Field("_audioClip", &BridgeParticlesController::_audioClip)
        .Field("_soundIncreaseDeltaTime", &BridgeParticlesController::_soundIncreaseDeltaTime)
        .Field("_soundDecreaseDeltaTime", &BridgeParticlesController::_soundDecreaseDeltaTime)
        .Field("_soundMax", &BridgeParticlesController::_soundMax)
        .Property("volume", [](const BridgeParticlesController& b) { return b._source ? b._source->Volume() : 0.f; })
        .Action("DisableSound", &BridgeParticlesController::DisableSound);
  }

  // Starts the fade.
  void DisableSound() {
    _fade.Stop();
    _fade = Start(Fade());
  }

  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  engine::Asset<engine::AudioClip> _audioClip;
  float _soundIncreaseDeltaTime = 0.01f;  // of the volume, each physics step on the bridge
  float _soundDecreaseDeltaTime = 0.05f;  // each tenth of a second after
  float _soundMax = 0.8f;

 private:
  void OnStart() override {
    _source = Owner().Add<engine::AudioSource>();
    _source->SetClip(_audioClip);
    _source->SetLoop(true);
    _source->SetVolume(0);
    _source->SetPlayOnEnable(false);
  }

  // The car's body and wheels come and go one by one; the car is on the bridge while any of them is.
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.Owner().HasTag("Car") || _inside++ > 0 || !_source) return;
    if (!_source->IsPlaying()) _source->Play();
    _fade.Stop();
    SetEmission(true);
  }

  void OnTriggerStay(engine::Collider& other) override {
    if (!other.Owner().HasTag("Car") || !_source || _raised) return;
    _raised = true;
    if (_source->Volume() <= _soundMax) _source->SetVolume(_source->Volume() + _soundIncreaseDeltaTime);
  }

  void OnTriggerExit(engine::Collider& other) override {
    if (!other.Owner().HasTag("Car") || _inside == 0 || --_inside > 0) return;
    DisableSound();
    SetEmission(false);
  }

  void OnPhysicsStep() override { _raised = false; }
  void OnDisable() override {
    StopAllRoutines();
    _inside = 0;
  }

  void SetEmission(bool on) {
    for (const auto& system : _particles) {
      if (!system) continue;
      system->SetEmission(on);
      if (on) system->Play();
    }
  }

  engine::Routine Fade() {
    while (_source && _source->Volume() > 0) {
      co_await engine::Seconds(0.1f);
      _source->SetVolume(_source->Volume() - _soundDecreaseDeltaTime);
    }
  }

  engine::Ref<engine::AudioSource> _source;
  engine::RoutineHandle _fade;
  int _inside = 0;
  bool _raised = false;  // in this physics step, once for all of the car's parts
};
ENGINE_COMPONENT(BridgeParticlesController);

}  // namespace Roadvale
