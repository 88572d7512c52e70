#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/clock.h"

namespace engine {

struct RuntimeOptions {
  std::filesystem::path contentFolder;  // holds catalogue.json; empty for a run without content
  std::filesystem::path dataFolder;     // empty for a new one that goes with the run
  std::uint64_t seed = 1;
  std::optional<Clock::WallTime> simulatedStart;  // a scripted run's calendar; otherwise the device's
};

// One run of the engine. There is one at a time; when it ends, so does every object and service.
class Runtime {
 public:
  explicit Runtime(const RuntimeOptions& options);  // throws ContentError when the catalogue is unusable
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Runs 1/60 s of the game. `draw`, if given, is called at the point where the frame is ready to be drawn.
  void RunFrame(const std::function<void()>& draw = {});
};

// Tells every component that the app has lost or regained the screen, or is about to end.
void NotifyPause(bool paused);
void NotifyQuit();

// Asks whoever drives the runtime to end the app after this frame.
void RequestQuit();
void CancelQuit();
bool IsQuitRequested();

}  // namespace engine
