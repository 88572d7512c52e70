#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"

// Two typed views of the one container "user-prefs". Every setter saves.

// The shared library's: starts, versions and the device.
namespace OrvelCore::Utils::UserPrefs {

struct UserPreferences {
  static bool IsOldUser();
  static void SetIsOldUser(bool value);
  static int Session();
  static void SetSession(int value);
  static std::string DeviceId();
  static void SetDeviceId(const std::string& value);

  static std::vector<std::string> AppAllVersions();  // oldest first
  static void SetAppAllVersions(const std::vector<std::string>& value);
  static const std::string& AppAllVersionsString();  // as the list was when this was first read
  static std::string MinAppVersion();                // empty while the list is
  static std::string LastAppVersion();

  // The localisation service's current language; it is not stored.
  static std::string Language();
  static void SetLanguage(std::string_view code);
};

}  // namespace OrvelCore::Utils::UserPrefs

namespace Kivo::Common {

// The games': their counters, and what they share from scene to scene.
class UserPreferences final : public Singleton<UserPreferences> {
 public:
  static void Describe(engine::Type<UserPreferences>& type);

  int EarnedStickersAmout() const;
  void SetEarnedStickersAmout(int value);
  int TrackCounter() const;
  void SetTrackCounter(int value);
  int TrackFinishCount() const;
  void SetTrackFinishCount(int value);
  bool EndOfRace() const;
  void SetEndOfRace(bool value);
  bool PrivacyPolicyAccepted() const;
  void SetPrivacyPolicyAccepted(bool value);
  bool IsUserRegisterSent() const;
  void SetIsUserRegisterSent(bool value);
  std::string UserID() const;
  void SetUserID(const std::string& value);
  int RateShowCount() const;
  void SetRateShowCount(int value);
  bool LikeApp() const;
  void SetLikeApp(bool value);
  bool IsRated() const;  // in the default container
  void SetIsRated(bool value);

  // Raised with `paused` when the app pauses or resumes while the ride is not moving the boat by itself. The boat stops
  // and takes no touches in between.
  static inline engine::Event<bool> onBoatPause;

  // For this run only.
  std::string currentBoat;
  std::string currentPort;
  bool OnMove = false;                 // the ride is moving the boat by itself
  std::string currentGameLocation;     // the cars' map location last chosen
  std::string currentGameLocationKey;  // and its name for analytics

 private:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
  void OnAppPause(bool paused) override;
};

}  // namespace Kivo::Common
