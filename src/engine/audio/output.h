#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/voice.h"

namespace engine {

// An OpenAL device. It is told every frame what should sound, and starts and ends voices to match, so it can be
// opened or closed at any moment. Private to the audio module.
class Output final {
 public:
  // Both give nothing when there is no such device. A loopback appends each frame's mix to `recording`.
  static std::unique_ptr<Output> OpenSpeaker();
  static std::unique_ptr<Output> OpenLoopback(std::vector<std::int16_t>& recording);

  Output(ALCdevice* device, ALCcontext* context, std::vector<std::int16_t>* recording);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Keeps a playback sounding in this frame. `seconds` is where it starts, if it has no voice yet.
  void Sustain(std::uint64_t id, const Asset<AudioClip>& clip, double seconds, const VoiceSettings& settings);
  void EndFrame();
  void SetPaused(bool paused);

 private:
  struct HeldVoice {
    std::unique_ptr<Voice> voice;
    int framesUnheard = 0;
  };
  using ClipKey = std::weak_ptr<AudioClip>;

  const SampleBuffer& Decoded(const Asset<AudioClip>& clip);
  void Record();

  ALCdevice* _device;
  ALCcontext* _context;
  std::vector<std::int16_t>* _recording;
  bool _paused = false;
  std::map<ClipKey, SampleBuffer, std::owner_less<>> _decoded;
  std::map<std::uint64_t, HeldVoice> _voices;
};

}  // namespace engine
