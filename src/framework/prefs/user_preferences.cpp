/*
 * Gives typed access to single stored settings through two classes. Each constant below binds a
 * key to its container, type and default; a getter looks the key up in the shared container, and a
 * setter changes it there and saves at once. The classes hold none of these values themselves, so
 * they agree wherever they use the same constant.
 */
#include "framework/prefs/user_preferences.h"

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "framework/prefs/stored.h"

namespace {

using Prefs::Stored;

constexpr std::string_view kFile = "user-prefs";
// These constants only describe where a value lies; the container is loaded at the first Get or
// Set. The key texts are what the files contain, so a changed spelling, or a changed type, makes a
// stored value read as its default.
const Stored<bool> kIsOldUser{kFile, "IsOldUser"};
const Stored<int> kSession{kFile, "app-session"};
const Stored<std::string> kDeviceId{kFile, "device-id"};
const Stored<std::vector<std::string>> kAllVersions{kFile, "appAllVersions"};
const Stored<int> kEarnedStickers{kFile, "earnedStickers"};
const Stored<int> kTrackCounter{kFile, "trackCounter"};
const Stored<int> kTrackFinishCount{kFile, "track_finish_count"};
const Stored<bool> kEndOfRace{kFile, "EndOfRace"};
const Stored<bool> kPrivacyAccepted{kFile, "privacy_Policy_Accepted"};
const Stored<bool> kRegisterSent{kFile, "IsUserRegisterSent"};
const Stored<std::string> kUserId{kFile, "user_id"};
const Stored<int> kRateShowCount{kFile, "rate_show_count"};
// Reads as true until false has been stored.
const Stored<bool> kLikeApp{kFile, "like_app", true};
// Lies in the container that Prefs::Defaults() returns, so setting it also writes whatever else is
// unsaved there.
const Stored<bool> kIsRated{"defaults", "is_rated"};

// The initialiser runs once, when the service object is made, and joins for example 1.0 and 1.1 to
// "1.0, 1.1". Keeping the text in a service lets AppAllVersionsString return a reference that
// outlives the call.
struct JoinedVersions {
  std::string text = fmt::to_string(fmt::join(kAllVersions.Get(), ", "));
};

}  // namespace

namespace OrvelCore::Utils::UserPrefs {

bool UserPreferences::IsOldUser() { return kIsOldUser.Get(); }
// Setting a value equal to the stored one still marks the container dirty and writes it.
void UserPreferences::SetIsOldUser(bool value) { kIsOldUser.Set(value); }
int UserPreferences::Session() { return kSession.Get(); }
void UserPreferences::SetSession(int value) { kSession.Set(value); }
std::string UserPreferences::DeviceId() { return kDeviceId.Get(); }
void UserPreferences::SetDeviceId(const std::string& value) { kDeviceId.Set(value); }
std::vector<std::string> UserPreferences::AppAllVersions() { return kAllVersions.Get(); }
void UserPreferences::SetAppAllVersions(const std::vector<std::string>& value) { kAllVersions.Set(value); }

const std::string& UserPreferences::AppAllVersionsString() { return engine::Service<JoinedVersions>().text; }
// This and LastAppVersion go by position and do not compare versions. Each call of AppAllVersions
// makes a new list, so the text must be returned as a copy, and front and back need the check for
// an empty list.
std::string UserPreferences::MinAppVersion() { return AppAllVersions().empty() ? "" : AppAllVersions().front(); }
std::string UserPreferences::LastAppVersion() { return AppAllVersions().empty() ? "" : AppAllVersions().back(); }

std::string UserPreferences::Language() { return std::string(engine::CurrentLanguage().code); }
void UserPreferences::SetLanguage(std::string_view code) { engine::SetLanguage(code); }

}  // namespace OrvelCore::Utils::UserPrefs

namespace Kivo::Common {

void UserPreferences::Describe(engine::Type<UserPreferences>& type) {
  // This class has no accessor for the session, so the lambda reads the constant that the other
  // class uses too.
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
bool UserPreferences::IsRated() const { return kIsRated.Get(); }
void UserPreferences::SetIsRated(bool value) { kIsRated.Set(value); }

void UserPreferences::OnAppPause(bool paused) {
  // OnMove is looked at afresh on each call: if it is false at the pause and true at the resume,
  // listeners hear only of the pause.
  if (!OnMove) onBoatPause.Dispatch(paused);
}

}  // namespace Kivo::Common
