#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/text.h"

namespace OrvelSoft::Nq5::Pellum::OnBoarding::Common {

// Raises the event of the <link=id> that is clicked in its object's text.
class ClickableTextView final : public engine::Component, public engine::IClickHandler {
 public:
  static void Describe(engine::Type<ClickableTextView>& type) {
    type.Field("_linkClicked", &ClickableTextView::_linkClicked);
  }

 private:
  void OnPointerClick(const engine::PointerEvent& pointer) override {
    const std::optional<std::string> link = Get<engine::Text>()->LinkAt(pointer.position);
    if (link && _linkClicked.contains(*link)) _linkClicked.at(*link).Dispatch();
  }

  std::map<std::string, engine::ActionEvent> _linkClicked;  // by the link's id
};
ENGINE_COMPONENT(ClickableTextView);

}  // namespace OrvelSoft::Nq5::Pellum::OnBoarding::Common
