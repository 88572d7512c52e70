/*
 * Chooses one of two terms by platform, translates it and puts it on a text. This happens on
 * enabling, on start and at each language change while enabled. GetTerm leaves its result in
 * _translatedText, where MakeLocolizeStore reads it, so the two must run in that order.
 */
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "services/text/scale_text_font.h"

// Shows the rate question that names this platform's store, in the current language.
class SwitchTextAppStore final : public engine::Component {
 public:
  static void Describe(engine::Type<SwitchTextAppStore>& type) {
    type.Field("_text", &SwitchTextAppStore::_text)
        .Field("termIOS", &SwitchTextAppStore::termIOS)
        .Field("termAndroid", &SwitchTextAppStore::termAndroid);
  }

 private:
  void OnCreate() override {
    // A text assigned in the asset wins over the one on this object.
    if (!_text) _text = Get<engine::Text>();
    _scaleTextFont = Get<OrvelCore::Utils::TextFix::ScaleTextFont>();
  }
  void OnEnable() override {
    engine::LanguageChanged().AddListener(this, &SwitchTextAppStore::ChangeStore);
    // Language changes are not heard while the component is disabled, so the text is brought up to
    // date here.
    ChangeStore();
  }
  void OnStart() override { ChangeStore(); }
  void OnDisable() override { engine::LanguageChanged().RemoveListener(this, &SwitchTextAppStore::ChangeStore); }

  void ChangeStore() {
    GetTerm();
    MakeLocolizeStore();
  }

  void GetTerm() {
    // Every platform other than iOS gets the Android term.
    const bool isIos = engine::CurrentDevice().Facts().platform == engine::Platform::Ios;
    _translatedText = engine::Translate(isIos ? termIOS : termAndroid);
  }

  void MakeLocolizeStore() {
    // An empty translation leaves the text that is already shown.
    if (!_text || _translatedText.empty()) return;
    _text->SetReadingOrderText(_translatedText);
    if (_scaleTextFont) _scaleTextFont->ForceScaleFontSize();
    // If the text reads back as empty after the scaling, it is set once more.
    if (_text->Content().empty()) _text->SetReadingOrderText(_translatedText);
  }

  engine::Ref<engine::Text> _text;
  std::string termIOS = "rate_question_rate_app";
  std::string termAndroid = "rate_question_rate_google";
  std::string _translatedText;
  engine::Ref<OrvelCore::Utils::TextFix::ScaleTextFont> _scaleTextFont;
};
ENGINE_COMPONENT(SwitchTextAppStore);
