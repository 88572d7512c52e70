#include "cloud/analytics/analytics_signals.h"
#include "cloud/analytics/app_track.h"
#include "framework/prefs/user_preferences.h"

namespace Kivo::Common::Analytics {

using OrvelCore::Analytics::AppTrack;

// Reports the user id that the device was given, once for each install.
class UserRegisterEvent final : public engine::Component {
  static auto& Registered() { return OrvelCore::Utils::Signals::Get<OrvelCore::Authorization::RegisterDeviceSignal>(); }

  void OnStart() override { _appTrack = OrvelCore::Analytics::Receive<AppTrack>(); }
  void OnEnable() override { Registered().AddListener(this, &UserRegisterEvent::OnRegistered); }
  void OnDisable() override { Registered().RemoveListener(this, &UserRegisterEvent::OnRegistered); }

  void OnRegistered(std::string id) {
    if (!_appTrack || UserPreferences::Instance()->IsUserRegisterSent()) return;
    UserPreferences::Instance()->SetIsUserRegisterSent(true);
    _appTrack->SendRegisterDevice(id);
  }

  engine::Ref<AppTrack> _appTrack;
};
ENGINE_COMPONENT(UserRegisterEvent);

}  // namespace Kivo::Common::Analytics
