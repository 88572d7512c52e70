/*
 * Plays one-shots on the audio source of its own object, by a fixed clip, an index or a random
 * draw, all through PlaySoundOneShot.
 */
#include "planes/audio/planes_sound.h"

#include "engine/core/random.h"

namespace Kivo::Planes {

void PlanesSound::Describe(engine::Type<PlanesSound>& type) {
  type.Field("clip", &PlanesSound::clip)
      .Field("clips", &PlanesSound::clips)
      .Action("PlaySound", &PlanesSound::PlaySound)
      .Action("PlaySoundClip", &PlanesSound::PlaySoundClip)
      .Action("PlayRandomSound", &PlanesSound::PlayRandomSound);
}

void PlanesSound::PlaySoundOneShot(const Kivo::Common::Audio::Clip& sound, float volume) {
  if (sound) Get<engine::AudioSource>()->PlayOneShot(sound, volume);
}

// The check keeps the draw away from an empty list.
void PlanesSound::PlayRandomSound() { PlaySoundOneShot(clips.empty() ? clip : engine::RandomItem(clips)); }

ENGINE_COMPONENT(PlanesSound);

}  // namespace Kivo::Planes
