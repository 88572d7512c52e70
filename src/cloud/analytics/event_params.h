#pragma once

#include "cloud/analytics/sender.h"
#include "engine/engine.h"
#include "services/device/installed_app_checker.h"

namespace OrvelCore::Analytics {

class AppTrack;

// Builds the parameters of the app's own events.
class IEventParams {
 public:
  virtual void Init(AppTrack& appTrack) = 0;
  virtual NamedValues GetCurrentVersionPropertyParams() const = 0;
  virtual NamedValues GetUserPropertyParams() const = 0;
  virtual Parameters GetAppStatusParams() const = 0;
  virtual Parameters GetInstalledAppParams(const Utils::AppChecker::InstalledAppChecker::App& appId) const = 0;
  virtual Parameters GetCurrentVersionEventParams() const = 0;
  virtual Parameters GetStartSessionEventParams() const = 0;
  virtual Parameters GetStartVersionEventParams() const = 0;
  virtual Parameters GetInstallEventParams() const = 0;
  virtual Parameters GetCohortEventParams() const = 0;
  virtual Parameters GetErrorEventParams(std::string_view logString, std::string_view stackTrace) const = 0;

 protected:
  ~IEventParams() = default;
};

// The backend's word for the platform: "android" or "ios".
std::string_view PlatformName();

}  // namespace OrvelCore::Analytics
