#pragma once

#include "engine/engine.h"

namespace OrvelCore::Utils::AndroidPermissions {

// Spelt as Android spells them, since the name is what it is asked for.
enum class AndroidPermission {
  ACCESS_COARSE_LOCATION,
  ACCESS_FINE_LOCATION,
  CAMERA,
  READ_EXTERNAL_STORAGE,
  RECORD_AUDIO,
  WRITE_EXTERNAL_STORAGE,
};

struct TextsForDialog {
  static void Describe(engine::Type<TextsForDialog>& type);

  std::string TitleTerm;
  std::string MessageTerm;
  std::string YesTextTerm;
};

struct PermissionProperty {
  static void Describe(engine::Type<PermissionProperty>& type);

  std::string PermissionName() const;

  bool IsCritical = false;  // the app does not go on without it
  AndroidPermission PermissionType{};
  TextsForDialog TextsForDenied;  // after a refusal for good
  TextsForDialog TextsForAsk;     // after a plain refusal
};

class PermissionsConfiguration final : public engine::Resource {
 public:
  static void Describe(engine::Type<PermissionsConfiguration>& type);

  std::span<const PermissionProperty> Permission() const { return _permissions; }

 private:
  std::vector<PermissionProperty> _permissions;
};

}  // namespace OrvelCore::Utils::AndroidPermissions
