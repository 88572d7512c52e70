// The services that only one platform has. On this platform push notifications and alternative icons do nothing.
#include "engine/content/asset.h"
#include "engine/engine.h"

namespace Roadvale {

class iOSPushNotifications final : public engine::Component {
 public:
  static void Describe(engine::Type<iOSPushNotifications>&) {}

  static inline engine::Ref<iOSPushNotifications> instance;

 private:
  void OnCreate() override {
    if (instance) {
      engine::Destroy(Owner());
      return;
    }
    instance = this;
    Owner().KeepAcrossScenes();
  }
  void OnStart() override { Start(OneFrame()); }
  static engine::Routine OneFrame() { co_await engine::NextFrame(); }
};
ENGINE_COMPONENT(iOSPushNotifications);

}  // namespace Roadvale

namespace Roadvale::_iOS_Utils {

class AlternativeIcons final : public engine::Resource {
 public:
  enum class AlternativeIconsNames { alter1, alter2, alter3, original };

  static void Describe(engine::Type<AlternativeIcons>& type) { type.Field("icons", &AlternativeIcons::icons); }

  // The configuration named "AlternativeIcons", once; none when there is no such thing.
  static engine::Asset<AlternativeIcons> Instance() {
    if (!_instance) _instance = engine::LoadAsset<AlternativeIcons>("AlternativeIcons");
    return _instance;
  }
  void ChangeIcon(AlternativeIconsNames) {}

  AlternativeIconsNames icons = AlternativeIconsNames::original;

 private:
  static inline engine::Asset<AlternativeIcons> _instance;
};
ENGINE_RESOURCE(AlternativeIcons);

}  // namespace Roadvale::_iOS_Utils
