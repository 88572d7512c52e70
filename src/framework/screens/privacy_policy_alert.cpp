#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "framework/connection.h"
#include "framework/prefs/user_preferences.h"

// Covers its scene until a parent has accepted the privacy policy. It is not one of the controller's screens.
class PrivacyPolicyAlert final : public engine::Component {
 public:
  static void Describe(engine::Type<PrivacyPolicyAlert>& type) {
    type.Field("content", &PrivacyPolicyAlert::content, engine::Required)
        .Field("fade", &PrivacyPolicyAlert::fade, engine::Required)
        .Field("termOfUseView", &PrivacyPolicyAlert::termOfUseView, engine::Required)
        .Field("privacyPolicyView", &PrivacyPolicyAlert::privacyPolicyView, engine::Required)
        .Property("CheckShowedContent", &PrivacyPolicyAlert::CheckShowedContent)
        .Action("SavePrefs", &PrivacyPolicyAlert::SavePrefs)
        .Action("OpenTermOfUse", &PrivacyPolicyAlert::OpenTermOfUse)
        .Action("OpenPrivacyOfPolicy", &PrivacyPolicyAlert::OpenPrivacyOfPolicy)
        .Action("HideContent", &PrivacyPolicyAlert::HideContent);
  }

  void SavePrefs() {
    AnimateTo(0).OnComplete(this, [this] { Owner().SetActive(false); });
    Kivo::Common::UserPreferences::Instance()->SetPrivacyPolicyAccepted(true);
  }

  void OpenTermOfUse() { Open("termsOfUseUrl", *termOfUseView); }
  void OpenPrivacyOfPolicy() { Open("privacyPolicyUrl", *privacyPolicyView); }

  bool CheckShowedContent() const { return privacyPolicyView->IsActiveSelf() || termOfUseView->IsActiveSelf(); }

  void HideContent() {
    privacyPolicyView->SetActive(false);
    termOfUseView->SetActive(false);
  }

 private:
  static constexpr float kAnimationSeconds = 0.25f;

  void OnStart() override {
    if (Kivo::Common::UserPreferences::Instance()->PrivacyPolicyAccepted()) {
      Owner().SetActive(false);
    } else {
      AnimateTo(1);
    }
  }

  engine::Tween AnimateTo(float shown) {
    engine::tween::Fade(*fade, shown, kAnimationSeconds);
    return engine::tween::Scale(content->Owner(), shown, kAnimationSeconds);
  }

  static void Open(std::string_view setting, engine::Object& offlineView) {
    const std::string url = engine::Setting(setting);
    if (!url.empty() && OrvelCore::Utils::InternetConnection::Connection()->IsInternetAvailable()) {
      engine::CurrentDevice().OpenUrl(url);
    } else {
      offlineView.SetActive(true);
    }
  }

  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::CanvasGroup> fade;
  engine::Ref<engine::Object> termOfUseView;
  engine::Ref<engine::Object> privacyPolicyView;
};
ENGINE_COMPONENT(PrivacyPolicyAlert);
