#pragma once

#include "framework/signals/signals.h"

namespace Kivo::Utils::Messaging::CarsSignals {

struct CarOnLoopSignal final : ASignal<bool> {};  // the car enters (true) or leaves (false) a loop

}  // namespace Kivo::Utils::Messaging::CarsSignals
