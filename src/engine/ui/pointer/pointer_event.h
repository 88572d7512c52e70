// The UI's pointer events. They go to the topmost graphic or collider under a finger, or to its nearest ancestor that
// has an enabled component with the interface.
#pragma once

#include "engine/scene/object.h"

namespace engine {

// One finger, from its press to its release. Positions are pixels from the bottom left.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{};
  Vec2 delta{};  // since the frame before
  Vec2 pressPosition{};
  Ref<Object> under;  // what the finger is over now
  bool dragging = false;
  bool canceled = false;  // the touch ended without the finger being lifted
};

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& pointer) = 0;
  virtual void OnPointerUp(const PointerEvent&) {}  // also when another object's drag takes the finger over
};

class IClickHandler {
 public:
  virtual ~IClickHandler() = default;
  // Pressed and released on the object. Another object's drag cancels it; in the object's own it precedes the end.
  virtual void OnPointerClick(const PointerEvent& pointer) = 0;
};

class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& pointer) = 0;
  virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDragPossible(const PointerEvent&) {}  // at the press, whoever took that
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}  // in every frame in which the finger moves
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
