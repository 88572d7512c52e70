#include "cloud/analytics/user_preferences_analytics.h"

#include "engine/core/clock.h"

namespace OrvelCore::Analytics {
namespace {

constexpr std::string_view kLaunchFirstTime = "launch_first_time";
// Two arrays that go together index by index.
constexpr std::string_view kPropertyKeys = "UserOptionalProperty_Keys";
constexpr std::string_view kPropertyValues = "UserOptionalProperty_Values";

}  // namespace

bool UserPreferencesAnalytics::HasLaunchFirstTime() const { return _prefs.HasKey(kLaunchFirstTime); }

std::int64_t UserPreferencesAnalytics::LaunchFirstTime() const {
  return _prefs.Get(kLaunchFirstTime, engine::UnixSeconds());
}

void UserPreferencesAnalytics::SetLaunchFirstTime(std::int64_t value) { _prefs.Set(kLaunchFirstTime, value); }

BinMsg::Table UserPreferencesAnalytics::UserOptionalProperties() const {
  const auto keys = _prefs.Get<std::vector<std::string>>(kPropertyKeys);
  const auto values = _prefs.Get<BinMsg::Array>(kPropertyValues).elements;
  BinMsg::Table properties;
  for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) properties.Set(keys[i], values[i]);
  return properties;
}

void UserPreferencesAnalytics::UpdateUserPropertyObject(std::string_view key, const BinMsg::Value& value) {
  BinMsg::Table one;
  one.Set(key, value);
  UpdateUserPropertyHash(one);
}

void UserPreferencesAnalytics::UpdateUserPropertyHash(const BinMsg::Table& hashtable) {
  BinMsg::Table properties = UserOptionalProperties();
  for (const auto& [key, value] : hashtable) properties.Set(key, value);

  std::vector<std::string> keys;
  BinMsg::Array values;
  for (const auto& [key, value] : properties) {
    keys.push_back(key.Or(std::string()));
    values.elements.push_back(value);
  }
  _prefs.Set(kPropertyKeys, keys);
  _prefs.SetAndSave(kPropertyValues, std::move(values));
}

}  // namespace OrvelCore::Analytics
