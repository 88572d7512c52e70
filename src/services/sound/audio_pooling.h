#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace Common::Audio {

// The scene's positional sources. It grows by one whenever all are busy, and never shrinks.
class AudioPooling final : public engine::Component {
 public:
  static void Describe(engine::Type<AudioPooling>& type);
  static engine::Ref<AudioPooling> Instance();

  // The first idle source, set up so. It stays free until the caller plays on it.
  engine::AudioSource& SetAudioSourceProperties(engine::Vec3 position, float maxDistance, float volume);

 private:
  void OnCreate() override;
  engine::AudioSource& AddSource();

  static inline engine::Ref<AudioPooling> _instance;

  int _initCountOfAudioSources = 10;
  std::vector<engine::Ref<engine::AudioSource>> _audioSources;
};

}  // namespace Common::Audio
