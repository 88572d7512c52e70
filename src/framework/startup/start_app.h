#pragma once

#include "framework/signals/signals.h"

namespace OrvelCore::Utils::UserPrefs {

// Once per start, after the session has been counted.
struct AppLaunchSignal final : ASignal<> {};
// Right after it, when a returning user runs a version for the first time.
struct AppUpdateSignal final : ASignal<> {};

}  // namespace OrvelCore::Utils::UserPrefs
