#pragma once

#include "engine/audio/audio_source.h"
#include "services/sound/clip_list.h"

namespace Kivo::Common {

// Plays the scene's one-shots: plain ones on its object's source, which it adds if there is none, and positional ones
// on the pool's.
class SoundsPlayer final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundsPlayer>& type);
  static engine::Ref<SoundsPlayer> Instance();

  void PlaySoundOneShot(const Audio::Clip& clip) { PlaySoundOneShot(clip, 1); }
  void PlaySoundOneShot(const Audio::Clip& clip, float volume);
  void PlaySoundOneShot(const Audio::Clip& clip, engine::Vec3 position, float maxDistance);
  void PlaySoundOneShot(const Audio::Clip& clip, engine::Vec3 position, float volume, float maxDistance);
  void StopPlaying();  // every plain sound; positional ones play on

 private:
  engine::AudioSource& Source();

  static inline engine::Ref<SoundsPlayer> _instance;

  engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Kivo::Common
