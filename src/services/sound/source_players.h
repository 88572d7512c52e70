#pragma once

#include "engine/audio/audio_source.h"
#include "services/sound/clip_list.h"

// Small players over a source that is already there. Without one they are silent.

// One-shots on the nearest source of its object or an ancestor.
class SoundWithSource final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundWithSource>& type);

  void PlaySound();
  void PlaySoundClip(int index);
  void PlayRandomSound();
  void StopSoundClip();
  void SetClipsNull();  // silences the list for good, keeping its length

  Kivo::Common::Audio::Clip clip;

 private:
  void OnCreate() override { _source = Owner().GetInParents<engine::AudioSource>(); }

  engine::Ref<engine::AudioSource> _source;
  Kivo::Common::Audio::ClipList _clips;
};

// Loops its object's source on request.
class SoundLoop final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundLoop>& type);

  void PlayLoopSound();
  void StopLoopSound();

 private:
  void OnCreate() override;

  engine::Ref<engine::AudioSource> loopSourse;
};

// A random one-shot on its object's source.
class PlayRandomAudioClip final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayRandomAudioClip>& type);

  void PlayRandomSound();

  Kivo::Common::Audio::ClipList clips;

 private:
  void OnStart() override { _source = Get<engine::AudioSource>(); }

  engine::Ref<engine::AudioSource> _source;
};
