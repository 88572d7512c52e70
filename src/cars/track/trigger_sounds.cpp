// Sounds of the track's scenery, started by the car.
#include "cars/track/scenery_random.h"
#include "cars/track/track_car.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"
#include "services/sound/sounds_player.h"

namespace Roadvale {

namespace {
// Matches any name that contains the word, `WheelFront` and `BackWheel` alike, but not `wheel`,
// since case counts.
bool IsWheel(const engine::Object& object) { return object.Name().find("Wheel") != std::string::npos; }
}  // namespace

// A loop that swells while the car is inside the zone and dies away once it has gone.
class SoundLoopInTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundLoopInTrigger>& type) {
    type.Field("targetObjectTag", &SoundLoopInTrigger::targetObjectTag)
        .Field("transitionDuration", &SoundLoopInTrigger::transitionDuration)
        .Field("_audioSource", &SoundLoopInTrigger::_audioSource)
        .Field("_minVolume", &SoundLoopInTrigger::_minVolume)
        .Field("_maxVolume", &SoundLoopInTrigger::_maxVolume);
  }

 private:
  void OnStart() override {
    if (!_audioSource) _audioSource = Get<engine::AudioSource>();
    if (!_audioSource) return;
    _audioSource->SetEnabled(false);
    _audioSource->SetLoop(false);
  }
  void OnTriggerEnter(engine::Collider& /*other*/) override {
    if (!_audioSource) return;
    _audioSource->SetLoop(true);
    _audioSource->SetEnabled(true);
    if (!_audioSource->IsPlaying()) _audioSource->Play();
  }
  void OnTriggerStay(engine::Collider& other) override {
    // Called again and again while a collider stays inside, so the flag lets only the first call
    // start the swell; otherwise each one would begin the tween anew and the volume would hardly
    // climb.
    if (!_audioSource || _isVolumeIncreasing || !other.Owner().HasTag(targetObjectTag)) return;
    _isVolumeIncreasing = true;
    _volumeTween.Kill();
    _volumeTween =
        engine::tween::Volume(*_audioSource, _maxVolume, transitionDuration).SetEase(engine::Ease::InOutSine);
  }
  void OnTriggerExit(engine::Collider& /*other*/) override {
    if (!_audioSource) return;
    _volumeTween.Kill();
    _volumeTween = engine::tween::Volume(*_audioSource, _minVolume, transitionDuration)
                       .SetEase(engine::Ease::InOutSine)
                       .OnComplete(this, [this] {
                         // Runs when the fade has reached `_minVolume`, so the loop isn't cut off
                         // halfway down. Lowering the flag lets a later visit raise the volume
                         // again.
                         _isVolumeIncreasing = false;
                         _audioSource->SetEnabled(false);
                       });
  }

  std::string targetObjectTag = "Car";
  float transitionDuration = 1;  // seconds
  engine::Ref<engine::AudioSource> _audioSource;
  float _minVolume = 0, _maxVolume = 1;
  engine::Tween _volumeTween;
  bool _isVolumeIncreasing = false;
};
ENGINE_COMPONENT(SoundLoopInTrigger);

// Birds as the car drives onto a bridge, and a thump at each column it passes at speed.
class BridgeSounds final : public engine::Component {
 public:
  static void Describe(engine::Type<BridgeSounds>& type) {
    type.Field("birds", &BridgeSounds::birds)
        .Field("birdsVol", &BridgeSounds::birdsVol)
        .Field("columnPass", &BridgeSounds::columnPass)
        .Field("columnsVol", &BridgeSounds::columnsVol)
        .Field("minCarSpeed", &BridgeSounds::minCarSpeed)
        .Field("delay", &BridgeSounds::delay);
  }

 private:
  void OnCreate() override {
    // Each clip gets a source of its own, so a thump and the birds keep their own volumes and
    // don't interrupt each other. Play on enable is off because only the trigger calls may start
    // them.
    const auto source = [this](const engine::Asset<engine::AudioClip>& clip, float volume) {
      return &Owner().Add<engine::AudioSource>([&](engine::AudioSource& each) {
        each.SetPlayOnEnable(false);
        each.SetLoop(false);
        each.SetClip(clip);
        each.SetVolume(volume);
      });
    };
    audioSourceBirds = source(birds, birdsVol);
    audioSourceColumnPass = source(columnPass, columnsVol);
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.Owner().HasTag("Car")) return;
    if (birds) audioSourceBirds->Play();
    // Looked up once and kept. If this collider's object has no body, `car` stays null,
    // OnTriggerStay stays quiet, and the next entry tries again.
    if (!car) car = other.Owner().Get<engine::Body>();
  }
  void OnTriggerStay(engine::Collider& other) override {
    if (!other.Owner().HasTag("Car") || !car || !columnPass) return;
    // The speed counts in either direction, so -30 passes a minimum of 25. After a thump at 10.0
    // seconds the next waits until past 10.25, and a car that stays inside at speed goes on
    // thumping at that pace. `lastTime` starts at -1 so that the first thump needn't wait.
    if (std::abs(car->Velocity().x) < minCarSpeed || engine::Time() <= lastTime + delay) return;
    audioSourceColumnPass->PlayOneShot(columnPass);
    lastTime = engine::Time();
  }

  engine::Asset<engine::AudioClip> birds, columnPass;
  float birdsVol = 0.7f, columnsVol = 0.8f;
  float minCarSpeed = 25;  // units a second, either way
  float delay = 0.25f;     // the least seconds between two columns
  float lastTime = -1;
  engine::Ref<engine::AudioSource> audioSourceBirds, audioSourceColumnPass;
  engine::Ref<engine::Body> car;
};
ENGINE_COMPONENT(BridgeSounds);

