/*
 * Sends the splashes through one audio source, which callers reach through the static instance,
 * and draws volume and pitch anew for each one that is let through.
 */
#include "cars/water/sound_mud_water.h"

#include "engine/engine.h"

namespace Roadvale {

void SoundMudWater::Describe(engine::Type<SoundMudWater>& type) {
  type.Field("minVol", &SoundMudWater::minVol)
      .Field("maxVol", &SoundMudWater::maxVol)
      .Field("minPitch", &SoundMudWater::minPitch)
      .Field("maxPitch", &SoundMudWater::maxPitch)
      .Field("delay", &SoundMudWater::delay);
}
ENGINE_COMPONENT(SoundMudWater);

void SoundMudWater::OnCreate() {
  if (!instance) instance = this;
  _audioSource = Owner().Add<engine::AudioSource>();
}

void SoundMudWater::PlaySplash(const engine::Asset<engine::AudioClip>& clip) {
  // A refused call leaves lastPlay alone, so in a stream of calls a splash still comes through
  // whenever delay has passed.
  if (engine::Time() - lastPlay < delay) return;
  _audioSource->SetClip(clip);
  _audioSource->SetVolume(engine::RandomRange(minVol, maxVol));
  _audioSource->SetPitch(engine::RandomRange(minPitch, maxPitch));
  _audioSource->Play();
  lastPlay = engine::Time();
}

}  // namespace Roadvale
