#pragma once

namespace OrvelCore::UI {

// The back key goes to one taker a press: the open screens first, then the scene's own way back. True for the first
// that asks in a frame in which the key was pressed.
bool TakeBackKey();

}  // namespace OrvelCore::UI
