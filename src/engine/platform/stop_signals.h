#pragma once

#include <csignal>

namespace engine {

// While it lives, an interrupt (Ctrl+C) or a terminate asks the app to end after this frame, as closing its
// window does: every component hears `OnAppQuit` and the files are written before it goes. It answers them even where
// whoever started the app left them ignored, as a shell does for what it starts in the background. Its end gives back
// what was there before.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  struct sigaction _before[2];  // of each stop, in turn
};

}  // namespace engine
