#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Kivo::Common {

// Raises its event for a click that was not the end of a drag.
class ClickHandler : public engine::Component, public engine::IClickHandler, public engine::IDragHandler {
 public:
  static void Describe(engine::Type<ClickHandler>& type) { type.Field("_onClickEvent", &ClickHandler::_onClickEvent); }

 private:
  void OnDrag(const engine::PointerEvent&) override { _isDragging = true; }
  void OnEndDrag(const engine::PointerEvent&) override { _isDragging = false; }
  void OnPointerClick(const engine::PointerEvent&) override {
    if (!std::exchange(_isDragging, false)) _onClickEvent.Dispatch();
  }

  engine::ActionEvent _onClickEvent;
  bool _isDragging = false;
};
ENGINE_COMPONENT(ClickHandler);

class IslandClickHandler final : public ClickHandler {};
ENGINE_COMPONENT(IslandClickHandler);

}  // namespace Kivo::Common
