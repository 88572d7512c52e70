#include "services/device/device_properties.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/device.h"
#include "framework/prefs/user_preferences.h"
#include "services/device/country_name.h"

namespace OrvelCore::Utils::DeviceData::DeviceProperties {
namespace {

struct KnownCountry {
  std::string name{CountryName::GetCountry()};
};

}  // namespace

std::string DeviceId() {
  using UserPrefs::UserPreferences;
  if (UserPreferences::DeviceId().empty()) UserPreferences::SetDeviceId(GetDeviceId());
  return UserPreferences::DeviceId();
}

const std::string& DeviceCountry() { return engine::Service<KnownCountry>().name; }

std::string GetDeviceId() {
  std::string id = GetAndroidId();
  engine::LogInfo("{}", id);
  return id;
}

std::string GetAndroidId() { return NewGuid(engine::Random::Shared()); }

std::string NewGuid(engine::Random& random) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";  // the 4 and the y, from 8 to b, mark a random GUID
  for (char& place : guid) {
    if (place == 'x' || place == 'y') place = kDigits[place == 'x' ? random.Range(0, 16) : random.Range(8, 12)];
  }
  return guid;
}

std::string GetAndroidIdNative() { return engine::CurrentDevice().Facts().systemId; }

}  // namespace OrvelCore::Utils::DeviceData::DeviceProperties
