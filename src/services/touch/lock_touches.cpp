#include "services/touch/lock_touches.h"

#include "engine/platform/device.h"

void LockTouches::Unlock() {
  if (eventSystem) eventSystem->SetEnabled(true);
}

engine::Ref<engine::EventSystem> LockTouches::GetEventSystem() {
  if (eventSystem) return eventSystem;
  eventSystem = engine::EventSystem::Current();

  // On a dense screen a finger crosses more pixels without meaning to drag.
  constexpr float kBaseDotsPerInch = 120;
  int& threshold = eventSystem->dragThreshold;
  const float density = engine::CurrentDevice().Facts().dotsPerInch;
  threshold = std::max(threshold, static_cast<int>(density * threshold / kBaseDotsPerInch));
  return eventSystem;
}
