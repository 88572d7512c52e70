// The sounds that things in the sky make by themselves, and when the plane meets them.
#include "engine/physics/collider.h"
#include "planes/constants_planes.h"
#include "planes/plane_data.h"
#include "services/sound/sound.h"

namespace Kivo::Planes {

using Kivo::Common::Sound;

// Which of an object's clips to play on one kind of occasion, and how loudly.
struct Parameters {
  static void Describe(engine::Type<Parameters>& type) {
    type.Field("thisEnabled", &Parameters::thisEnabled)
        .Field("volumeOverDistance", &Parameters::volumeOverDistance)
        .Field("randomSound", &Parameters::randomSound)
        .Field("minIndex", &Parameters::minIndex)
        .Field("maxIndex", &Parameters::maxIndex)
        .Field("maxVolume", &Parameters::maxVolume)
        .Field("soundDelay", &Parameters::soundDelay)
        .Field("currentVolume", &Parameters::currentVolume)
        .Field("currentIndex", &Parameters::currentIndex);
  }

  // The added 1 lets maxIndex itself be drawn: 2 and 4 give 2, 3 or 4.
  int GetRandomIndex() const { return engine::RandomRange(minIndex, maxIndex + 1); }
  // The caller's volume counts only with volumeOverDistance; otherwise currentVolume is used as it
  // stands, and maxVolume has no effect.
  void PlaySound(Sound& player, float volume) const {
    if (thisEnabled)
      player.PlaySoundClip2(randomSound ? GetRandomIndex() : currentIndex, volumeOverDistance ? volume : currentVolume);
  }

  bool thisEnabled = false;
  bool volumeOverDistance = false;  // otherwise `currentVolume`
  bool randomSound = false;         // otherwise `currentIndex`
  int minIndex = 0;
  int maxIndex = 0;
  float maxVolume = 1;
  float soundDelay = 1;  // seconds between repeats
  float currentVolume = 1;
  int currentIndex = 0;
};

// Plays sounds for four occasions: when the plane hits the object, stays in its trigger or leaves
// it, and while the object idles. Staying and idling are repeating routines, each with a handle
// that keeps a second one from starting beside it.
class PlaySoundOnHit final : public engine::Component {
 public:
  static void Describe(engine::Type<PlaySoundOnHit>& type) {
    type.Field("_soundScript", &PlaySoundOnHit::_soundScript)
        .Field("_onHit", &PlaySoundOnHit::_onHit)
        .Field("_onStay", &PlaySoundOnHit::_onStay)
        .Field("_onExit", &PlaySoundOnHit::_onExit)
        .Field("_idle", &PlaySoundOnHit::_idle)
        .Field("trigger", &PlaySoundOnHit::trigger);
  }

 private:
  static constexpr float kFullVolumeDistance = 10;

  void OnStart() override {
    if (!_soundScript) engine::LogInfo("No sound file specified.");
    // OnEnable may have started the idle loop already; the check in StartIdling then makes this
    // call do nothing.
    StartIdling();
  }

  void OnEnable() override {
    // The exchange clears the flag as it reads it, so a single enabling is skipped and later ones
    // start the loop.
    if (!std::exchange(trigger, false)) StartIdling();
  }

  void OnDisable() override {
    _idling.Stop();
    // Leaving the trigger is not the only end of this loop: the object may be disabled while the
    // plane is still inside.
    _staying.Stop();
  }

  // A solid collision plays just the hit. The stay and exit sounds belong to triggers.
  void OnCollisionEnter(const engine::Collision& hit) override {
    if (hit.other.HasTag(ConstantsPlanes::player)) Play(_onHit);
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsPlanes::player)) return;
    Play(_onHit);
    // A second collider with the player's tag may enter while the loop runs, and must not start
    // another.
    if (_onStay.thisEnabled && !_staying.IsRunning()) _staying = Start(Repeat(_onStay));
  }

  void OnTriggerExit(engine::Collider& other) override {
    if (!other.HasTag(ConstantsPlanes::player)) return;
    Play(_onExit);
    _staying.Stop();
  }

  void StartIdling() {
    if (_idle.thisEnabled && !_idling.IsRunning()) _idling = Start(Repeat(_idle));
  }

  // Takes its parameters by value, so the coroutine keeps its own copy, and a change to _idle or
  // _onStay is heard when the loop next starts. It plays before the first wait: with a delay of 1,
  // at 0, 1 and 2 seconds.
  engine::Routine Repeat(Parameters sound) {
    for (;; co_await engine::Seconds(sound.soundDelay)) Play(sound);
  }

  void Play(const Parameters& sound) {
    if (_soundScript) sound.PlaySound(*_soundScript, GetVolume(sound.maxVolume));
  }

  float GetVolume(float maxVolume) const {
    const auto plane = SelectedPlane();
    const float distance = plane ? engine::Distance(Owner().Position2D(), plane->Owner().Position2D()) : 0;
    // Falls off with distance but is capped: with a maxVolume of 1, a plane at 5 or 10 gives 1, at
    // 20 gives 0.5 and at 40 gives 0.25. A distance of 0, which also stands for no plane, takes
    // maxVolume and avoids the division.
    return distance > 0 ? std::min(kFullVolumeDistance / distance, maxVolume) : maxVolume;
  }

  engine::Ref<Sound> _soundScript;
  Parameters _onHit, _onStay, _onExit, _idle;
  bool trigger = false;  // keeps it quiet when it is first enabled, in a pool
  engine::RoutineHandle _idling, _staying;
};
ENGINE_COMPONENT(PlaySoundOnHit);

// One clip, again and again while it is enabled.
class PlayIdleSound final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayIdleSound>& type) {
    type.Field("_sound", &PlayIdleSound::_sound, engine::Required)
        .Field("_ownAudioSource", &PlayIdleSound::_ownAudioSource)
        .Field("_idleSoundIndex", &PlayIdleSound::_idleSoundIndex)
        .Field("_duration", &PlayIdleSound::_duration);
  }

 private:
  // Each enabling starts a fresh loop, so the clip is played anew without waiting out an old
  // delay.
  void OnEnable() override { _endlessSound = Start(Repeat()); }
  void OnDisable() override { _endlessSound.Stop(); }

  engine::Routine Repeat() {
    // The wait counts from the call that plays, not from the end of the clip. _duration is read
    // anew each round, so a change applies from the next wait.
    for (;; co_await engine::Seconds(_duration)) {
      if (_ownAudioSource) {
        _sound->PlaySoundByOwnAudioSourceById(_idleSoundIndex);
      } else {
        _sound->PlayOneClipUsingAudioPoolingByIndex(_idleSoundIndex);
      }
    }
  }

  engine::Ref<Sound> _sound;
  bool _ownAudioSource = false;
  int _idleSoundIndex = 0;
  float _duration = 1;  // seconds from one play to the next
  engine::RoutineHandle _endlessSound;
};
ENGINE_COMPONENT(PlayIdleSound);

}  // namespace Kivo::Planes
