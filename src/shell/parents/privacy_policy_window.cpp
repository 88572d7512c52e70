/*
 * Shows a consent popup at the start of a scene until a stored flag says it was accepted. Showing
 * and hiding both go through ToggleWindow, which fades and scales together; the popup object is
 * switched on before the first and off after the second. The two links open on the web, with a
 * view inside the app as the fallback.
 */
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "framework/prefs/stored.h"
#include "shell/parents/web_links.h"

namespace OrvelCore::Utils::PrivacyPolicy {

namespace WebLinks = Kivo::Common::WebLinks;

// Asks for consent in a scene that has no screen controller.
class PrivacyPolicyWindow final : public engine::Component {
 public:
  static void Describe(engine::Type<PrivacyPolicyWindow>& type) {
    type.Field("_content", &PrivacyPolicyWindow::_content, engine::Required)
        .Field("_fade", &PrivacyPolicyWindow::_fade, engine::Required)
        .Field("_privacyPopup", &PrivacyPolicyWindow::_privacyPopup, engine::Required)
        .Field("_termOfUseView", &PrivacyPolicyWindow::_termOfUseView, engine::Required)
        .Field("_privacyPolicyView", &PrivacyPolicyWindow::_privacyPolicyView, engine::Required)
        .Field("_durationTween", &PrivacyPolicyWindow::_durationTween)
        .Action("ShowWindow", &PrivacyPolicyWindow::ShowWindow)
        .Action("HideWindow", &PrivacyPolicyWindow::HideWindow)
        .Action("ApplyPrivacyPolicy", &PrivacyPolicyWindow::ApplyPrivacyPolicy)
        .Action("OpenTermOfUse", &PrivacyPolicyWindow::OpenTermOfUse)
        .Action("OpenPrivacyOfPolicy", &PrivacyPolicyWindow::OpenPrivacyOfPolicy);
  }

  void ShowWindow() {
    _privacyPopup->SetActive(true);
    ToggleWindow(true);
  }

  void HideWindow() {
    // Switched off only at the end, or the closing animation would not be seen.
    ToggleWindow(false).OnComplete(this, [this] { _privacyPopup->SetActive(false); });
  }

  void ApplyPrivacyPolicy() {
    // Only this stores the consent. HideWindow alone closes the popup, and the next start of the
    // scene asks again.
    IsAcceptedPrivacyPolicy.Set(true);
    HideWindow();
  }

  void OpenTermOfUse() { OpenSubWindow(_termOfUseView, WebLinks::TermsUrl()); }
  void OpenPrivacyOfPolicy() { OpenSubWindow(_privacyPolicyView, WebLinks::PrivacyUrl()); }

 private:
  // A store and key of its own: consent given on PrivacyPolicyAlertScreen doesn't count here.
  static constexpr Prefs::Stored<bool> IsAcceptedPrivacyPolicy{"defaults", "is_accepted_privacy_policy"};

  void OnStart() override {
    if (!IsAcceptedPrivacyPolicy.Get()) ShowWindow();
  }

  engine::Tween ToggleWindow(bool status) {
    // Ends the earlier pair first, so that a show and a hide never pull the same fade and scale in
    // opposite directions.
    _fadeTween.Kill();
    _scaleTween.Kill();
    const float shown = status ? 1 : 0;
    _fadeTween = engine::tween::Fade(*_fade, shown, _durationTween);
    // Both tweens last _durationTween, so the returned one can stand for the end of both.
    return _scaleTween = engine::tween::Scale(*_content, shown, _durationTween);
  }

  static void OpenSubWindow(engine::Ref<engine::Object> view, std::string link) {
    // The view is captured by value and is also the listener's owner, so nothing here depends on
    // the window itself.
    WebLinks::Open(std::move(link), {view, [view] { view->SetActive(true); }});
  }

  engine::Ref<engine::Object> _content;
  engine::Ref<engine::CanvasGroup> _fade;
  engine::Ref<engine::Object> _privacyPopup;
  engine::Ref<engine::Object> _termOfUseView;  // the texts to read offline
  engine::Ref<engine::Object> _privacyPolicyView;
  float _durationTween = 0.25f;
  engine::Tween _fadeTween;
  engine::Tween _scaleTween;
};
ENGINE_COMPONENT(PrivacyPolicyWindow);

}  // namespace OrvelCore::Utils::PrivacyPolicy
