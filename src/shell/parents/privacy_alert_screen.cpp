// The consent that the app asks for at its first start, as a screen.

#include "framework/prefs/stored.h"
#include "framework/screens/base_screen.h"
#include "framework/screens/gate/outside_link.h"
#include "framework/screens/screen_id.h"
#include "framework/screens/screen_signals.h"
#include "shell/parents/web_links.h"

namespace OrvelCore::UI {

namespace WebLinks = Kivo::Common::WebLinks;

namespace PrivacyPolicyAlertPrefs {
constexpr Prefs::Stored<bool> IsPolicyAccepted{"user-prefs-privacy-policy", "privacy_Policy_Accepted"};
}

// Opens the alert when its scene starts, until it has been accepted.
class PrivacyPolicyAlertProxy final : public engine::Component {
 public:
  static void Describe(engine::Type<PrivacyPolicyAlertProxy>& type) {
    type.Field("_privacyPolicyAlertScreen", &PrivacyPolicyAlertProxy::_privacyPolicyAlertScreen, engine::Required);
  }

 private:
  void OnStart() override {
    if (PrivacyPolicyAlertPrefs::IsPolicyAccepted.Get()) return Owner().SetActive(false);
    Utils::Signals::Get<ScreensSignals::ShowScreenSignal>().Dispatch(_privacyPolicyAlertScreen.ID());
  }

  ScreenInternalID _privacyPolicyAlertScreen;
};
ENGINE_COMPONENT(PrivacyPolicyAlertProxy);

class PrivacyPolicyAlertScreen final : public BaseScreen {
 public:
  static void Describe(engine::Type<PrivacyPolicyAlertScreen>& type) {
    type.Base<BaseScreen>()
        .Field("_termsScreen", &PrivacyPolicyAlertScreen::_termsScreen, engine::Required)
        .Field("_privacyScreen", &PrivacyPolicyAlertScreen::_privacyScreen, engine::Required)
        .Field("_parentGateScreen", &PrivacyPolicyAlertScreen::_parentGateScreen, engine::Required)
        .Action("OpenTermOfUse", &PrivacyPolicyAlertScreen::OpenTermOfUse)
        .Action("OpenPrivacyOfPolicy", &PrivacyPolicyAlertScreen::OpenPrivacyOfPolicy)
        .Action("AcceptPrivacy", &PrivacyPolicyAlertScreen::AcceptPrivacy);
  }

  void OpenTermOfUse() { OnHasConnectionAction(WebLinks::TermsUrl(), _termsScreen.ID()); }
  void OpenPrivacyOfPolicy() { OnHasConnectionAction(WebLinks::PrivacyUrl(), _privacyScreen.ID()); }
  void AcceptPrivacy() { PrivacyPolicyAlertPrefs::IsPolicyAccepted.Set(true); }  // its button also closes the screen

 private:
  // A child taps here as readily as a parent, so the way out leads past the gate; the consent itself needs none.
  void OnHasConnectionAction(std::string url, int screenId) {
    OpenBehindGate(*this, std::move(url), _parentGateScreen.ID(),
                   {this, [screenId] { Utils::Signals::Get<ScreensSignals::ShowScreenSignal>().Dispatch(screenId); }});
  }

  ScreenInternalID _termsScreen;  // the texts to read offline
  ScreenInternalID _privacyScreen;
  ScreenInternalID _parentGateScreen;
};
ENGINE_COMPONENT(PrivacyPolicyAlertScreen);

class PrivacyPolicyScreen final : public BaseScreen {};
ENGINE_COMPONENT(PrivacyPolicyScreen);

class TermsScreen final : public BaseScreen {};
ENGINE_COMPONENT(TermsScreen);

}  // namespace OrvelCore::UI
