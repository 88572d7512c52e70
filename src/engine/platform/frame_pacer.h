#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace engine {

// Decides how many frames of logic go with the next picture, so that the game runs at 60 frames a second on any
// display.
class FramePacer final {
 public:
  // A machine that needs more than this for one picture slows the game down.
  static constexpr int kMaxFrames = 4;

  // `elapsed` is the real seconds since the last call.
  int FramesDue(double elapsed) {
    _owed = std::min(_owed + elapsed / kFrameSeconds, double{kMaxFrames});
    // The slack keeps a 60 Hz display at one frame a picture, however its timing jitters: a frame may run a little
    // early, and a second one joins it only when wholly due.
    const int frames = _owed < 1 - kSlack ? 0 : std::max(1, static_cast<int>(_owed));
    _owed -= frames;
    return frames;
  }

  double SecondsUntilDue() const { return std::max(0.0, 1 - _owed) * kFrameSeconds; }

 private:
  static constexpr double kSlack = 0.4;

  double _owed = 0;  // frames
};

}  // namespace engine
