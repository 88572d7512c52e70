#pragma once

#include "framework/signals/signals.h"

namespace Kivo::Utils::Messaging::PlanesSignals {

struct PlaneTakeOffSignal final : ASignal<> {};               // the roll along the runway begins
struct PlanesPaintingSceneLoadedSignal final : ASignal<> {};  // the garage is setting the plane up

}  // namespace Kivo::Utils::Messaging::PlanesSignals
