#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/type.h"

namespace engine {

// How a positional sound fades from the minimum distance on. Both are silent beyond the maximum distance.

// Plays its clip, and any number of one-shots over it. What is playing follows the frames, not the sound device, and
// ignores the time scale. A disabled source is stopped and plays nothing.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  void Play();  // the clip, from its start
  void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);
  void Stop();             // the clip and every one-shot
  bool IsPlaying() const;  // the clip or a one-shot
  float Time() const;      // seconds into the clip
  // The id of the newest of its playbacks still sounding, as engine::NewestPlayback() counts them; 0 for none.
  std::uint64_t NewestPlayback() const { return _playbacks.empty() ? 0 : _playbacks.back().id; }

  const Asset<AudioClip>& Clip() const { return _clip; }
  void SetClip(const Asset<AudioClip>& clip);  // another clip stops the one that is playing
  float Volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }  // the speed: 2 is an octave up; at 0 it stands still
  bool Loops() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  void SetPlayOnEnable(bool play) { _playOnEnable = play; }

  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend) { _spatialBlend = blend; }  // 0 is flat, 1 is heard from where it stands
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance) { _maxDistance = distance; }

 private:
  friend class Mixer;

  struct Playback {
    Asset<AudioClip> clip;
    std::uint64_t id = 0;  // unique in the run
    bool isOneShot = false;
    float volumeScale = 1;
    double seconds = 0;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Begin(Playback playback);
  void StopClip();
  float Speed() const;
  float GainAt(float distance) const;
  void AdvanceOneFrame();

  Asset<AudioClip> _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _playOnEnable = false;
  float _spatialBlend = 0;
  float _minDistance = 1;
  float _maxDistance = 70;
  std::vector<Playback> _playbacks;
};

}  // namespace engine
