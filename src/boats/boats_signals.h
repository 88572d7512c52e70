#pragma once

#include "framework/signals/signals.h"

namespace Kivo::Utils::Messaging::BoatsSignals {

struct IslandGenerationCompleteSignal final : ASignal<> {};  // all islands of the route stand
struct BoatsPaintingSceneLoadedSignal final : ASignal<> {};  // the boat is in the garage

}  // namespace Kivo::Utils::Messaging::BoatsSignals

namespace Kivo::Utils::Messaging {

struct TramplineForcedVehicleSignal final : ASignal<> {};  // a water ramp has pushed the boat

}  // namespace Kivo::Utils::Messaging
