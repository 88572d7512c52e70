/*
 * Button presses become screen signals here: one component asks for a screen by its ID, the other
 * asks for the top one to close. Neither touches a screen itself; the ScreenController that hears
 * the signals does the work.
 */
#include "framework/screens/screen_buttons.h"

#include "framework/screens/screen_signals.h"

namespace OrvelCore::UI {

using namespace ScreensSignals;
using Utils::Signals;

void ShowScreenSignalProxy::Describe(engine::Type<ShowScreenSignalProxy>& type) {
  type.Field("_screenID", &ShowScreenSignalProxy::_screenID).Action("OpenScreen", &ShowScreenSignalProxy::OpenScreen);
}

void ShowScreenSignalProxy::OpenScreen() const { Signals::Get<ShowScreenSignal>().Dispatch(_screenID.ID()); }

ENGINE_COMPONENT(ShowScreenSignalProxy);

void CloseActiveScreen::Describe(engine::Type<CloseActiveScreen>& type) {
  type.Field("_buttons", &CloseActiveScreen::_buttons).Action("Close", &CloseActiveScreen::Close);
}

void CloseActiveScreen::OnCreate() {
  for (const engine::Ref<engine::Button>& button : _buttons) {
    if (!button) continue;
    // Listeners bound to the button before this point are lost.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, &CloseActiveScreen::LockButtons);
    button->onClick.AddListener(this, &CloseActiveScreen::Close);
  }
}

// A press locks the buttons and OnEnable unlocks them, so a screen that is shown again must have
// been disabled in between.
void CloseActiveScreen::SetButtonsInteractable(bool interactable) {
  for (const engine::Ref<engine::Button>& button : _buttons) {
    if (button) button->interactable = interactable;
  }
}

void CloseActiveScreen::Close() { Signals::Get<HideActiveScreenSignal>().Dispatch(); }

ENGINE_COMPONENT(CloseActiveScreen);

}  // namespace OrvelCore::UI
