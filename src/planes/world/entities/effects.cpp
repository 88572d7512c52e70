// Sounds and particles that the plane or an event sets off.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace Kivo::Planes {

using engine::Ref;

// Plays all of its systems, or none if one of them is missing.
class PlayParticles final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayParticles>& type) {
    type.Field("_particles", &PlayParticles::_particles).Action("PlayAllParticles", &PlayParticles::PlayAllParticles);
  }

  void PlayAllParticles() const {
    // The check runs over the whole list before the first Play, so a gap at the end cannot leave
    // earlier systems playing. An empty list passes it and plays nothing.
    if (std::ranges::any_of(_particles, [](const auto& system) { return !system; })) return;
    for (const Ref<engine::ParticleSystem>& system : _particles) system->Play();
  }

 private:
  std::vector<Ref<engine::ParticleSystem>> _particles;
};
ENGINE_COMPONENT(PlayParticles);

namespace Environment {

// Plays a sound, particles and an animation, either through its actions or, with _selfTrigger set,
// when a collider with _playerTag enters its trigger.
class AudioAndParticles final : public engine::Component {
 public:
  static void Describe(engine::Type<AudioAndParticles>& type) {
    type.Field("_audio", &AudioAndParticles::_audio)
        .Field("_playerTag", &AudioAndParticles::_playerTag)
        .Field("_selfTrigger", &AudioAndParticles::_selfTrigger)
        .Field("_source", &AudioAndParticles::_source)
        .Field("_particles", &AudioAndParticles::_particles)
        .Field("_animator", &AudioAndParticles::_animator)
        .Field("_trigerName", &AudioAndParticles::_trigerName)
        .Action("PlayAudioAndParticles", &AudioAndParticles::PlayAudioAndParticles)
        .Action("PlayAudio", &AudioAndParticles::PlayAudio)
        .Action("PlayAudioClip", &AudioAndParticles::PlayAudioClip)
        .Action("PlayParticles", &AudioAndParticles::PlayParticles);
  }

  void PlayAudioAndParticles() {
    // The two are independent here: without a source or a clip the sound is skipped, but the
    // particles still play.
    PlayAudio();
    PlayParticles();
  }
  void PlayAudio() { PlayAudioClip(_audio); }
  void PlayAudioClip(const engine::Asset<engine::AudioClip>& clip) {
    if (!CanPlayAudio()) return;
    // An empty clip falls back to _audio. CanPlayAudio demands _audio in either case, so a clip
    // passed in is not played while _audio is unset.
    _source->SetClip(clip ? clip : _audio);
    _source->Play();
  }
  void PlayParticles() {
    if (_particles) _particles->Play();
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!_selfTrigger) return engine::LogInfo("Audio should be called from some manager");
    if (!other.HasTag(_playerTag)) return;
    // The animation needs neither sound nor particles, so it is triggered before the audio check.
    if (_animator) _animator->SetTrigger(_trigerName);
    // On this path the particles depend on the sound: without both a source and _audio, neither
    // plays. Calling PlayParticles directly has no such condition.
    if (CanPlayAudio()) PlayAudioAndParticles();
  }

  bool CanPlayAudio() const { return _source && _audio; }

  engine::Asset<engine::AudioClip> _audio;
  std::string _playerTag;
  bool _selfTrigger = false;  // answers the plane by itself
  Ref<engine::AudioSource> _source;
  Ref<engine::ParticleSystem> _particles;
  Ref<engine::Animator> _animator;
  std::string _trigerName;
};
ENGINE_COMPONENT(AudioAndParticles);

}  // namespace Environment
}  // namespace Kivo::Planes
