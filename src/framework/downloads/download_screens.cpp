// The popups about downloads.
#include "framework/downloads/download_signals.h"
#include "framework/screens/base_screen.h"
#include "framework/screens/screen_buttons.h"

namespace Kivo::Common::Screens {

// Closes an error popup, and tells the menu items that the parent has seen it.
class CloseErrorScreen final : public OrvelCore::UI::CloseActiveScreen {
 public:
  static void Describe(engine::Type<CloseErrorScreen>& type) {
    type.Base<CloseActiveScreen>().Field("_errorScreenType", &CloseErrorScreen::_errorScreenType);
  }

  void Close() override {
    CloseActiveScreen::Close();
    using namespace Utils::Messaging;
    Signals::Get<ScreenSignals::ErrorScreenCloseSignal>().Dispatch(_errorScreenType);
  }

 private:
  ErrorScreenType _errorScreenType = ErrorScreenType::UnknownError;
};
ENGINE_COMPONENT(CloseErrorScreen);

class ConnectionAlertScreenKivo final : public OrvelCore::UI::BaseScreen {};
ENGINE_COMPONENT(ConnectionAlertScreenKivo);

}  // namespace Kivo::Common::Screens

namespace OrvelCore::Common::Screens {

class NoDeviceSpaceScreen final : public UI::BaseScreen {};
ENGINE_COMPONENT(NoDeviceSpaceScreen);

}  // namespace OrvelCore::Common::Screens
