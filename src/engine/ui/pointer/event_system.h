#pragma once

#include "engine/content/type.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

// The switch of the UI's pointer events: while it is disabled there are none. Collider callbacks and gestures go on.
// It belongs to a scene, so a lock never outlasts the scene that set it.
class EventSystem final : public Component {
 public:
  static void Describe(Type<EventSystem>& type);

  // The scene's own, enabled or not. A scene that has none is given one.
  static Ref<EventSystem> Current();

  int dragThreshold = kDefaultDragThreshold;  // pixels
  static constexpr int kDefaultDragThreshold = 10;

 private:
  void OnCreate() override;
};

// Takes a finger away from the object it drags, which then gets no more steps and no end.
void CancelDrag(int fingerId);

// The runtime's step, after the input: UI pointer events, collider callbacks and gestures.
void DispatchPointers();

}  // namespace engine
