/*
 * Answers the calendar time, from the system or from a simulated start plus `realTime`.
 */
#include "engine/core/clock.h"

namespace engine {

using namespace std::chrono;

Clock::WallTime WallTime() {
  if (!theClock.simulatedStart) return system_clock::now();
  return *theClock.simulatedStart + duration_cast<system_clock::duration>(duration<double>(theClock.realTime));
}

// Floor rounds down before 1970 too: -0.5 s gives -1.
std::int64_t UnixSeconds() { return floor<seconds>(WallTime()).time_since_epoch().count(); }

}  // namespace engine
