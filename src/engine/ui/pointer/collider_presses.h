#pragma once

namespace engine {

// Sends Component's press and hover notifications, for the first finger and the nearest collider under it.
void DispatchColliderPresses();

}  // namespace engine
