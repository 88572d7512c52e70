/*
 * Plays clips on sources found on the component's own object or an ancestor, or given as a field.
 * Plays by index go through ClipAt, and two of the three random plays draw an index and take that
 * same route. Each play or stop tests its source first, so a component without one does nothing.
 */
#include "services/sound/source_players.h"

#include <algorithm>

#include "engine/core/random.h"

using Kivo::Common::Audio::ClipAt;

void SoundWithSource::Describe(engine::Type<SoundWithSource>& type) {
  type.Field("clip", &SoundWithSource::clip)
      .Field("_clips", &SoundWithSource::_clips)
      .Action("PlaySound", &SoundWithSource::PlaySound)
      .Action("PlaySoundClip", &SoundWithSource::PlaySoundClip)
      .Action("PlayRandomSound", &SoundWithSource::PlayRandomSound)
      .Action("StopSoundClip", &SoundWithSource::StopSoundClip)
      .Action("SetClipsNull", &SoundWithSource::SetClipsNull);
}

void SoundWithSource::PlaySound() {
  if (_source) _source->PlayOneShot(clip);
}

void SoundWithSource::PlaySoundClip(int index) {
  if (_source) _source->PlayOneShot(ClipAt(_clips, index));
}

void SoundWithSource::PlayRandomSound() { PlaySoundClip(engine::RandomIndex(_clips)); }

void SoundWithSource::StopSoundClip() {
  // The source may be an ancestor's, so this also ends what other components play on it.
  if (_source) _source->Stop();
}

// Overwrites the entries but leaves `clip` alone, so PlaySound still works, and an index that was
// in range stays in range.
void SoundWithSource::SetClipsNull() { std::ranges::fill(_clips, nullptr); }

ENGINE_COMPONENT(SoundWithSource);

void SoundLoop::Describe(engine::Type<SoundLoop>& type) {
  type.Action("PlayLoopSound", &SoundLoop::PlayLoopSound).Action("StopLoopSound", &SoundLoop::StopLoopSound);
}

void SoundLoop::PlayLoopSound() {
  if (loopSourse) loopSourse->Play();
}

void SoundLoop::StopLoopSound() {
  if (loopSourse) loopSourse->Stop();
}

void SoundLoop::OnCreate() {
  loopSourse = Get<engine::AudioSource>();
  if (!loopSourse) return;
  // Leaves the start to PlayLoopSound; otherwise enabling the source could start the loop unasked.
  loopSourse->SetPlayOnEnable(false);
  loopSourse->SetLoop(true);
}

ENGINE_COMPONENT(SoundLoop);

void PlayRandomAudioClip::Describe(engine::Type<PlayRandomAudioClip>& type) {
  type.Field("clips", &PlayRandomAudioClip::clips).Action("PlayRandomSound", &PlayRandomAudioClip::PlayRandomSound);
}

void PlayRandomAudioClip::PlayRandomSound() {
  if (_source) _source->PlayOneShot(engine::RandomItem(clips));
}

ENGINE_COMPONENT(PlayRandomAudioClip);

namespace OrvelCore::Utils::Sounds {

// A list of clips for buttons and animation events to play on a source.
class SoundsPlayer final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundsPlayer>& type) {
    type.Field("_source", &SoundsPlayer::_source)
        .Field("_clips", &SoundsPlayer::_clips)
        .Field("_volume", &SoundsPlayer::_volume)
        .Action("PlaySound", &SoundsPlayer::PlaySound)
        .Action("PlayRandomSound", &SoundsPlayer::PlayRandomSound);
  }

  void PlaySound(int index) { PlaySoundWithVolume(index, _volume); }
  // The given volume replaces `_volume` and is not multiplied by it.
  void PlaySoundWithVolume(int index, float volume) {
    if (_source) _source->PlayOneShot(ClipAt(_clips, index), volume);
  }
  // Goes through PlaySound and so gets `_volume`.
  void PlayRandomSound() { PlaySound(engine::RandomIndex(_clips)); }

 private:
  // Comes from the described field; the class has no step that looks for one on its object.
  engine::Ref<engine::AudioSource> _source;
  Kivo::Common::Audio::ClipList _clips;
  float _volume = 1;
};
ENGINE_COMPONENT(SoundsPlayer);

}  // namespace OrvelCore::Utils::Sounds
