#pragma once

#include "framework/signals/game_signals.h"

namespace Kivo::Common::Vehicles {
class VehicleView;
}

namespace Kivo::Utils::Messaging {

namespace ScenesSignals {
struct RaceSceneLoadSignal final : ASignal<> {};      // leave the garage for the game's track
struct PaintingSceneExitSignal final : ASignal<> {};  // a garage is being unloaded: rate-us counts one more game
}  // namespace ScenesSignals

namespace PaintingSignals {
struct SpongeTriggerSignal final : ASignal<engine::Ref<Common::Vehicles::VehicleView>> {};  // what there is to wash
struct UseSpongeSignal final : ASignal<bool> {};  // the sponge was chosen; whether the hero may react
}  // namespace PaintingSignals

}  // namespace Kivo::Utils::Messaging
