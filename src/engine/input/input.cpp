#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/input/input_feed.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"

namespace engine {
namespace {

struct PointerChange {
  enum class Kind { Press, Move, Release };

  Kind kind;
  PointerId pointer;
  Vec2 position{};
};

// Turns presses, moves and releases, which may come many to a frame, into one phase per finger and frame.
class Fingers {
 public:
  bool multiTouch = true;

  std::span<const Touch> Touches() const { return _shown; }
  void Feed(const PointerChange& change) { _fed.push_back(change); }

  void Update() {
    Advance();
    Show();
  }

  void CancelAll() {
    _fed.clear();
    Advance();
    for (Touch& touch : _touches) touch.phase = TouchPhase::Canceled;
    Show();
  }

  void SetHeld(bool held) { _held = held; }
  bool IsHeld() const { return _held; }

 private:
  void Advance() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : _touches) {
      touch.phase = _pointers[touch.fingerId] == kMousePointer ? TouchPhase::Moved : TouchPhase::Stationary;
      touch.delta = {};
    }
    // What has to wait for the next frame holds back all that follows it on the same pointer.
    _waiting.clear();
    for (const PointerChange& change : _fed) {
      const bool isBehind = std::ranges::find(_waiting, change.pointer, &PointerChange::pointer) != _waiting.end();
      if (isBehind || !Apply(change)) _waiting.push_back(change);
    }
    _fed.swap(_waiting);
  }

  // False when the change cannot show in this frame.
  bool Apply(const PointerChange& change) {
    const auto touch =
        std::ranges::find(_touches, change.pointer, [&](const Touch& t) { return _pointers[t.fingerId]; });
    if (touch == _touches.end()) {
      return change.kind != PointerChange::Kind::Press || Press(change);
    }
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;

    if (change.kind == PointerChange::Kind::Release) {
      touch->phase = TouchPhase::Ended;
    } else if (change.position != touch->position) {
      touch->phase = TouchPhase::Moved;
      touch->delta += change.position - touch->position;
      touch->position = change.position;
    }
    return true;
  }

  bool Press(const PointerChange& change) {
    int slot = 0;
    while (Find(slot)) ++slot;
    const bool mustBeFirst = !multiTouch || change.pointer == kMousePointer;
    const bool isBlocked = multiTouch ? slot > 0 : !_touches.empty();
    if (mustBeFirst && isBlocked) {
      // The newest finger takes the place over: the one that held it, a resting wrist or a hand still on the
      // wheel, ends as cancelled and is ignored until it lifts. The new press shows once its place is free. A wrist
      // that comes to rest on the bottom edge takes nothing over: it waits there for the place.
      Touch& holder = _touches.front();
      if (IsOnWristEdge(change.position) && !holder.IsLifted()) return false;
      if (holder.phase != TouchPhase::Began && !holder.IsLifted()) holder.phase = TouchPhase::Canceled;
      return false;
    }
    if (slot >= kMaxFingers) return true;

    _pointers[slot] = change.pointer;
    _touches.insert(_touches.begin() + slot, {.fingerId = slot, .position = change.position});
    return true;
  }

  Touch* Find(int fingerId) {
    const auto found = std::ranges::find(_touches, fingerId, &Touch::fingerId);
    return found != _touches.end() ? &*found : nullptr;
  }

  // What the game sees of the fingers. A hold ends each finger as cancelled, and shows none until it is let go. A
  // finger that is still down then begins in that frame, as if it had only just been pressed.
  void Show() {
    _shown.clear();
    for (Touch touch : _touches) {
      bool& unseen = _unseen[touch.fingerId];
      if (touch.phase == TouchPhase::Began) unseen = false;
      if (_held && !unseen) {
        unseen = true;
        if (touch.phase == TouchPhase::Began) continue;
        touch.phase = TouchPhase::Canceled;
      } else if (unseen) {
        if (_held || touch.IsLifted()) continue;
        unseen = false;
        touch.phase = TouchPhase::Began;
        touch.delta = {};
      }
      _shown.push_back(touch);
    }
  }