// A tree whose animation events let it hoot now and then.
class OwlTreeSound final : public engine::Component {
 public:
  static void Describe(engine::Type<OwlTreeSound>& type) {
    type.Field("clip", &OwlTreeSound::clip)
        .Field("clips", &OwlTreeSound::clips)
        .Field("volume", &OwlTreeSound::volume)
        .Action("PlaySound", &OwlTreeSound::PlaySound)
        .Action("PlayRandomSoundClip", &OwlTreeSound::PlayRandomSoundClip);
  }

  void PlaySound() {
    // A draw of 0 or 1 gives each call an even chance, and a hoot that still sounds is not
    // overlaid. `volume` isn't used here, only in PlayRandomSoundClip.
    if (clip && _audioSource && SceneryRandom().Range(0, 2) == 0 && !_audioSource->IsPlaying()) {
      _audioSource->PlayOneShot(clip);
    }
  }
  // A finger's hoot cuts short the one the owl was giving by itself, so that every tap is heard.
  void PlayRandomSoundClip() {
    if (clips.empty() || !_audioSource) return;
    // The upper end is left out, so the size itself is a valid bound: 3 clips give index 0, 1 or
    // 2. An empty list has returned already.
    const auto& chosen = clips[SceneryRandom().Range(0, static_cast<int>(clips.size()))];
    _audioSource->Stop();
    _audioSource->PlayOneShot(chosen, volume);
  }

 private:
  void OnStart() override { _audioSource = Get<engine::AudioSource>(); }

  engine::Asset<engine::AudioClip> clip;
  std::vector<engine::Asset<engine::AudioClip>> clips;
  float volume = 1;
  engine::Ref<engine::AudioSource> _audioSource;
};
ENGINE_COMPONENT(OwlTreeSound);

// A knock, at a pitch of its own each time, when the car or a wheel runs into it.
class SoundOnCollision final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundOnCollision>& type) {
    type.Field("pitchLow", &SoundOnCollision::pitchLow)
        .Field("pitchTop", &SoundOnCollision::pitchTop)
        .Field("_audioSource", &SoundOnCollision::_audioSource);
  }

 private:
  void OnCreate() override {
    if (!_audioSource) _audioSource = Get<engine::AudioSource>();
  }
  void OnCollisionEnter(const engine::Collision& hit) override {
    const engine::Object& other = hit.other.Owner();
    // A wheel counts by name, as its object may not carry the car's tag.
    if (!_audioSource || (!other.HasTag("Car") && !IsWheel(other))) return;
    // Pitch belongs to the source and so is set before Play. With both limits at their default of
    // 1 the knock keeps one pitch.
    _audioSource->SetPitch(SceneryRandom().Range(pitchLow, pitchTop));
    _audioSource->Play();
  }

  float pitchLow = 1, pitchTop = 1;
  engine::Ref<engine::AudioSource> _audioSource;
};
ENGINE_COMPONENT(SoundOnCollision);

// One of two bumps when a wheel lands on rough ground, never too close together.
class OffRoadSound final : public engine::Component {
 public:
  static void Describe(engine::Type<OffRoadSound>& type) { type.Field("delay", &OffRoadSound::delay); }

 private:
  void OnCollisionEnter(const engine::Collision& hit) override {
    if (!IsWheel(hit.other.Owner())) return;
    // -1 means that no bump has sounded yet. Without that test a delay of 2 would mute a bump at
    // 0.5 seconds, since -1 + 2 is 1. After a bump at 5.0 and with a delay of 0.4, the next can
    // come at 5.4.
    if (_time != -1 && engine::Time() < _time + delay) return;
    _i = SceneryRandom().Range(0, 2);
    if (const auto sound = Get<Kivo::Common::Sound>()) sound->PlaySoundClip(_i);
    _time = engine::Time();
  }

  float delay = 0.4f;  // seconds
  float _time = -1;
  int _i = 0;
};
ENGINE_COMPONENT(OffRoadSound);

namespace _Utils {

// A pop whenever one of its particles dies: balloons, bubbles.
class ParticlesPlaySoundOnDie final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticlesPlaySoundOnDie>& type) {
    type.Field("clip", &ParticlesPlaySoundOnDie::clip)
        .Field("particleSystem", &ParticlesPlaySoundOnDie::particleSystem, engine::Required);
  }

 private:
  // The first frame is compared with this count, so particles already there cause no pop.
  // `particleSystem` is required in the scene, hence no null check.
  void OnStart() override { _numberOfParticles = particleSystem->Count(); }
  void OnFrame() override {
    const int count = particleSystem->Count();
    // Deaths are read from a drop in the count since the last frame: 5 to 3 gives one pop, and 5
    // to 5 or 6 gives none.
    if (count < _numberOfParticles && clip) {
      if (const auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(clip);
    }
    // Stored on every frame, popped or not, so one drop is heard once.
    _numberOfParticles = count;
  }

  Kivo::Common::Audio::Clip clip;
  engine::Ref<engine::ParticleSystem> particleSystem;
  int _numberOfParticles = 1;
};
ENGINE_COMPONENT(ParticlesPlaySoundOnDie);

}  // namespace _Utils

}  // namespace Roadvale
