#pragma once

#include <string>

#include "engine/core/random.h"

// Who and where the device is, for the cloud and the analytics.
namespace OrvelCore::Utils::DeviceData::DeviceProperties {

// A random GUID, made at the first reading and kept in the user preferences. It says nothing about the device.
std::string DeviceId();
inline std::string IDFA() { return DeviceId(); }
inline std::string IDFV() { return ""; }

// In English, or empty. It is asked for once in a run.
const std::string& DeviceCountry();

// Both make a new GUID; the first also logs it.
std::string GetDeviceId();
std::string GetAndroidId();
std::string NewGuid(engine::Random& random);
// The system's own identifier, which the app never sends.
std::string GetAndroidIdNative();

}  // namespace OrvelCore::Utils::DeviceData::DeviceProperties
