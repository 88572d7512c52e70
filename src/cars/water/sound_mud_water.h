#pragma once

#include "engine/audio/audio_source.h"

namespace Roadvale {

// Plays the splashes of all the mud pools of a track, never too close together and never twice alike.
class SoundMudWater final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundMudWater>& type);

  void PlaySplash(const engine::Asset<engine::AudioClip>& clip);

  static inline engine::Ref<SoundMudWater> instance;

 private:
  void OnCreate() override;

  float minVol = 0, maxVol = 0.5f;
  float minPitch = 0.8f, maxPitch = 1.2f;
  float delay = 0.2f;  // the least seconds between two splashes
  float lastPlay = -1;
  engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Roadvale
