// What the player does in this frame. Every answer stays the same until the next frame begins.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger, listed from the frame of its press to the frame of its release, which is always a later one.
struct Touch {
  int fingerId = 0;  // the lowest slot that was free at the press
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};   // pixels from the bottom left
  Vec2 delta{};      // pixels since the frame before
  float radius = 0;  // pixels; 0 where the device does not say

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

inline constexpr int kMaxFingers = 10;

// In the order of their ids. The left mouse button is finger 0, and reports Moved in every frame it is held.
std::span<const Touch> Touches();
const Touch* FindTouch(int fingerId);

// Finger 0 is the mouse. The position stays where the finger lifted, or follows a real mouse while it hovers.
Vec2 MousePosition();
bool WasMousePressed();
bool IsMouseHeld();  // from the frame of the press to the frame before the release
bool WasMouseReleased();

// While it is off, a finger that comes down beside another is ignored until it lifts.
void SetMultiTouch(bool enabled);
bool IsMultiTouch();

bool WasBackPressed();

// UTF-8, with '\b' for backspace and '\n' for enter.
std::string_view TypedText();
// Text arrives only while it is wanted, which also brings up the keyboard of a phone.
void SetTextInputWanted(bool wanted);
bool IsTextInputWanted();

// False from the pause to the resume. One frame runs without focus, and no more until it is back.
bool HasFocus();

}  // namespace engine
