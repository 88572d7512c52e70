#include "framework/screens/back_key.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer/event_system.h"

namespace OrvelCore::UI {
namespace {

struct BackKey {
  std::int64_t takenInFrame = -1;
};

}  // namespace

bool TakeBackKey() {
  std::int64_t& taken = engine::Service<BackKey>().takenInFrame;
  if (!engine::WasBackPressed() || taken == engine::FrameCount()) return false;
  taken = engine::FrameCount();
  return true;
}

// The back key does what this button does: the home or back button of a ride, a garage or a selection scene. It waits
// for the open screens, which take the key first, and is silent whenever a finger could not tap the button either.
class BackKeyButton final : public engine::Component {
 public:
  static void Describe(engine::Type<BackKeyButton>& type) {
    type.StepOrder(100);  // after the screens
  }

 private:
  void OnFrame() override {
    const engine::Ref<engine::Control> button = Get<engine::Control>();
    if (!engine::EventSystem::Current()->IsEnabled() || !button || !button->IsInteractable()) return;
    if (TakeBackKey()) button->Press();
  }
};
ENGINE_COMPONENT(BackKeyButton);

}  // namespace OrvelCore::UI
