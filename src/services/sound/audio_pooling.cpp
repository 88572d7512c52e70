/*
 * Hands out audio sources for sounds placed in the world, reusing one that is not playing and
 * adding another when all are busy. OnCreate fills the pool, and callers reach it through
 * Instance. Two requests without a Play between them can get the same source, the later settings
 * replacing the earlier.
 */
#include "services/sound/audio_pooling.h"

#include <algorithm>

#include "services/sound/scene_instance.h"

namespace Common::Audio {

void AudioPooling::Describe(engine::Type<AudioPooling>& type) {
  type.Field("_initCountOfAudioSources", &AudioPooling::_initCountOfAudioSources);
}

engine::Ref<AudioPooling> AudioPooling::Instance() {
  return Kivo::Common::Audio::SceneInstance(_instance, "AudioPooling");
}

engine::AudioSource& AudioPooling::SetAudioSourceProperties(engine::Vec3 position, float maxDistance, float volume) {
  const auto idle = std::ranges::find_if(_audioSources, [](const auto& each) { return !each->IsPlaying(); });
  engine::AudioSource& source = idle == _audioSources.end() ? AddSource() : **idle;
  source.Owner().SetPosition(position);
  source.SetMaxDistance(maxDistance);
  source.SetVolume(volume);
  return source;
}

void AudioPooling::OnCreate() {
  for (int i = 0; i < _initCountOfAudioSources; ++i) AddSource();
}

engine::AudioSource& AudioPooling::AddSource() {
  // Each source needs an object of its own, because its position is set on the owner; sources
  // sharing one would move together.
  auto& source = engine::CreateObject("", Owner()).Add<engine::AudioSource>();
  source.SetSpatialBlend(1);
  _audioSources.emplace_back(source);
  return source;
}

ENGINE_COMPONENT(AudioPooling);

}  // namespace Common::Audio
