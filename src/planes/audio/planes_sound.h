#pragma once

#include "engine/audio/audio_source.h"
#include "services/sound/clip_list.h"

namespace Kivo::Planes {

// One-shots on its object's source. A clip that is not there plays nothing.
class PlanesSound final : public engine::Component {
 public:
  static void Describe(engine::Type<PlanesSound>& type);

  void PlaySound() { PlaySoundOneShot(clip); }
  void PlaySoundOneShot(const Kivo::Common::Audio::Clip& sound, float volume = 1);
  void PlaySoundClip(int i) { PlaySoundClip2(i, 1); }
  void PlaySoundClip2(int id, float volume) { PlaySoundOneShot(Kivo::Common::Audio::ClipAt(clips, id), volume); }
  void PlayRandomSound();  // of `clips`, or else `clip`

  Kivo::Common::Audio::Clip clip;
  Kivo::Common::Audio::ClipList clips;
};

}  // namespace Kivo::Planes
