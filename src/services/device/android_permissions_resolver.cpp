#include "services/device/android_permissions_resolver.h"

#include "engine/content/store.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"

namespace OrvelCore::Utils::AndroidPermissions {
namespace {

using engine::CurrentDevice;
using engine::Routine;

constexpr float kPollSeconds = 0.1f;
constexpr float kSystemPopupSeconds = 1;  // of game time, which stands still while the popup has the focus

StatusPermission AfterPermissionPopup(const std::string& name) {
  if (CurrentDevice().HasPermission(name)) return StatusPermission::Allow;
  return AndroidPermissionsResolver::ShouldShowRequestPermissionRationale(name) ? StatusPermission::Cancel
                                                                                : StatusPermission::Deny;
}

Routine Request(std::string name, engine::Listener<StatusPermission> report) {
  if (CurrentDevice().HasPermission(name)) {
    co_await engine::NextFrame();
    report(StatusPermission::Allow);
    co_return;
  }
  CurrentDevice().RequestPermission(name);
  co_await engine::Seconds(kSystemPopupSeconds);
  const StatusPermission status = AfterPermissionPopup(name);
  report(status);
  engine::LogInfo("***** {} permission is {}", name, engine::EnumName(status));
}

Routine WaitForButton(AndroidDialog dialog, engine::Listener<> action) {
  while (!dialog.IsPressYes()) co_await engine::Seconds(kPollSeconds);
  action();
}

Routine WaitForReturnToGame(engine::Listener<> action) {
  co_await engine::Seconds(kPollSeconds);
  co_await engine::Until([] { return !engine::HasFocus(); });
  co_await engine::Until(engine::HasFocus);
  action();
}

}  // namespace

void AndroidPermissionsResolver::Describe(engine::Type<AndroidPermissionsResolver>& type) {
  type.Field("_requestCriticalPermissions", &AndroidPermissionsResolver::_requestCriticalPermissions)
      .Field("_grantedEvent", &AndroidPermissionsResolver::_grantedEvent)
      .Field("_permissionsConfig", &AndroidPermissionsResolver::_permissionsConfig);
}

void AndroidPermissionsResolver::OnAwakened() {
  constexpr std::string_view kAddress = "PermissionsConfiguration";
  if (!_permissionsConfig && engine::HasContent(kAddress)) {
    _permissionsConfig = engine::LoadAsset<PermissionsConfiguration>(kAddress);
  }
}

void AndroidPermissionsResolver::OnStarted() {
  if (_requestCriticalPermissions) {
    Start(RequestCriticalPermissions());
  } else {
    OnAllGranted();
  }
}

std::span<const PermissionProperty> AndroidPermissionsResolver::Permissions() const {
  return _permissionsConfig ? _permissionsConfig->Permission() : std::span<const PermissionProperty>();
}

Routine AndroidPermissionsResolver::RequestCriticalPermissions() {
  engine::LogInfo("Begin check permissions");
  for (const PermissionProperty& entry : Permissions()) {
    if (!entry.IsCritical || CurrentDevice().HasPermission(entry.PermissionName())) continue;
    _isAllowOnePermission = false;
    RequestPermissionOnStart(entry);
    while (!_isAllowOnePermission) co_await engine::Seconds(kPollSeconds);
  }
  engine::LogInfo("All critical permissions was granted");
  OnAllGranted();
}

void AndroidPermissionsResolver::RequestPermissionOnStart(const PermissionProperty& entry) {
  const auto react = [this, entry](StatusPermission status) {
    const engine::Listener<> askAgain(this, [this, entry] { RequestPermissionOnStart(entry); });
    switch (status) {
      case StatusPermission::Allow: _isAllowOnePermission = true; break;
      case StatusPermission::Cancel: ShowDialog(entry.TextsForAsk, askAgain); break;
      case StatusPermission::Deny:
        ShowDialog(entry.TextsForDenied, OpenSettings);
        Start(WaitForReturnToGame(askAgain));
        break;
    }
  };
  RequestPermission(entry, {this, react});
}

void AndroidPermissionsResolver::RequestPermission(const PermissionProperty& permission,
                                                   engine::Listener<StatusPermission> statusPermission) {
  engine::LogInfo("***** Request : {}", permission.PermissionName());
  Start(Request(permission.PermissionName(), std::move(statusPermission)));
}

PermissionProperty AndroidPermissionsResolver::GetPermission(AndroidPermission type) const {
  const auto permissions = Permissions();
  const auto found = std::ranges::find(permissions, type, &PermissionProperty::PermissionType);
  return found != permissions.end() ? *found : PermissionProperty();
}

void AndroidPermissionsResolver::ShowDialog(const TextsForDialog& textsForDialog, engine::Listener<> action) {
  const AndroidDialog dialog(engine::Translate(textsForDialog.TitleTerm), engine::Translate(textsForDialog.MessageTerm),
                             engine::Translate(textsForDialog.YesTextTerm));
  Start(WaitForButton(dialog, std::move(action)));
  dialog.ShowDialog();
}

bool AndroidPermissionsResolver::ShouldShowRequestPermissionRationale(const std::string& permissionString) {
  try {
    return CurrentDevice().ShouldExplainPermission(permissionString);
  } catch (const engine::DeviceError& error) {
    engine::LogError("{}", error.what());
    return true;
  }
}

void AndroidPermissionsResolver::OpenSettings() {
  try {
    CurrentDevice().OpenAppSettings();
  } catch (const engine::DeviceError& error) {
    engine::LogError("{}", error.what());
  }
}

ENGINE_COMPONENT(AndroidPermissionsResolver);

}  // namespace OrvelCore::Utils::AndroidPermissions
