#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "services/sound/clip_list.h"

namespace Roadvale {

// Sounds once in each cycle of a particle effect, at a time or at a number of particles, and again for each step by
// which that number grows. It restarts a looping effect itself, so that it knows where a cycle begins.
class ParticlesSound : public engine::Component {
 public:
  static void Describe(engine::Type<ParticlesSound>& type) {
    type.Field("particleSystem", &ParticlesSound::particleSystem)
        .Field("audioClip", &ParticlesSound::audioClip)
        .Field("volume", &ParticlesSound::volume)
        .Field("startSoundTime", &ParticlesSound::startSoundTime)
        .Field("particlesNeedForPlaySound", &ParticlesSound::particlesNeedForPlaySound)
        .Field("particlesCountForNextStep", &ParticlesSound::particlesCountForNextStep);
  }

 protected:
  virtual void Init() {
    if (!particleSystem) particleSystem = Get<engine::ParticleSystem>();
    if (!particleSystem) {
      engine::LogError("NO PARTICLE SYSTEM ON GAME OBJECT! {}", Owner().Name());
      return SetEnabled(false);
    }
    isLooped = std::exchange(particleSystem->looping, false);
    audioSource = Owner().Add<engine::AudioSource>();
    audioSource->SetVolume(volume);
    curParticlesCountForSound = particlesNeedForPlaySound;
  }

  engine::Ref<engine::ParticleSystem> particleSystem;

 private:
  void OnCreate() final { Init(); }

  void OnFrame() final {
    if (!particleSystem || !audioSource) return;
    const bool byCount = particlesNeedForPlaySound > 0;
    const int count = particleSystem->Count();
    if (byCount && isPlayedSound && particlesCountForNextStep > 0 && count > curParticlesCountForSound) {
      curParticlesCountForSound += particlesCountForNextStep;
      isPlayedSound = false;
    }
    if (!isPlayedSound && (byCount ? count >= particlesNeedForPlaySound : particleSystem->Time() >= startSoundTime)) {
      audioSource->PlayOneShot(engine::RandomItem(audioClip), volume);
      isPlayedSound = true;
    }
    if (isLooped && !particleSystem->IsAlive()) {
      particleSystem->Play();
      isPlayedSound = false;
      curParticlesCountForSound = particlesNeedForPlaySound;
    }
  }

  Kivo::Common::Audio::ClipList audioClip;
  float volume = 1;                   // applied twice: to the source and to the one-shot
  float startSoundTime = 0.1f;        // seconds into the cycle
  int particlesNeedForPlaySound = 0;  // above 0, it goes by count instead of by time
  int particlesCountForNextStep = 0;
  int curParticlesCountForSound = 0;
  engine::Ref<engine::AudioSource> audioSource;
  bool isLooped = false;
  bool isPlayedSound = false;
};
ENGINE_COMPONENT(ParticlesSound);

}  // namespace Roadvale

namespace Kivo::Common {

// Follows only the system that it was given, and stays idle without one.
class CustomParticlesSound final : public Roadvale::ParticlesSound {
 private:
  void Init() override {
    if (particleSystem) return ParticlesSound::Init();
    engine::LogWarning("NO PARTICLE SYSTEM ON GAME OBJECT! ({})", Owner().Path());
  }
};
ENGINE_COMPONENT(CustomParticlesSound);

}  // namespace Kivo::Common
