#pragma once

#include <memory>
#include <vector>

#include <AL/al.h>

#include "engine/audio/audio_clip.h"

namespace engine {

class VorbisDecoder;

struct VoiceSettings {
  float gain = 1;
  float speed = 1;
  float pan = 0;     // -1 is left, 1 is right
  float cutoff = 0;  // Hz
  bool loop = false;
};

// Decoded samples in OpenAL's keeping. Private to the audio module, like the rest of this file.
class SampleBuffer final {
 public:
  SampleBuffer() { alGenBuffers(1, &_name); }
  ~SampleBuffer() { alDeleteBuffers(1, &_name); }
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;

  ALuint Name() const { return _name; }
  bool Fill(VorbisDecoder& decoder, float seconds);  // false when the decoder is at its end

 private:
  ALuint _name = 0;
};

// One clip sounding on an OpenAL source.
class Voice final {
 public:
  // Starts `seconds` into the clip. It plays from `whole`, the decoded clip, or streams if there is none.
  Voice(Asset<AudioClip> clip, const SampleBuffer* whole, double seconds, const VoiceSettings& settings);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Update(const VoiceSettings& settings);
  void Silence() { alSourcef(_source, AL_GAIN, 0); }  // OpenAL ramps a gain, where stopping would click

 private:
  void Apply(const VoiceSettings& settings);
  void Stream(bool loop);
  int Query(ALenum property) const;

  Asset<AudioClip> _clip;
  ALuint _source = 0;
  ALuint _filter = 0;
  std::unique_ptr<VorbisDecoder> _decoder;
  std::vector<SampleBuffer> _chunks;  // a ring
  std::size_t _nextChunk = 0;
};

}  // namespace engine
