// The cars game's text helpers, and the objects it shows only on one platform.
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "services/text/scale_text_font.h"

namespace Roadvale::_UI {

// The app's text scaler under the cars game's name: it behaves exactly like it.
class ScaleTextFont final : public OrvelCore::Utils::TextFix::ScaleTextFont {
 private:
  // A text that is already set is kept; otherwise the one beside this component is taken.
  void FindText() override {
    if (!text) text = Get<engine::Text>();
  }
};
ENGINE_COMPONENT(ScaleTextFont);

// The rate question, naming the store that this platform's children's parents know.
class SwitchTextAppStore final : public engine::Component {
 public:
  static void Describe(engine::Type<SwitchTextAppStore>& type) {
    type.Field("_text", &SwitchTextAppStore::_text).Field("term", &SwitchTextAppStore::term);
  }

  // Works on a copy, so `_translatedText` keeps its first wording and the method can run any
  // number of times with the same result. Until OnStart has fetched the translation it is empty,
  // and the call returns.
  void MakeLocolizeStore() {
    if (!_text || _translatedText.empty()) return;
    std::string shown = _translatedText;
    static constexpr std::string_view kFrom = "AppStore", kTo = "Google Play";
    // The search goes on behind the inserted name, so replaced text is not read again. In "Rate us
    // in AppStore" the match is at 11, and the next search starts at 22, the end of the new
    // string.
    for (std::size_t at = shown.find(kFrom); at != std::string::npos; at = shown.find(kFrom, at + kTo.size())) {
      shown.replace(at, kFrom.size(), kTo);
    }
    _text->SetText(shown);
  }

 private:
  void OnCreate() override {
    if (!_text) _text = Get<engine::Text>();
  }
  void OnStart() override {
    _translatedText = engine::Translate(term);
    MakeLocolizeStore();
  }
  // Writes the wording again on each enable, over whatever the text held meanwhile.
  void OnEnable() override { MakeLocolizeStore(); }

  engine::Ref<engine::Text> _text;
  std::string term = "rate_question_rate_app";
  std::string _translatedText;
};
ENGINE_COMPONENT(SwitchTextAppStore);

// Objects that belong to one platform: only those of the running one are shown.
class PlatformDependentObjects final : public engine::Component {
 public:
  enum class BuildPlatform { Android, Ios };

  struct TargetPlatform {
    static void Describe(engine::Type<TargetPlatform>& type) {
      type.Field("buildPlatform", &TargetPlatform::buildPlatform)
          .Field("dependentObjects", &TargetPlatform::dependentObjects);
    }
    BuildPlatform buildPlatform = BuildPlatform::Android;
    std::vector<engine::Ref<engine::Object>> dependentObjects;
  };

  static void Describe(engine::Type<PlatformDependentObjects>& type) {
    type.Field("targetPlatforms", &PlatformDependentObjects::targetPlatforms);
  }

  // Everything is hidden before the platform's own objects are shown. In this order an object
  // listed for both platforms ends up visible; the other way round it would be hidden. Any
  // platform other than iOS counts as Android.
  void InitObjects() {
    DisableAll();
    const bool ios = engine::CurrentDevice().Facts().platform == engine::Platform::Ios;
    InitializePlatformObjects(ios ? BuildPlatform::Ios : BuildPlatform::Android);
  }
  void DisableAll() {
    for (const auto& target : targetPlatforms) {
      for (const auto& object : target.dependentObjects) {
        if (object) object->SetActive(false);
      }
    }
  }
  // Shows objects but hides none, so DisableAll has to come first. The return ends the search at
  // the first matching entry: objects in a second entry for the same platform stay hidden, so each
  // platform's objects belong in one entry.
  void InitializePlatformObjects(BuildPlatform buildPlatform) {
    for (const auto& target : targetPlatforms) {
      if (target.buildPlatform != buildPlatform) continue;
      for (const auto& object : target.dependentObjects) {
        if (object) object->SetActive(true);
      }
      return;
    }
  }

 private:
  // Runs once, at creation; a later change to the lists needs another InitObjects.
  void OnCreate() override { InitObjects(); }

  std::vector<TargetPlatform> targetPlatforms;
};
ENGINE_COMPONENT(PlatformDependentObjects);

}  // namespace Roadvale::_UI
