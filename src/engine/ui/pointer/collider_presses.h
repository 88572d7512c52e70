#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace engine {

// Sends Component's press and hover notifications: each finger on its own, to the nearest collider under it. A finger
// that comes down presses, and clicks as it lifts, what it means with its reach (PressedAt), unless it came down on a
// canvas that keeps it (CanvasKeepsFinger). A finger that pressed nothing and has stayed within `reach` pixels of where
// it came down presses a collider that comes to lie under it, so a finger already down counts as a press on a thing
// that starts to listen.
void DispatchColliderPresses(float reach);

// What a finger that comes down at a pixel presses: the object of the nearest collider under it, or, where that hears
// no presses and only a surface or nothing is under it, the nearest that does within the finger's reach
// (CollidersUnderFinger).
Ref<Object> PressedAt(Vec2 screenPoint);

// The finger whose notification is being sent, during the call; otherwise none.
const Touch* PressingTouch();

}  // namespace engine