  std::vector<PointerChange> _fed, _waiting;
  std::vector<Touch> _touches, _shown;
  PointerId _pointers[kMaxFingers] = {};  // by finger id
  bool _unseen[kMaxFingers] = {};         // by finger id: taken by a hold
  bool _held = false;
};

struct Input {
  Fingers fingers;
  bool backFed = false, back = false;
  std::string textFed, text;
  bool textWanted = false;
  std::deque<bool> focusFed;  // one change a frame, so that even the shortest pause is seen
  bool focused = true;
};

Input& TheInput() { return Service<Input>(); }

}  // namespace

// A share of the screen's height: the band along the bottom where a hand's wrist rests, and which holds no way out.
constexpr float kWristEdge = 0.06f;

bool IsOnWristEdge(Vec2 position) { return position.y < kWristEdge * static_cast<float>(ScreenHeight()); }
bool IsWrist(const Touch& touch) { return IsOnWristEdge(touch.position); }

std::span<const Touch> Touches() { return TheInput().fingers.Touches(); }

const Touch* FindTouch(int fingerId) {
  const auto touches = Touches();
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found != touches.end() ? &*found : nullptr;
}

const Touch* HoldingFinger::Find(std::span<const int> taken) {
  const auto isFree = [&](const Touch* touch) {
    return touch && !touch->IsLifted() && std::ranges::find(taken, touch->fingerId) == taken.end();
  };
  const Touch* held = _fingerId >= 0 ? FindTouch(_fingerId) : nullptr;
  const Touch* next = isFree(held) ? held : nullptr;
  if (!next || IsWrist(*next)) {
    for (const Touch& touch : Touches()) {
      if (isFree(&touch) && (!next || (IsWrist(*next) && !IsWrist(touch)))) next = &touch;
    }
  }
  const int was = std::exchange(_fingerId, -1);
  if (!next || (was >= 0 && next->fingerId != was)) return nullptr;
  _fingerId = next->fingerId;
  return next;
}

void SetMultiTouch(bool enabled) { TheInput().fingers.multiTouch = enabled; }

bool IsAnyFingerDown() {
  return std::ranges::any_of(Touches(), [](const Touch& touch) { return !touch.IsLifted() && !IsWrist(touch); });
}

bool IsTouching() {
  return std::ranges::any_of(Touches(), [](const Touch& touch) { return !IsWrist(touch); });
}

void SetTouchesHeld(bool held) { TheInput().fingers.SetHeld(held); }
bool AreTouchesHeld() { return TheInput().fingers.IsHeld(); }

bool WasBackPressed() { return TheInput().back; }
std::string_view TypedText() { return TheInput().text; }
void SetTextInputWanted(bool wanted) { TheInput().textWanted = wanted; }
bool IsTextInputWanted() { return TheInput().textWanted; }
bool HasFocus() { return TheInput().focused; }

void FeedPress(PointerId pointer, Vec2 position) {
  TheInput().fingers.Feed({PointerChange::Kind::Press, pointer, position});
}
void FeedMove(PointerId pointer, Vec2 position) {
  TheInput().fingers.Feed({PointerChange::Kind::Move, pointer, position});
}
void FeedRelease(PointerId pointer) { TheInput().fingers.Feed({PointerChange::Kind::Release, pointer}); }

void FeedBack() { TheInput().backFed = true; }

void FeedText(std::string_view text) {
  if (IsTextInputWanted()) TheInput().textFed += text;
}

void FeedFocus(bool focused) {
  Input& input = TheInput();
  if (focused != (input.focusFed.empty() ? input.focused : input.focusFed.back())) input.focusFed.push_back(focused);
}

bool IsSuspended() { return !HasFocus() && TheInput().focusFed.empty(); }

void UpdateInput() {
  Input& input = TheInput();
  input.back = std::exchange(input.backFed, false) && !AreTouchesHeld();
  input.text = std::exchange(input.textFed, {});
  if (input.focusFed.empty()) return input.fingers.Update();

  input.focused = input.focusFed.front();
  input.focusFed.pop_front();
  input.fingers.CancelAll();
  NotifyPause(!input.focused);
  if (!input.focused) FlushFiles();
}

}  // namespace engine
