#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

// The objects whose colliders the main camera shows under a pixel, nearest first, triggers included; none that it
// leaves undrawn.
std::vector<Ref<Object>> PickAll(Vec2 screenPoint);
Ref<Object> Pick(Vec2 screenPoint);

// Whether a tappable graphic of any canvas lies under a pixel.
bool IsOverUi(Vec2 screenPoint);

}  // namespace engine
