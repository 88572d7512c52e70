#pragma once

#include "engine/engine.h"

namespace engine {

struct Gesture {
  int fingerId = 0;
  Vec2 position{};  // pixels from the bottom left
  Vec2 startPosition{};
  Ref<Object> picked;  // the nearest collider's object under the finger when it came down; none on a UI control

  Ref<Object> CurrentlyPicked() const;
};

// What any finger does anywhere, whatever the UI makes of it. Reach it as Gestures().
struct GestureEvents {
  Event<const Gesture&> touchStart;
  Event<const Gesture&> touchDown;  // in every later frame while the finger is held
  Event<const Gesture&> touchUp;
  Event<const Gesture&> tap;  // after the touchUp of a short touch that stayed in place
};

GestureEvents& Gestures();

void DispatchGestures();

// Raises an event when the object's collider is tapped.
class TapGesture final : public Component {
 public:
  static void Describe(Type<TapGesture>& type);

  ActionEvent onTap;

 private:
  void OnEnable() override { Gestures().tap.AddListener(this, &TapGesture::OnTap); }
  void OnDisable() override { Gestures().tap.RemoveListener(this, &TapGesture::OnTap); }
  void OnTap(const Gesture& gesture);
};

// Lets one finger carry the object by its collider, at the object's depth. Disabling it lets go without an end event.
class DragGesture final : public Component {
 public:
  static void Describe(Type<DragGesture>& type);

  bool IsDragging() const { return _finger.has_value(); }
  // Ends a drag as if the finger had lifted.
  void StopDrag();

  ActionEvent onDragStart;
  ActionEvent onDrag;
  ActionEvent onDragEnd;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Grab(const Gesture& gesture);
  void Carry(const Gesture& gesture);
  void LetGo(const Gesture& gesture);

  std::optional<int> _finger;
  Vec2 _grip{};  // from the finger to the object
};

}  // namespace engine
