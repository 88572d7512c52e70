#pragma once

#include "framework/signals/signals.h"

// Sent by the PlayerActivity component of a scene.
namespace Kivo::Utils::Messaging::PlayerActivity {

struct PlayerActivitySignal final : ASignal<> {};        // the first finger came down
struct PlayerInactivitySignal final : ASignal<> {};      // the last one lifted
struct PlayerLongInactivitySignal final : ASignal<> {};  // again and again while nobody touches

}  // namespace Kivo::Utils::Messaging::PlayerActivity
