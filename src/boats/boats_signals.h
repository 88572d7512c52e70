#pragma once

#include <optional>

#include "boats/world/special_colors.h"
#include "engine/core/color.h"
#include "framework/signals/signals.h"

namespace Game::Games::Boats {
enum class OverlappingObjectType { All = 0, Island = 1, UnderwaterObject = 2, WaterObject = 3 };
}

namespace Kivo::Utils::Messaging::BoatsSignals {

struct IslandGenerationCompleteSignal final : ASignal<> {};  // all islands of the route stand
struct BoatsPaintingSceneLoadedSignal final : ASignal<> {};  // the boat is in the garage
// What kind of thing claims the sea, from which x to which.
struct GetObjectEdgeSignal final : ASignal<Game::Games::Boats::OverlappingObjectType, float, float> {};
// The sea's colour, sent by a place of the route; and back to the colours that the scene was made with.
struct WaterColorChangeSignal final : ASignal<engine::Color> {};
struct ReturnDefaultSkyColorsSignal final : ASignal<> {};
// A special island's sky, and the tint of its far islands; none sent means the sky's own.
struct SkyColorChangeSignal final : ASignal<std::optional<Kivo::Boats::Specials::SkyColors>> {};
struct FarIslandColorChangeSignal final : ASignal<engine::Color> {};
// The sand's front and back colours, and the seconds the change takes.
struct ChangeSandColorSignal final : ASignal<engine::Color, engine::Color, float> {};

}  // namespace Kivo::Utils::Messaging::BoatsSignals

namespace Kivo::Utils::Messaging {

struct TramplineForcedVehicleSignal final : ASignal<> {};  // a water ramp has pushed the boat

}  // namespace Kivo::Utils::Messaging
