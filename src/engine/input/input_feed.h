// Where input enters: the window's event pump, playtest and tests all feed it here, and the next frame sees it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// The source's own name for a finger, from its press to its release. Game code sees Touch::fingerId instead.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

// Positions are pixels from the bottom left.
void FeedPress(PointerId pointer, Vec2 position);
void FeedMove(PointerId pointer, Vec2 position);
void FeedRelease(PointerId pointer);

void FeedBack();
void FeedText(std::string_view text);
// Losing focus pauses the app and regaining it resumes; both cancel the held touches.
void FeedFocus(bool focused);

// True while the app is paused with no resume waiting: the loop runs no frames then.
bool IsSuspended();

// The frame's first step: turns what was fed into this frame's input.
void UpdateInput();

}  // namespace engine
