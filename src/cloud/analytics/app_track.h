#pragma once

#include "cloud/analytics/analytic_compositor.h"
#include "cloud/analytics/constants_analytics.h"
#include "services/island_type.h"

namespace OrvelCore::Analytics {

class IEventParams;

// Reports the life of the app by itself, and has one entry point for each thing that the child does.
// Without a sender they all do nothing.
class AppTrack final : public engine::Component, public IAnalyticComponent {
 public:
  static void Describe(engine::Type<AppTrack>& type);

  void InitComponent(AnalyticCompositor& compositor) override;

  // Where the child is: the garage's department, the boats' port, or else the scene.
  std::string GetCurrentDepartment() const;
  Parameter IslandParameter() const;

  void SendTapOnSettings();
  void SendSelectIslandEvent();
  void SendSelectVehicleEvent(std::string_view vehicleName);
  void SendEventGoNext();  // before the department changes
  void SendPaintTollClickEvent(std::string_view nameTool);
  void SendPressButtonEvent(std::string_view eventName);
  void SendStatusUpgradeAttachment(std::string_view key, std::string_view type, bool attached);
  void SendStatusStikerAttachment(std::string_view key, std::string_view type, bool attached);
  void SendStatusWheelAttachment(std::string_view type, bool attached);
  // `map` is the track's scene or the port's object; `percent` goes in whole tens.
  void SendRoadProgress(std::string_view map, int percent);
  void SendFinishTrack();
  void SendEventAppsFlyer(std::string_view eventName, const Parameters& eventParams) { Send(eventName, eventParams); }

  void SendAbtestStatus(std::string_view abTestName, std::string_view abTestVariant, std::string_view allUsingAbTest);
  void SendRegisterDevice(std::string_view deviceId);

  IslandType CurrentIsland = IslandType::None;  // the last one chosen in this run

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _logHook.reset(); }
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  void SendEventOnStartApp();
  void SendAppInstall();
  void SendCohort();
  void SendStartVersion();
  void SendInstalledAppEvent();
  void SendStartSession();
  void SendCurrentVersion();
  void SendAppStatus(std::string status);
  void HandleLog(engine::LogLevel type, std::string_view line);

  void SaveSettings();
  void SendAttachment(std::string_view eventName, std::string_view key, std::string_view type);
  void Send(std::string_view eventName, const Parameters& parameters = {});

  engine::Ref<AnalyticCompositor> _analyticCompositor;
  engine::Ref<ITabix> _tabix;
  engine::Ref<IEventParams> _eventParams;
  std::optional<engine::LogHook> _logHook;
  bool _isInitialized = false;
};

}  // namespace OrvelCore::Analytics
