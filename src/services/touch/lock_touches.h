#pragma once

#include "engine/ui/pointer/event_system.h"

// Switches all UI pointer input off and on. A lock ends with its scene.
struct LockTouches {
  static void Lock() { GetEventSystem()->SetEnabled(false); }
  static void Unlock();
  static bool IsLocked() { return eventSystem && !eventSystem->IsEnabled(); }
  static engine::Ref<engine::EventSystem> GetEventSystem();

 private:
  static inline engine::Ref<engine::EventSystem> eventSystem;
};
