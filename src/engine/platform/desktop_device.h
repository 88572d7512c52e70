#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/device.h"

namespace engine {

// A Linux desktop. It has no permissions to ask for, no Android apps and no external storage.
std::unique_ptr<Device> MakeDesktopDevice();

// Where this user's desktop keeps the app's data. Throws DeviceError when there is no such place.
std::filesystem::path UserDataFolder();

}  // namespace engine
