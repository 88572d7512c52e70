#include "framework/prefs/user_preferences.h"

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "framework/prefs/prefs.h"

namespace {

// A key of "user-prefs" with its kind and its default.
template <class T>
struct Key {
  std::string_view name;
  T fallback{};

  T Get() const { return Prefs::Shared("user-prefs").Get(name, fallback); }
  void Set(const T& value) const { Prefs::Shared("user-prefs").SetAndSave(name, value); }
};

const Key<bool> kIsOldUser{"IsOldUser"};
const Key<int> kSession{"app-session"};
const Key<std::string> kDeviceId{"device-id"};
const Key<std::vector<std::string>> kAllVersions{"appAllVersions"};
const Key<int> kEarnedStickers{"earnedStickers"};
const Key<int> kTrackCounter{"trackCounter"};
const Key<int> kTrackFinishCount{"track_finish_count"};
const Key<bool> kEndOfRace{"EndOfRace"};
const Key<bool> kPrivacyAccepted{"privacy_Policy_Accepted"};
const Key<bool> kRegisterSent{"IsUserRegisterSent"};
const Key<std::string> kUserId{"user_id"};
const Key<int> kRateShowCount{"rate_show_count"};
const Key<bool> kLikeApp{"like_app", true};
constexpr std::string_view kIsRated = "is_rated";

struct JoinedVersions {
  std::string text = fmt::to_string(fmt::join(kAllVersions.Get(), ", "));
};

}  // namespace

namespace OrvelCore::Utils::UserPrefs {

bool UserPreferences::IsOldUser() { return kIsOldUser.Get(); }
void UserPreferences::SetIsOldUser(bool value) { kIsOldUser.Set(value); }
int UserPreferences::Session() { return kSession.Get(); }
void UserPreferences::SetSession(int value) { kSession.Set(value); }
std::string UserPreferences::DeviceId() { return kDeviceId.Get(); }
void UserPreferences::SetDeviceId(const std::string& value) { kDeviceId.Set(value); }
std::vector<std::string> UserPreferences::AppAllVersions() { return kAllVersions.Get(); }
void UserPreferences::SetAppAllVersions(const std::vector<std::string>& value) { kAllVersions.Set(value); }

const std::string& UserPreferences::AppAllVersionsString() { return engine::Service<JoinedVersions>().text; }
std::string UserPreferences::MinAppVersion() { return AppAllVersions().empty() ? "" : AppAllVersions().front(); }
std::string UserPreferences::LastAppVersion() { return AppAllVersions().empty() ? "" : AppAllVersions().back(); }

std::string UserPreferences::Language() { return std::string(engine::CurrentLanguage().code); }
void UserPreferences::SetLanguage(std::string_view code) { engine::SetLanguage(code); }

}  // namespace OrvelCore::Utils::UserPrefs

namespace Kivo::Common {

void UserPreferences::Describe(engine::Type<UserPreferences>& type) {
  type.Property("Session", [](const UserPreferences&) { return kSession.Get(); })
      .Property("EarnedStickersAmout", &UserPreferences::EarnedStickersAmout)
      .Property("TrackCounter", &UserPreferences::TrackCounter)
      .Property("trackFinishCount", &UserPreferences::TrackFinishCount);
}
ENGINE_COMPONENT(UserPreferences);

int UserPreferences::EarnedStickersAmout() const { return kEarnedStickers.Get(); }
void UserPreferences::SetEarnedStickersAmout(int value) { kEarnedStickers.Set(value); }
int UserPreferences::TrackCounter() const { return kTrackCounter.Get(); }
void UserPreferences::SetTrackCounter(int value) { kTrackCounter.Set(value); }
int UserPreferences::TrackFinishCount() const { return kTrackFinishCount.Get(); }
void UserPreferences::SetTrackFinishCount(int value) { kTrackFinishCount.Set(value); }
bool UserPreferences::EndOfRace() const { return kEndOfRace.Get(); }
void UserPreferences::SetEndOfRace(bool value) { kEndOfRace.Set(value); }
bool UserPreferences::PrivacyPolicyAccepted() const { return kPrivacyAccepted.Get(); }
void UserPreferences::SetPrivacyPolicyAccepted(bool value) { kPrivacyAccepted.Set(value); }
bool UserPreferences::IsUserRegisterSent() const { return kRegisterSent.Get(); }
void UserPreferences::SetIsUserRegisterSent(bool value) { kRegisterSent.Set(value); }
std::string UserPreferences::UserID() const { return kUserId.Get(); }
void UserPreferences::SetUserID(const std::string& value) { kUserId.Set(value); }
int UserPreferences::RateShowCount() const { return kRateShowCount.Get(); }
void UserPreferences::SetRateShowCount(int value) { kRateShowCount.Set(value); }
bool UserPreferences::LikeApp() const { return kLikeApp.Get(); }
void UserPreferences::SetLikeApp(bool value) { kLikeApp.Set(value); }
bool UserPreferences::IsRated() const { return Prefs::Defaults().Get(kIsRated, false); }
void UserPreferences::SetIsRated(bool value) { Prefs::Defaults().SetAndSave(kIsRated, value); }

void UserPreferences::OnAppPause(bool paused) {
  if (!OnMove) onBoatPause.Dispatch(paused);
}

}  // namespace Kivo::Common
