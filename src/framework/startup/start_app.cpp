#include "framework/startup/start_app.h"

#include "engine/platform/app_info.h"
#include "framework/prefs/user_preferences.h"
#include "framework/startup/first_container.h"

namespace OrvelCore::Utils::UserPrefs {

// Keeps the history of versions, counts the start and announces it.
class StartApp final : public engine::Component {
  void OnCreate() override {
    std::vector<std::string> allVersions = UserPreferences::AppAllVersions();
    if (std::ranges::find(allVersions, engine::kAppVersion) == allVersions.end()) NewAppVersion(std::move(allVersions));
    UserPreferences::SetSession(UserPreferences::Session() + 1);

    Signals::Get<AppLaunchSignal>().Dispatch();
    if (_isUpdated) Signals::Get<AppUpdateSignal>().Dispatch();
  }

  void NewAppVersion(std::vector<std::string> allVersions) {
    if (UserPreferences::Session() > 0) UserPreferences::SetIsOldUser(true);
    _isUpdated = UserPreferences::IsOldUser();
    if (_isUpdated && allVersions.empty()) allVersions.emplace_back("old_version");  // from before the history was kept
    allVersions.emplace_back(engine::kAppVersion);
    UserPreferences::SetAppAllVersions(allVersions);
  }

  bool _isUpdated = false;
};
ENGINE_COMPONENT(StartApp);

}  // namespace OrvelCore::Utils::UserPrefs

// Holds StartApp, so that a return to the first scene does not count as a start.
class StartAppDontDestroyOnLoadContainer final : public framework::FirstContainer<StartAppDontDestroyOnLoadContainer> {
};
ENGINE_COMPONENT(StartAppDontDestroyOnLoadContainer);
