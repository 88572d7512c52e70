/*
 * Plays clips from one list as one-shots on an assigned source. The three play methods all end in
 * PlaySoundWithVolume, which does nothing without a source; the two that are bound as actions use
 * _volume.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "services/sound/clip_list.h"

using Kivo::Common::Audio::ClipAt;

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
  void PlaySoundWithVolume(int index, float volume) {
    // ClipAt turns an index outside the list into a null clip, so neither a wrong index nor an
    // empty list reads past the end.
    if (_source) _source->PlayOneShot(ClipAt(_clips, index), volume);
  }
  void PlayRandomSound() { PlaySound(engine::RandomIndex(_clips)); }

 private:
  engine::Ref<engine::AudioSource> _source;
  Kivo::Common::Audio::ClipList _clips;
  float _volume = 1;
};
ENGINE_COMPONENT(SoundsPlayer);

}  // namespace OrvelCore::Utils::Sounds
