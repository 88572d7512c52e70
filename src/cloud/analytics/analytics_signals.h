#pragma once

#include <string>

#include "framework/signals/signals.h"

// By these the debug panel makes AppTrack send the app's own events.
namespace OrvelCore::Analytics {
struct InvokeSendAppInstall final : Utils::ASignal<> {};
struct InvokeSendCohort final : Utils::ASignal<> {};
struct InvokeSendStartVersion final : Utils::ASignal<> {};
struct InvokeSendStartSession final : Utils::ASignal<> {};
struct InvokeSendCurrentVersion final : Utils::ASignal<> {};
struct InvokeSendAppStatus final : Utils::ASignal<std::string> {};
struct InvokeSendInstalledAppEvent final : Utils::ASignal<> {};
}  // namespace OrvelCore::Analytics

namespace OrvelCore::Firebase {
struct FirebaseInitializedSignal final : Utils::ASignal<std::string> {};
}  // namespace OrvelCore::Firebase

// The hooks hear these two; later folders send them.
namespace OrvelCore::UI::ScreensSignals {
struct ShowNativeRateSignal final : Utils::ASignal<> {};  // the store's own rating dialog is asked for
}  // namespace OrvelCore::UI::ScreensSignals

namespace OrvelCore::Authorization {
struct RegisterDeviceSignal final : Utils::ASignal<std::string> {};  // the user id from the legacy account service
}  // namespace OrvelCore::Authorization
