/*
 * Moves its object by the finger's whole travel since the drag began, in world units, rather than
 * step by step. OnBeginDrag stores both starting points, and each later step aims a new glide from
 * them.
 */
#include "services/touch/drag_and_drop.h"

#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/event_system.h"

namespace OrvelCore::DragAndDrop {
void DragAndDrop::Describe(engine::Type<DragAndDrop>& type) {
  type.Field("_typeOfDrag", &DragAndDrop::_typeOfDrag)
      .Field("_smooth", &DragAndDrop::_smooth)
      .Action("CancelDrag", &DragAndDrop::CancelDrag);
}
ENGINE_COMPONENT(DragAndDrop);

void DragAndDrop::OnBeginDrag(const engine::PointerEvent& eventData) {
  // Stored before the event goes out, so that a listener can already call CancelDrag.
  _finger = eventData.fingerId;
  OnBeginDragHandle.Dispatch();
  startPressPosition = engine::Vec2(engine::ScreenToWorld(eventData.position));
  lastObjectPosition = Owner().Position2D();
  _isDrag = true;
}

void DragAndDrop::OnDrag(const engine::PointerEvent& eventData) {
  OnDraggingHandle.Dispatch();
  Move(engine::Vec2(engine::ScreenToWorld(eventData.position)) - startPressPosition);
}

void DragAndDrop::OnEndDrag(const engine::PointerEvent&) {
  _finger.reset();
  OnEndDragHandle.Dispatch();
  _isDrag = false;
}

void DragAndDrop::CancelDrag() {
  // Emptied first, so a second call does nothing.
  if (_finger) engine::CancelDrag(*std::exchange(_finger, {}));
}

void DragAndDrop::Move(engine::Vec2 delta) {
  if (_typeOfDrag == DragType::HorizontalDrag) delta.y = 0;
  if (_typeOfDrag == DragType::VerticalDrag) delta.x = 0;
  moveTween.Kill();
  // Pressed at (1, 1) and moved to (3, 5), an object from (4, 2) heads for (6, 6), or for (6, 2)
  // when the drag is horizontal.
  moveTween = engine::tween::Move(Owner(), engine::Vec3(lastObjectPosition + delta, 0), _smooth);
}

}  // namespace OrvelCore::DragAndDrop
