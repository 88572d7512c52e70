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

// On the band along the bottom of the screen where a hand's wrist rests while a finger plays, 6% of its height. A
// finger there that holds something gives it up to one that comes down above.
bool IsOnWristEdge(Vec2 position);
// A finger on that band is a wrist that rests there, not a hand that plays: it presses nothing, and it keeps no child
// busy.
bool IsWrist(const Touch& touch);

// While it is off there is one finger at most. A finger that comes down beside another takes its place: the other
// ends as cancelled and is ignored until it lifts, and the new one begins in the next frame. One that comes down on the
// bottom edge, where a wrist rests, leaves a finger that is down alone, and begins once that one lifts.
void SetMultiTouch(bool enabled);

// The finger that holds a pedal or a stick while other fingers tap around it. The one that holds it keeps it until it
// lifts, so that a second hand's taps never take it away; only a wrist resting on the bottom edge gives it up to
// another finger. Between two holders one call shows none, so that a hold always ends before the next begins. The
// fingers in `taken` belong to something else, as a thing that a finger carries: none of them is held, and a hold whose
// finger is taken ends.
class HoldingFinger {
 public:
  const Touch* Find(std::span<const int> taken = {});

 private:
  int _fingerId = -1;
};

// Whether a finger of a hand is down, one that came down in this frame included; a wrist is none. A finger that was
// already down when a control starts to listen counts as a press on it, so a control that waits for a press asks
// this, not for a new one.
bool IsAnyFingerDown();

// Whether the child touches the glass in this frame with anything but a wrist, a finger that lifts in it included.
bool IsTouching();

// While touches are held, as during a change of scene, the game sees no finger and no back key: a tap then reaches
// nothing. A finger that came down meanwhile and is still down when they are let go begins in that frame.
void SetTouchesHeld(bool held);
bool AreTouchesHeld();

// Also false while touches are held.
bool WasBackPressed();

// UTF-8, with '\b' for backspace and '\n' for enter.
std::string_view TypedText();
// Text arrives only while it is wanted, which also brings up the keyboard of a phone.
void SetTextInputWanted(bool wanted);
bool IsTextInputWanted();

// False from the pause to the resume. One frame runs without focus, and no more until it is back.
bool HasFocus();

}  // namespace engine
