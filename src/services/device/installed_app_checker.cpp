/*
 * Asks the current device whether an app id is installed, and logs and answers false for an empty
 * id or a DeviceError.
 */
#include "services/device/installed_app_checker.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace OrvelCore::Utils::AppChecker::InstalledAppChecker {

bool CheckInstallApp(const std::string& idApp) {
  if (idApp.empty()) {
    engine::LogWarning("empty id");
    return false;
  }
  try {
    return engine::CurrentDevice().IsAppInstalled(idApp);
  } catch (const engine::DeviceError& error) {
    engine::LogError("{}", error.what());
    // A false can therefore also mean that the question failed.
    return false;
  }
}

}  // namespace OrvelCore::Utils::AppChecker::InstalledAppChecker
