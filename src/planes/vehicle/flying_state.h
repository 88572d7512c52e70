#pragma once

#include "framework/signals/game_signals.h"

namespace Kivo::Planes::Audio::AirVehicle {

// What the plane is doing, as its engine, its trails and its pilot hear it on AirVehicleFlyingStateSignal.
enum class AirVehicleFlyingState {
  None,
  StartEngine,
  Idling,
  TakeOff,
  CalmFlying,
  Climbing,
  Falling,
  Manual,
  Turbo,
  Landing,
  Flip,  // a moment, not a state: the one before it still holds
};

}  // namespace Kivo::Planes::Audio::AirVehicle

namespace Kivo::Planes {

using Audio::AirVehicle::AirVehicleFlyingState;
using Utils::Messaging::Signals;

inline auto& FlyingStateSignal() { return Signals::Get<Utils::Messaging::AirVehicleFlyingStateSignal>(); }

}  // namespace Kivo::Planes
