#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class AudioListener;
class AudioSource;
class Object;
class Output;

// Advances the sources that are playing, and tells the output, if any, how each sounds from where the listener is.
class Mixer final {
 public:
  Mixer();
  ~Mixer();

  std::uint64_t Admit(AudioSource& source);  // gives the id for its new playback
  std::uint64_t LastId() const { return _lastId; }
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

  bool SetOutput(std::unique_ptr<Output> output);  // tells whether there is one now
  void SetPaused(bool paused);
  void Update();

 private:
  Ref<Object> Ear() const;
  void Sound(const AudioSource& source, const Ref<Object>& ear);

  std::vector<Ref<AudioSource>> _playing;
  std::vector<Ref<AudioListener>> _listeners;
  std::unique_ptr<Output> _output;
  std::uint64_t _lastId = 0;
  bool _paused = false;
};

}  // namespace engine
