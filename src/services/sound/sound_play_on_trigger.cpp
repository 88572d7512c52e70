/*
 * Keeps one source at volume 0 until the player enters, fades it up, and fades it down again on
 * leaving. Once a fade-out has finished the source is disabled, and the next entry enables it
 * again. The play actions send one-shots through that same source. With `_ignoreCollision` set,
 * the source starts at volume 1 and the trigger steps do nothing.
 */
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "services/sound/clip_list.h"

using Kivo::Common::Audio::Clip;

// A zone whose source is heard while the player is inside it.
class SoundPlayOnTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundPlayOnTrigger>& type) {
    type.Field("clip", &SoundPlayOnTrigger::clip)
        .Field("clips", &SoundPlayOnTrigger::clips)
        .Field("audioSource", &SoundPlayOnTrigger::audioSource)
        .Field("_ignoreCollision", &SoundPlayOnTrigger::_ignoreCollision)
        .Field("duration", &SoundPlayOnTrigger::duration)
        .Action("PlaySound", &SoundPlayOnTrigger::PlaySound)
        .Action("PlaySoundWithDelay", &SoundPlayOnTrigger::PlaySoundWithDelay)
        .Action("PlaySoundClip", &SoundPlayOnTrigger::PlaySoundClip)
        .Action("PlayRandomSound", &SoundPlayOnTrigger::PlayRandomSound)
        .Action("AllowSoundPlay", &SoundPlayOnTrigger::AllowSoundPlay);
  }

  void PlaySound() { Play(clip); }
  void PlaySoundClip(int index) { PlaySoundClip2(index, 1); }
  void PlaySoundClip2(int id, float volume) { Play(Kivo::Common::Audio::ClipAt(clips, id), volume); }
  void PlayRandomSound() { Play(clips.empty() ? clip : engine::RandomItem(clips)); }
  void AllowSoundPlay() { _canPlaySound = true; }

  // Plays at once, but at most once in `delay` seconds.
  void PlaySoundWithDelay(float delay) {
    // A call that comes too early is dropped, not queued: with a delay of 2, calls at 0, 1 and 2.5
    // seconds play the first and the third. Without a clip the gate stays as it is.
    if (!clip || !_canPlaySound) return;
    PlaySound();
    _canPlaySound = false;
    CallAfter("AllowSoundPlay", delay, &SoundPlayOnTrigger::AllowSoundPlay);
  }

 private:
  void OnStart() override {
    if (!audioSource) {
      engine::LogInfo("AudioSource not found. Script has been disabled: {}", Owner().Name());
      return SetEnabled(false);
    }
    audioSource->SetEnabled(true);
    audioSource->SetPlayOnEnable(true);
    audioSource->SetVolume(_ignoreCollision ? 1 : 0);
    if (!audioSource->IsPlaying()) audioSource->Play();  // its enable step came before the flag
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!Follows(other)) return;
    // A finished fade-out has left the source disabled.
    audioSource->SetEnabled(true);
    FadeTo(1, duration);
  }

  void OnTriggerExit(engine::Collider& other) override {
    // Disabled only when the fade is over, so that the sound is not cut off. With a duration of 1
    // that is half a second after leaving.
    if (Follows(other)) FadeTo(0, duration / 2).OnComplete(this, [this] { audioSource->SetEnabled(false); });
  }

  bool Follows(const engine::Collider& other) const {
    return audioSource && !_ignoreCollision && other.HasTag("Player");
  }

  engine::Tween FadeTo(float volume, float seconds) {
    // A fade-out left running would go on pulling the volume down and then disable the source
    // under a player who has come back.
    _volumeTween.Kill();
    return _volumeTween = engine::tween::Volume(*audioSource, volume, seconds);
  }

  void Play(const Clip& sound, float volume = 1) {
    if (audioSource) audioSource->PlayOneShot(sound, volume);
  }

  Clip clip;
  Kivo::Common::Audio::ClipList clips;
  engine::Tween _volumeTween;
  engine::Ref<engine::AudioSource> audioSource;
  bool _ignoreCollision = false;
  bool _canPlaySound = true;
  float duration = 1;  // seconds to fade in; fading out takes half
};
ENGINE_COMPONENT(SoundPlayOnTrigger);
