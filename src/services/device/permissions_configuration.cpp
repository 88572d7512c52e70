/*
 * Describes the fields of the permission list to the engine and builds a permission's Android name
 * from its enum value. A configuration holds a list of properties, each with two sets of dialog
 * texts.
 */
#include "services/device/permissions_configuration.h"

namespace OrvelCore::Utils::AndroidPermissions {

void TextsForDialog::Describe(engine::Type<TextsForDialog>& type) {
  type.Field("TitleTerm", &TextsForDialog::TitleTerm)
      .Field("MessageTerm", &TextsForDialog::MessageTerm)
      .Field("YesTextTerm", &TextsForDialog::YesTextTerm);
}

void PermissionProperty::Describe(engine::Type<PermissionProperty>& type) {
  // Only PermissionType is required; left at its default it would be value 0,
  // ACCESS_COARSE_LOCATION.
  type.Field("IsCritical", &PermissionProperty::IsCritical)
      .Field("PermissionType", &PermissionProperty::PermissionType, engine::Required)
      .Field("TextsForDenied", &PermissionProperty::TextsForDenied)
      .Field("TextsForAsk", &PermissionProperty::TextsForAsk);
}

std::string PermissionProperty::PermissionName() const {
  // CAMERA gives "android.permission.CAMERA", so renaming an enumerator changes the string.
  return fmt::format("android.permission.{}", engine::EnumName(PermissionType));
}

void PermissionsConfiguration::Describe(engine::Type<PermissionsConfiguration>& type) {
  type.Field("_permissions", &PermissionsConfiguration::_permissions);
}

ENGINE_RESOURCE(PermissionsConfiguration);

}  // namespace OrvelCore::Utils::AndroidPermissions
