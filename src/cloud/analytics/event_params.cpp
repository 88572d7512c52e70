#include "cloud/analytics/event_params.h"

#include <ctime>

#include "cloud/analytics/app_track.h"
#include "engine/platform/app_info.h"
#include "engine/platform/device.h"
#include "framework/prefs/user_preferences.h"

namespace OrvelCore::Analytics {
namespace {

using enum TabixColumns;
using Utils::UserPrefs::UserPreferences;
namespace names = ConstantsAnalytics;

// By the device's local clock. All count from 1.
struct Today {
  int dayOfMonth, dayOfYear, month, week;
};

Today GetToday() {
  const std::time_t now = engine::UnixSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  const int firstWeekday = (local.tm_wday - local.tm_yday % 7 + 7) % 7;  // of 1 January, Sunday being 0
  const int dayOfYear = local.tm_yday + 1;
  return {local.tm_mday, dayOfYear, local.tm_mon + 1, (firstWeekday + dayOfYear) / 7 + 1};
}

NamedValues Named(std::string_view name, BinMsg::Value value) {
  NamedValues values;
  values.Set(name, std::move(value));
  return values;
}

}  // namespace

std::string_view PlatformName() {
  return engine::CurrentDevice().Facts().platform == engine::Platform::Android ? "android" : "ios";
}

class EventParams : public engine::Component, public IEventParams {
 public:
  void Init(AppTrack& appTrack) final { _appTrack = appTrack; }

  NamedValues GetCurrentVersionPropertyParams() const override { return Named(names::version, engine::kAppVersion); }

  NamedValues GetUserPropertyParams() const override {
    const Today today = GetToday();
    NamedValues values = Named(names::start_version, Named(names::version, UserPreferences::MinAppVersion()));
    values.Set("cohort_day", Named("day", today.dayOfMonth));
    values.Set("cohort_week", Named("week", today.week));
    values.Set("cohort_month", Named("month", today.month));
    return values;
  }

  Parameters GetAppStatusParams() const override { return {{names::scene, param_str_0, engine::ActiveScene().Name()}}; }

  Parameters GetInstalledAppParams(const Utils::AppChecker::InstalledAppChecker::App& appId) const override {
    return {{"name_app", param_str_0, appId.name}};
  }

  Parameters GetCurrentVersionEventParams() const override {
    return {{names::version, param_str_0, engine::kAppVersion},
            {"min_version", param_str_1, UserPreferences::MinAppVersion()}};
  }

  Parameters GetStartSessionEventParams() const override {
    return {{"session", param_int_0, UserPreferences::Session()}};
  }

  Parameters GetStartVersionEventParams() const override {
    return {{names::version, param_str_0, engine::kAppVersion}};
  }

  Parameters GetInstallEventParams() const override {
    const engine::SystemFacts facts = engine::CurrentDevice().Facts();
    return {{"screen_width", param_int_0, engine::ScreenWidth()},
            {"screen_height", param_int_1, engine::ScreenHeight()},
            {"system_memory_size", param_int_2, facts.memoryMegabytes},
            {"graphics_memory_size", param_int_3, facts.graphicsMegabytes},
            {"graphics_device_name", param_str_0, facts.graphicsDevice},
            {"device_model", param_str_1, facts.model},
            {"operating_system", param_str_2, facts.operatingSystem}};
  }

  Parameters GetCohortEventParams() const override {
    const Today today = GetToday();
    return {{"cohort_day", param_int_0, today.dayOfYear},
            {"cohort_month", param_int_1, today.month},
            {"cohort_week", param_int_2, today.week}};
  }

  Parameters GetErrorEventParams(std::string_view logString, std::string_view stackTrace) const override {
    return {{"timestamp", param_time_0, engine::UnixSeconds()},
            {"platform", param_str_0, PlatformName()},
            {names::version, param_str_1, UserPreferences::LastAppVersion()},
            {"message", param_str_2, "Exception"},
            {"stack", param_str_3, stackTrace},
            {"message", param_str_4, logString},
            {"device_Model", param_str_5, engine::CurrentDevice().Facts().model}};
  }

 protected:
  engine::Ref<AppTrack> _appTrack;
};
ENGINE_COMPONENT(EventParams);

}  // namespace OrvelCore::Analytics

namespace Common::Analytics {

// Also tells on which island the app was paused, resumed or left.
class EventParamsKivo final : public OrvelCore::Analytics::EventParams {
 public:
  OrvelCore::Analytics::Parameters GetAppStatusParams() const override {
    OrvelCore::Analytics::Parameters parameters = EventParams::GetAppStatusParams();
    parameters.push_back(_appTrack->IslandParameter());
    return parameters;
  }
};
ENGINE_COMPONENT(EventParamsKivo);

}  // namespace Common::Analytics
