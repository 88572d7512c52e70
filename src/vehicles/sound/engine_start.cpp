/*
 * Borrows the `accelerate` source for the start clip, waits a second even if there is no clip,
 * then starts both loops and sets that source's running volume.
 */
#include "vehicles/sound/engine_start.h"

namespace Kivo::Common::Vehicles {

engine::Routine StartEngine(EngineVoices voices, engine::Asset<engine::AudioClip> start, float startVolume,
                            float runningVolume) {
  voices.accelerate->SetVolume(startVolume);
  if (start) voices.accelerate->PlayOneShot(start);
  co_await engine::Seconds(1);
  voices.normal->Play();
  voices.acceleration->Play();
  voices.accelerate->SetVolume(runningVolume);
}

}  // namespace Kivo::Common::Vehicles
