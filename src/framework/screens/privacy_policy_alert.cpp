/*
 * Shows a consent popup at the start of its scene unless the stored preference says it was
 * accepted. Accepting stores the preference and animates the popup away. The two links go through
 * OpenBehindGate, which either opens the address or calls back to show a text object inside the
 * popup.
 */
#include "engine/engine.h"
#include "engine/platform/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "framework/prefs/user_preferences.h"
#include "framework/screens/gate/outside_link.h"
#include "framework/screens/screen_id.h"

// Covers its scene until a parent has accepted the privacy policy. It is not one of the controller's screens.
class PrivacyPolicyAlert final : public engine::Component {
 public:
  static void Describe(engine::Type<PrivacyPolicyAlert>& type) {
    type.Field("content", &PrivacyPolicyAlert::content, engine::Required)
        .Field("fade", &PrivacyPolicyAlert::fade, engine::Required)
        .Field("termOfUseView", &PrivacyPolicyAlert::termOfUseView, engine::Required)
        .Field("privacyPolicyView", &PrivacyPolicyAlert::privacyPolicyView, engine::Required)
        .Field("parentGateScreen", &PrivacyPolicyAlert::parentGateScreen)
        .Property("CheckShowedContent", &PrivacyPolicyAlert::CheckShowedContent)
        .Action("SavePrefs", &PrivacyPolicyAlert::SavePrefs)
        .Action("OpenTermOfUse", &PrivacyPolicyAlert::OpenTermOfUse)
        .Action("OpenPrivacyOfPolicy", &PrivacyPolicyAlert::OpenPrivacyOfPolicy)
        .Action("HideContent", &PrivacyPolicyAlert::HideContent);
  }

  void SavePrefs() {
    AnimateTo(0).OnComplete(this, [this] { Owner().SetActive(false); });
    // Stored at once and not at the end of the animation, so leaving the scene within that quarter
    // of a second does not lose the acceptance.
    Kivo::Common::UserPreferences::Instance()->SetPrivacyPolicyAccepted(true);
  }

  void OpenTermOfUse() { Open("termsOfUseUrl", termOfUseView); }
  void OpenPrivacyOfPolicy() { Open("privacyPolicyUrl", privacyPolicyView); }

  // True while either of the app's own texts is open; HideContent closes both.
  bool CheckShowedContent() const { return privacyPolicyView->IsActiveSelf() || termOfUseView->IsActiveSelf(); }

  void HideContent() {
    privacyPolicyView->SetActive(false);
    termOfUseView->SetActive(false);
  }

 private:
  static constexpr float kAnimationSeconds = 0.25f;

  void OnStart() override {
    if (Kivo::Common::UserPreferences::Instance()->PrivacyPolicyAccepted()) {
      // Switched off without an animation, so a parent who has already accepted does not see it
      // fade.
      Owner().SetActive(false);
    } else {
      AnimateTo(1);
    }
  }

  // Starts from whatever opacity and scale the objects have at that moment. Both tweens take the
  // same time, so the returned one can stand for the pair when SavePrefs waits for the end.
  engine::Tween AnimateTo(float shown) {
    engine::tween::Fade(*fade, shown, kAnimationSeconds);
    return engine::tween::Scale(content->Owner(), shown, kAnimationSeconds);
  }

  // Past the parents' gate only: without a gate to ask, the link shows the text that the app has of its own.
  void Open(std::string_view setting, engine::Ref<engine::Object> textView) {
    const engine::Listener<> showText(this, [textView] {
      // This may run long after the tap, once the gate has been answered and the connection
      // checked, so the object is tested again here.
      if (textView) textView->SetActive(true);
    });
    // An ID of zero means that no gate was set. The address is then not even looked up.
    if (!parentGateScreen.ID()) return showText();
    // An empty address makes OpenBehindGate call `showText` right away, without showing the gate.
    OrvelCore::UI::OpenBehindGate(*this, engine::Setting(setting), parentGateScreen.ID(), showText);
  }

  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::CanvasGroup> fade;
  engine::Ref<engine::Object> termOfUseView;
  engine::Ref<engine::Object> privacyPolicyView;
  OrvelCore::UI::ScreenInternalID parentGateScreen;  // none: the links show only the app's own texts
};
ENGINE_COMPONENT(PrivacyPolicyAlert);
