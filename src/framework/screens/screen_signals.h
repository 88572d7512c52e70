// Screens are opened and closed only by these signals, which the scene's ScreenController hears.
#pragma once

#include "framework/signals/signals.h"

namespace OrvelCore::UI::ScreensSignals {

class ShowScreenSignal final : public Utils::ASignal<int> {};  // a ScreenInternalID's ID
class HideActiveScreenSignal final : public Utils::ASignal<> {};
class HideAllScreensSignal final : public Utils::ASignal<> {};
class EnableScreenControllerSignal final : public Utils::ASignal<bool> {};  // whether requests to show are accepted
class ShowProcessingSignal final : public Utils::ASignal<bool> {};
class ShowRateSignal final : public Utils::ASignal<> {};

class ParentalGatePassedSignal final : public Utils::ASignal<bool> {};  // after every answer, right or wrong
class ParentGateCloseSignal final : public Utils::ASignal<> {};

// From the controller. Between the two, whatever lies behind the screens ignores touches.
class ScreenShowedSignal final : public Utils::ASignal<> {};
class LastActiveScreenHidedSignal final : public Utils::ASignal<> {};

}  // namespace OrvelCore::UI::ScreensSignals
