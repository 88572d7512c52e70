#include "engine/platform/stop_signals.h"

#include <iterator>

#include "engine/runtime.h"

namespace engine {
namespace {

constexpr int kStops[] = {SIGINT, SIGTERM};

// Storing a lock-free atomic is all a signal handler may safely do here.
void AskToQuit(int) { RequestQuit(); }

}  // namespace

StopSignals::StopSignals() {
  struct sigaction ask = {};
  ask.sa_handler = AskToQuit;
  sigemptyset(&ask.sa_mask);
  ask.sa_flags = SA_RESTART;
  static_assert(std::size(kStops) == std::size(decltype(_before){}));
  for (std::size_t i = 0; i < std::size(kStops); ++i) sigaction(kStops[i], &ask, &_before[i]);
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < std::size(kStops); ++i) sigaction(kStops[i], &_before[i], nullptr);
}

}  // namespace engine
