#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace Kivo::Common::Vehicles {

// The three voices of a vehicle's engine: the one that coughs it into life and then roars as it speeds up, and the
// two loops it runs on.
struct EngineVoices {
  engine::Ref<engine::AudioSource> accelerate, normal, acceleration;
};

// Coughs the engine into life at `startVolume`, and a second later starts its loops, with the roar at
// `runningVolume`. Awaited by the car's and the boat's sounds.
engine::Routine StartEngine(EngineVoices voices, engine::Asset<engine::AudioClip> start, float startVolume,
                            float runningVolume);

}  // namespace Kivo::Common::Vehicles
