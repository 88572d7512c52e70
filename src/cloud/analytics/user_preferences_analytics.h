#pragma once

#include "framework/prefs/prefs.h"

namespace OrvelCore::Analytics {

// The container "user-prefs-analytics". The setters change it in memory only.
class UserPreferencesAnalytics final {
 public:
  bool SetUserProperties() const { return _prefs.Get("setUserProperties", false); }
  void SetSetUserProperties(bool value) { _prefs.Set("setUserProperties", value); }

  bool HasLaunchFirstTime() const;
  std::int64_t LaunchFirstTime() const;  // Unix seconds; now, until it is set
  void SetLaunchFirstTime(std::int64_t value);

  // The optional user properties, in the order they were first set.
  BinMsg::Table UserOptionalProperties() const;
  // Both save.
  void UpdateUserPropertyObject(std::string_view key, const BinMsg::Value& value);
  void UpdateUserPropertyHash(const BinMsg::Table& hashtable);

  void SavePrefs() { _prefs.Save(); }

 private:
  Prefs::Data _prefs = Prefs::Load("user-prefs-analytics");
};

}  // namespace OrvelCore::Analytics
