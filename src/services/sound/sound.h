#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "services/sound/clip_list.h"

namespace Kivo::Common {

// An object's sounds, played when code, an animation or a button asks. What cannot play is skipped.
class Sound final : public engine::Component {
 public:
  static void Describe(engine::Type<Sound>& type);

  // --- Plain: through the sounds player, from no place ---

  void PlaySound();
  void PlaySoundOneShot(const Audio::Clip& audioClip);
  void PlaySoundClip(int index);
  void PlaySoundClip2(int index, float volume);
  void PlayRandomSound();                              // of `clips`, or else `clip`
  void PlayRandomSound(int startIndex, int endIndex);  // `endIndex` excluded
  void StopSoundClip();                                // every plain sound of the scene

  // --- Positional: from where the object is now ---

  void PlaySingleClipUsingAudioPooling();
  void PlayAudioClip(const Audio::Clip& audioClip, float volume, float maxDistance);
  void PlayRandomClipUsingAudioPooling();
  void PlayOneClipUsingAudioPoolingByIndex(int index);

  // --- On its own source ---

  void PlaySoundByOwnAudioSource();
  void PlaySoundOneShotUsingOwnAudioSource(const Audio::Clip& audioClip);
  void PlaySoundByOwnAudioSourceById(int id);
  void PlayRandomSoundByOwnAudioSource();
  void LaunchLoopAudioSource();

  Audio::Clip clip;
  Audio::ClipList clips;

 private:
  // Logs the complaint unless `holds`, which it returns.
  bool Check(bool holds, std::string_view complaint) const;
  void PrepareOwnSource(const Audio::Clip& audioClip);

  float _volume = 1;  // of all but the plain plays, like the range
  float _maxDistance = 70;
  engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Kivo::Common
