/*
 * Gives a LocalizedText one of two terms, at creation and again on each call of the action.
 * Validation fills in and checks the target, and the later steps rely on that and use it untested.
 */
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"

namespace Common::Localization {

// Picks a text's term by platform, for texts that name the store.
class PlatformDependentLocalizationSetter final : public engine::Component {
 public:
  static void Describe(engine::Type<PlatformDependentLocalizationSetter>& type) {
    using Self = PlatformDependentLocalizationSetter;
    type.StepOrder(-100)
        .Field("_androidTerm", &Self::_androidTerm)
        .Field("_iosTerm", &Self::_iosTerm)
        .Field("_localizationComponent", &Self::_localizationComponent)
        .Action("SetLocalizationByPlatform", &Self::SetLocalizationByPlatform);
  }

  void SetLocalizationByPlatform() {
    const bool android = engine::CurrentDevice().Facts().platform == engine::Platform::Android;
    // Android is the only platform tested for, so each of the others gets `_iosTerm`.
    _localizationComponent->SetTerm(android ? _androidTerm : _iosTerm);
  }

 private:
  void OnValidate() override {
    // A component set by hand wins over the one on the same object.
    if (!_localizationComponent) _localizationComponent = Get<engine::LocalizedText>();
    if (!_localizationComponent) throw engine::ContentError("there is no LocalizedText to set the term of");
  }

  void OnCreate() override {
    // Leaves the localizing to the call below, not to the enable step.
    _localizationComponent->localizeOnEnable = false;
    SetLocalizationByPlatform();
  }

  std::string _androidTerm;
  std::string _iosTerm;
  engine::Ref<engine::LocalizedText> _localizationComponent;
};
ENGINE_COMPONENT(PlatformDependentLocalizationSetter);

}  // namespace Common::Localization
