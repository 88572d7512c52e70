#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

inline constexpr float kFrameSeconds = 1.f / 60;
inline constexpr float kPhysicsStepSeconds = 0.02f;

// Every clock that the game may read. Only the runtime advances them.
struct Clock {
  using WallTime = std::chrono::system_clock::time_point;

  std::int64_t frame = 0;
  double time = 0;      // seconds of game time
  double realTime = 0;  // the same, ignoring the time scale
  float timeScale = 1;
  float deltaTime = kFrameSeconds;
  double physicsDebt = 0;  // game time that physics has yet to step through
  bool inPhysicsStep = false;
  std::optional<WallTime> simulatedStart;  // set in scripted runs, where the calendar follows `realTime`
};

inline constinit Clock theClock;

inline std::int64_t FrameCount() { return theClock.frame; }
inline float Time() { return static_cast<float>(theClock.time); }
inline float RealTime() { return static_cast<float>(theClock.realTime); }
// The game time that the running step covers: a frame's, or a physics step's inside one.
inline float DeltaTime() { return theClock.inPhysicsStep ? kPhysicsStepSeconds : theClock.deltaTime; }
inline void SetTimeScale(float scale) { theClock.timeScale = scale > 0 ? scale : 0; }
// How far the frame is between the last physics step and the next, from 0 to 1.
inline float PhysicsBlend() { return static_cast<float>(theClock.physicsDebt) / kPhysicsStepSeconds; }

Clock::WallTime WallTime();
std::int64_t UnixSeconds();

}  // namespace engine
