#pragma once

#include "framework/singleton.h"
#include "services/device/android_dialog.h"
#include "services/device/permissions_configuration.h"

namespace OrvelCore::Utils::AndroidPermissions {

enum class StatusPermission {
  Allow,
  Cancel,  // refused, but the system would ask again
  Deny,    // refused for good: only the system's settings can grant it
};

// At its start it insists on the critical permissions, one after the other, and then raises its event.
class AndroidPermissionsResolver final : public MonoBehaviourSingleton<AndroidPermissionsResolver> {
 public:
  static void Describe(engine::Type<AndroidPermissionsResolver>& type);

  void RequestPermission(const PermissionProperty& permission, engine::Listener<StatusPermission> statusPermission);
  // The configuration's entry; an empty one when it has none of that type.
  PermissionProperty GetPermission(AndroidPermission type) const;
  void ShowDialog(const TextsForDialog& textsForDialog, engine::Listener<> action);

  static bool ShouldShowRequestPermissionRationale(const std::string& permissionString);
  static void OpenSettings();

 private:
  void OnAwakened() override;
  void OnStarted() override;
  void OnAllGranted() { _grantedEvent.Dispatch(); }

  std::span<const PermissionProperty> Permissions() const;
  engine::Routine RequestCriticalPermissions();
  void RequestPermissionOnStart(const PermissionProperty& entry);

  bool _requestCriticalPermissions = true;
  engine::ActionEvent _grantedEvent;
  engine::Asset<PermissionsConfiguration> _permissionsConfig;
  bool _isAllowOnePermission = false;  // the one being asked for has been granted
};

}  // namespace OrvelCore::Utils::AndroidPermissions
