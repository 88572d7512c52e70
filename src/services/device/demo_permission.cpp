#include "engine/ui/text.h"
#include "services/device/android_permissions_resolver.h"

namespace OrvelCore::Utils::AndroidPermissions {

// A sample button that asks for one permission.
class DemoPermission final : public engine::Component {
 public:
  static void Describe(engine::Type<DemoPermission>& type) {
    type.Field("_text", &DemoPermission::_text, engine::Required)
        .Field("_typePermission", &DemoPermission::_typePermission)
        .Action("RequestPermission", &DemoPermission::RequestPermission);
  }

  void RequestPermission() {
    AndroidPermissionsResolver::Instance()->RequestPermission(Entry(), {this, &DemoPermission::OnOutcome});
  }

 private:
  void OnCreate() override {
    std::string name(engine::EnumName(_typePermission));
    std::ranges::replace(name, '_', ' ');
    _text->SetText(name);
  }

  // Of its own type even when the configuration lacks it: the empty entry would ask for the location.
  PermissionProperty Entry() const {
    PermissionProperty entry = AndroidPermissionsResolver::Instance()->GetPermission(_typePermission);
    entry.PermissionType = _typePermission;
    return entry;
  }

  void OnOutcome(StatusPermission status) {
    if (status == StatusPermission::Deny) {
      AndroidPermissionsResolver::Instance()->ShowDialog(Entry().TextsForDenied,
                                                         AndroidPermissionsResolver::OpenSettings);
    }
    engine::LogInfo("{} is {}", engine::EnumName(_typePermission), engine::EnumName(status));
  }

  engine::Ref<engine::Text> _text;
  AndroidPermission _typePermission{};
};
ENGINE_COMPONENT(DemoPermission);

}  // namespace OrvelCore::Utils::AndroidPermissions
