#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// Where the mix goes. Until one of these is used it goes nowhere, and the game behaves just the same.

namespace engine {

// Plays on the device's speaker for the rest of the run. Without one, it logs a warning.
void OpenSpeaker();

// While it lives, the mix of every frame goes to it instead, including sounds that had already begun.
class SoundRecorder final {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  SoundRecorder();  // throws std::runtime_error when the mixer cannot record
  ~SoundRecorder();
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  std::span<const std::int16_t> Samples() const { return _samples; }  // left, right, left...
  [[nodiscard]] bool SaveWav(const std::filesystem::path& file) const;

 private:
  std::vector<std::int16_t> _samples;
};

// The runtime's steps: once a frame, and when the app loses or regains the screen.
void UpdateAudio();
void PauseAudio(bool paused);

// Playback ids count up from 1 over the run: the one of the newest clip or one-shot that any source has begun.
std::uint64_t NewestPlayback();

}  // namespace engine
