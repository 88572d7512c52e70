#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/pointer/pointer_event.h"

namespace OrvelCore::DragAndDrop {

enum class DragType { HorizontalDrag, VerticalDrag, ComprehensiveDrag };

// Lets a finger drag a world object, which glides after it.
class DragAndDrop : public engine::Component, public engine::IDragHandler {
 public:
  static void Describe(engine::Type<DragAndDrop>& type);

  bool IsDrag() const { return _isDrag; }
  // Takes the finger away: no more steps follow, and no end.
  void CancelDrag();

  void OnBeginDrag(const engine::PointerEvent& eventData) override;
  void OnDrag(const engine::PointerEvent& eventData) override;
  void OnEndDrag(const engine::PointerEvent& eventData) override;

  engine::Event<> OnBeginDragHandle;
  engine::Event<> OnDraggingHandle;
  engine::Event<> OnEndDragHandle;

 private:
  void Move(engine::Vec2 delta);

  DragType _typeOfDrag = DragType::ComprehensiveDrag;
  float _smooth = 0.5f;  // seconds to catch up
  bool _isDrag = false;
  std::optional<int> _finger;
  engine::Tween moveTween;
  engine::Vec2 startPressPosition{0};
  engine::Vec2 lastObjectPosition{0};
};

}  // namespace OrvelCore::DragAndDrop
