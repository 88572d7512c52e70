#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Kivo::Common {

// Raises its event for a click that was not the end of a drag. Only the dragging finger's own click is its end: another
// finger that taps while one drags is heard.
class ClickHandler : public engine::Component, public engine::IClickHandler, public engine::IDragHandler {
 public:
  static void Describe(engine::Type<ClickHandler>& type) { type.Field("_onClickEvent", &ClickHandler::_onClickEvent); }

 private:
  void OnDrag(const engine::PointerEvent& pointer) override { _draggingFinger = pointer.fingerId; }
  void OnEndDrag(const engine::PointerEvent&) override { _draggingFinger = kNone; }
  void OnPointerClick(const engine::PointerEvent& pointer) override {
    if (pointer.fingerId == std::exchange(_draggingFinger, kNone)) return;
    _onClickEvent.Dispatch();
  }

  static constexpr int kNone = -1;
  engine::ActionEvent _onClickEvent;
  int _draggingFinger = kNone;
};
ENGINE_COMPONENT(ClickHandler);

class IslandClickHandler final : public ClickHandler {};
ENGINE_COMPONENT(IslandClickHandler);

}  // namespace Kivo::Common
