// Sets of clips that animation events and buttons play by name.

#include <algorithm>

#include "engine/engine.h"
#include "services/sound/audio_source_extension.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Common::Audio {
namespace {

struct SoundData {
  static void Describe(engine::Type<SoundData>& type) {
    type.Field("name", &SoundData::name).Field("source", &SoundData::source).Field("clips", &SoundData::clips);
  }

  std::string name;
  engine::Ref<engine::AudioSource> source;  // for PlaySoundClipWithAudioSource only
  ClipList clips;
};

// Gives a pointer into the vector, good only while that vector is unchanged, so callers use it at
// once and do not keep it. A null result has already been logged here, so they just return: with
// sets step and jump, asking for jmp logs "jmp not found".
const SoundData* FindSet(const std::vector<SoundData>& sets, std::string_view name) {
  // Tested first, so that an empty name does not match a set whose own name was left empty.
  if (name.empty()) {
    engine::LogError("Sound string is empty");
    return nullptr;
  }
  const auto set = std::ranges::find(sets, name, &SoundData::name);
  if (set != sets.end()) return &*set;
  engine::LogError("{} not found", name);
  return nullptr;
}

}  // namespace

// A hero has one voice: each sound cuts the one before.
class HeroSounds final : public engine::Component {
 public:
  static void Describe(engine::Type<HeroSounds>& type) {
    type.Field("_sounds", &HeroSounds::_sounds)
        .Action("PlaySound", &HeroSounds::PlaySound)
        .Action("PlaySoundWithLoop", &HeroSounds::PlaySoundWithLoop)
        .Action("StopSound", &HeroSounds::StopSound)
        .Action("StopLoop", &HeroSounds::StopLoop);
  }

  // The loop flag is passed on each call, so a plain sound after a looped one does not go on
  // looping.
  void PlaySound(std::string_view name) { Play(name, /*loop=*/false); }
  void PlaySoundWithLoop(std::string_view name) { Play(name, /*loop=*/true); }
  void StopSound() {
    if (_source) _source->Stop();
  }
  // StopSound leaves the loop setting on the source; this clears it too.
  void StopLoop() {
    StopSound();
    if (_source) _source->SetLoop(false);
  }

 private:
  void OnCreate() override {
    _source = Owner().GetOrAdd<engine::AudioSource>();
    _source->SetPlayOnEnable(false);
    _source->SetLoop(false);
  }

  void Play(std::string_view name, bool loop) {
    const SoundData* set = FindSet(_sounds, name);
    // Comes before the clip is changed, so an unknown name or an empty set leaves the current
    // sound playing.
    if (!set || set->clips.empty() || !_source) return;
    AudioSourceExtension::ChangeSoundSharply(*_source, engine::RandomItem(set->clips), loop);
  }

  std::vector<SoundData> _sounds;
  engine::Ref<engine::AudioSource> _source;
};
ENGINE_COMPONENT(HeroSounds);

// Plays a random clip of a named set as a one-shot, on the shared SoundsPlayer or on the set's own
// source. Unlike HeroSounds, it adds no source to its object.
class PlayRandomSound final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayRandomSound>& type) {
    type.Field("_sounds", &PlayRandomSound::_sounds)
        .Action("PlaySoundClip", &PlayRandomSound::PlaySoundClip)
        .Action("PlaySoundClipWithAudioSource", &PlayRandomSound::PlaySoundClipWithAudioSource);
  }

  void PlaySoundClip(std::string_view name) {
    if (const SoundData* set = FindSet(_sounds, name)) {
      SoundsPlayer::Instance()->PlaySoundOneShot(engine::RandomItem(set->clips));
    }
  }

  void PlaySoundClipWithAudioSource(std::string_view name) {
    const SoundData* set = FindSet(_sounds, name);
    if (!set) return;
    if (!set->source) return engine::LogError("There is no audio source");
    set->source->PlayOneShot(engine::RandomItem(set->clips));
  }

 private:
  std::vector<SoundData> _sounds;
};
ENGINE_COMPONENT(PlayRandomSound);

}  // namespace Kivo::Common::Audio
