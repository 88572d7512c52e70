#include "cloud/analytics/app_track.h"

#include "cloud/analytics/analytics_signals.h"
#include "cloud/analytics/event_params.h"
#include "cloud/analytics/game_state.h"
#include "framework/prefs/user_preferences.h"
#include "framework/startup/start_app.h"

namespace OrvelCore::Analytics {
namespace {

using enum TabixColumns;
using Utils::Signals;
namespace names = ConstantsAnalytics;

std::string WithoutClone(std::string name) {
  for (std::size_t at; (at = name.find(names::Clone)) != std::string::npos;) name.erase(at, names::Clone.size());
  return name;
}

std::string DepartmentName() {
  const engine::Ref<ICurrentDepartment> garage = engine::Find<ICurrentDepartment>();
  return garage ? garage->GetCurrentDepartmentName() : "";
}

}  // namespace

void AppTrack::Describe(engine::Type<AppTrack>& type) { type.Field("CurrentIsland", &AppTrack::CurrentIsland); }

void AppTrack::InitComponent(AnalyticCompositor& compositor) {
  if (_isInitialized) return engine::LogWarning("AppTrack is already initialized");
  _analyticCompositor = compositor;
  _tabix = compositor.ReceiveComponent<ITabix>();
  _eventParams = Get<IEventParams>();
  _eventParams->Init(*this);

  _logHook.emplace(std::bind_front(&AppTrack::HandleLog, this));
  Signals::Get<Utils::UserPrefs::AppLaunchSignal>().AddListener(this, &AppTrack::SendEventOnStartApp);
  Signals::Get<Utils::UserPrefs::AppUpdateSignal>().AddListener(this, &AppTrack::SendCurrentVersion);
  _isInitialized = true;
}

void AppTrack::OnEnable() {
  Signals::Get<InvokeSendAppInstall>().AddListener(this, &AppTrack::SendAppInstall);
  Signals::Get<InvokeSendCohort>().AddListener(this, &AppTrack::SendCohort);
  Signals::Get<InvokeSendStartVersion>().AddListener(this, &AppTrack::SendStartVersion);
  Signals::Get<InvokeSendStartSession>().AddListener(this, &AppTrack::SendStartSession);
  Signals::Get<InvokeSendCurrentVersion>().AddListener(this, &AppTrack::SendCurrentVersion);
  Signals::Get<InvokeSendAppStatus>().AddListener(this, &AppTrack::SendAppStatus);
  Signals::Get<InvokeSendInstalledAppEvent>().AddListener(this, &AppTrack::SendInstalledAppEvent);
}

void AppTrack::OnDisable() {
  Signals::Get<InvokeSendAppInstall>().RemoveListenersOf(this);
  Signals::Get<InvokeSendCohort>().RemoveListenersOf(this);
  Signals::Get<InvokeSendStartVersion>().RemoveListenersOf(this);
  Signals::Get<InvokeSendStartSession>().RemoveListenersOf(this);
  Signals::Get<InvokeSendCurrentVersion>().RemoveListenersOf(this);
  Signals::Get<InvokeSendAppStatus>().RemoveListenersOf(this);
  Signals::Get<InvokeSendInstalledAppEvent>().RemoveListenersOf(this);
}

void AppTrack::Send(std::string_view eventName, const Parameters& parameters) {
  if (_tabix) _tabix->SendEvent(eventName, parameters);
}

// --- The life of the app ---

void AppTrack::SendEventOnStartApp() {
  UserPreferencesAnalytics& userPrefs = _analyticCompositor->PrefsAnalytics();
  if (!userPrefs.SetUserProperties()) userPrefs.SetSetUserProperties(true);

  if (Utils::UserPrefs::UserPreferences::Session() == 1) {
    SendAppInstall();
    SendCohort();
    SendStartVersion();
    SendInstalledAppEvent();
  }
  if (!userPrefs.HasLaunchFirstTime()) {
    userPrefs.SetLaunchFirstTime(engine::UnixSeconds());
    _analyticCompositor->SendEvent(names::launch_first_time);
  }
  SendStartSession();
  userPrefs.SavePrefs();
}

void AppTrack::SendAppInstall() { Send(names::app_install, _eventParams->GetInstallEventParams()); }
void AppTrack::SendCohort() { Send(names::cohort, _eventParams->GetCohortEventParams()); }
void AppTrack::SendStartVersion() { Send(names::start_version, _eventParams->GetStartVersionEventParams()); }
void AppTrack::SendStartSession() { Send(names::start_session, _eventParams->GetStartSessionEventParams()); }
void AppTrack::SendAppStatus(std::string status) { Send(status, _eventParams->GetAppStatusParams()); }

void AppTrack::SendInstalledAppEvent() {
  using namespace Utils::AppChecker::InstalledAppChecker;
  for (const App& app : AppIdCheck) {
    if (CheckInstallApp(std::string(app.packageId)))
      Send(names::is_installed_our_app, _eventParams->GetInstalledAppParams(app));
  }
}

void AppTrack::SendCurrentVersion() {
  _analyticCompositor->SetUserProperty(names::current_version, _eventParams->GetCurrentVersionPropertyParams());
  _analyticCompositor->SendEvent(names::current_version, _eventParams->GetCurrentVersionEventParams());
}

void AppTrack::SaveSettings() {
  _analyticCompositor->PrefsAnalytics().SavePrefs();
  Prefs::Defaults().Save();
}

void AppTrack::OnAppPause(bool paused) {
  if (!_isInitialized) return;
  if (paused) SaveSettings();
  SendAppStatus(std::string(paused ? names::app_pause : names::app_resume));
}

void AppTrack::OnAppQuit() {
  if (!_isInitialized) return;
  SaveSettings();
  SendAppStatus(std::string(names::quit_app));
}

// The engine knows no call stack: it logs "where: what", and the place stands in for one.
void AppTrack::HandleLog(engine::LogLevel type, std::string_view line) {
  if (type != engine::LogLevel::Exception || !_eventParams) return;
  const std::size_t colon = line.find(": ");
  const std::string_view where = colon == std::string_view::npos ? "" : line.substr(0, colon);
  const std::string_view what = colon == std::string_view::npos ? line : line.substr(colon + 2);
  Send(names::exception, _eventParams->GetErrorEventParams(what, where));
}

void AppTrack::SendAbtestStatus(std::string_view abTestName, std::string_view abTestVariant,
                                std::string_view allUsingAbTest) {
  if (!_tabix) return;
  const std::string name = fmt::format("{}{}", names::ab_test_, abTestName);
  _tabix->SetUserProperty(engine::EnumName(param_str_9), allUsingAbTest);
  _analyticCompositor->SetUserProperty(name, abTestVariant);
  _analyticCompositor->SendEvent(name, {{names::variant, param_str_0, abTestVariant}});
}

void AppTrack::SendRegisterDevice(std::string_view deviceId) {
  Send(names::user_id, {{names::user_id, param_str_0, deviceId}});
}

// --- What the child does ---

std::string AppTrack::GetCurrentDepartment() const {
  const std::string& scene = engine::ActiveScene().Name();
  if (scene.find("Garage") != std::string::npos) return "Garage_" + DepartmentName();
  if (scene == "Boats") {
    if (const engine::Ref<ICurrentPort> ride = engine::Find<ICurrentPort>())
      return WithoutClone(ride->CurrentPortName());
  }
  return scene;
}

Parameter AppTrack::IslandParameter() const { return {names::garage, param_str_8, engine::EnumName(CurrentIsland)}; }

void AppTrack::SendTapOnSettings() { Send(names::tap_on_settings_button); }

void AppTrack::SendSelectIslandEvent() {
  Send(names::outdoor_tapongarage, {{names::garage, param_str_0, engine::EnumName(CurrentIsland)}});
}

void AppTrack::SendSelectVehicleEvent(std::string_view vehicleName) {
  Send(names::indoor_taponcar, {{names::type, param_str_0, vehicleName}, IslandParameter()});
}

void AppTrack::SendEventGoNext() {
  std::string department = DepartmentName();
  for (char& letter : department) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  Send("garage_" + department + "_complete", {IslandParameter()});
}

void AppTrack::SendPaintTollClickEvent(std::string_view nameTool) {
  Send(names::paint_tool_click, {{names::name, param_str_0, nameTool}, IslandParameter()});
}

void AppTrack::SendPressButtonEvent(std::string_view eventName) {
  Send(eventName, {{names::scene, param_str_0, GetCurrentDepartment()}, IslandParameter()});
}

void AppTrack::SendAttachment(std::string_view eventName, std::string_view key, std::string_view type) {
  Send(eventName, {{names::type, param_str_0, type}, {names::name, param_str_1, key}, IslandParameter()});
}

void AppTrack::SendStatusUpgradeAttachment(std::string_view key, std::string_view type, bool attached) {
  SendAttachment(attached ? names::garage_upgrade_pasted : names::garage_upgrade_dropped, key, type);
}

void AppTrack::SendStatusStikerAttachment(std::string_view key, std::string_view type, bool attached) {
  SendAttachment(attached ? names::garage_sticker_pasted : names::garage_sticker_dropped, key, type);
}

void AppTrack::SendStatusWheelAttachment(std::string_view type, bool attached) {
  Send(attached ? names::garage_wheel_pasted : names::garage_wheel_dropped,
       {{names::type, param_str_0, type}, IslandParameter()});
}

void AppTrack::SendRoadProgress(std::string_view map, int percent) {
  Send(names::road_progress, {{names::map, param_str_0, WithoutClone(std::string(map))},
                              {names::part, param_str_1, std::to_string(percent)}});
}

void AppTrack::SendFinishTrack() {
  Send(names::city_completefinal, {{"location_name", param_str_0, GetCurrentDepartment()}, IslandParameter()});
}

ENGINE_COMPONENT(AppTrack);

}  // namespace OrvelCore::Analytics
