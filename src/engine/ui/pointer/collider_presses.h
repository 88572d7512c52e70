#pragma once

#include "engine/input/input.h"

namespace engine {

// Sends Component's press and hover notifications: each finger on its own, to the nearest collider under it. A finger
// that pressed nothing and has stayed within `reach` pixels of where it came down presses a collider that comes to lie
// under it, so a finger already down counts as a press on a thing that starts to listen.
void DispatchColliderPresses(float reach);

// The finger whose notification is being sent, during the call; otherwise none.
const Touch* PressingTouch();

}  // namespace engine
