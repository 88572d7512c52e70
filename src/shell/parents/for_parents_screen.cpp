/*
 * Opens web pages, the store page and a letter to support from a screen's buttons, and reports
 * some of the taps to analytics. The links go through OpenUrl, which hands WebLinks::Open the
 * connection alert as the way out on failure. Screens are shown and hidden by signals, so this
 * code holds no other screen, just the alert's id. The derived screen adds a link through the same
 * OpenUrl and fills in its version text before the base reports the showing.
 */
#include "cloud/analytics/analytic_compositor.h"
#include "engine/platform/app_info.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "framework/screens/base_screen.h"
#include "framework/screens/screen_id.h"
#include "framework/screens/screen_signals.h"
#include "services/device/mail_configuration.h"
#include "shell/parents/web_links.h"
#include "shell/rate/rate_us.h"

namespace WebLinks = Kivo::Common::WebLinks;

namespace OrvelCore::UI {

// A screen of links that lead out of the app. Offline, each shows the connection alert instead.
class ForParentsScreen : public BaseScreen {
 public:
  static void Describe(engine::Type<ForParentsScreen>& type) {
    type.Base<BaseScreen>()
        .Field("_connectionAlertScreen", &ForParentsScreen::_connectionAlertScreen, engine::Required)
        .Action("ContactUs", &ForParentsScreen::ContactUs)
        .Action("OpenPrivacyPolicy", &ForParentsScreen::OpenPrivacyPolicy)
        .Action("Rate", &ForParentsScreen::Rate)
        .Action("OnTapSettingButton", &ForParentsScreen::OnTapSettingButton);
  }

  void ContactUs() {
    Report("for_parents_write_letter");
    // The asset may have failed to load, so it is tested before its address is read.
    const bool hasAddress = _mailConfiguration && !_mailConfiguration->GetMail().empty();
    // The one link with an onOpened listener: the screen leaves once the letter has been opened,
    // while the other links keep it up.
    OpenUrl(hasAddress ? _mailConfiguration->GetMailRequest() : "",
            {this, [] { Utils::Signals::Get<ScreensSignals::HideActiveScreenSignal>().Dispatch(); }});
  }

  void OpenPrivacyPolicy() { OpenUrl(WebLinks::PrivacyUrl()); }
  void Rate() { OpenUrl(Rate::RateUs::Configuration()->StoreUrl()); }
  void OnTapSettingButton() { Report("tap_on_settings_button"); }

 protected:
  void OnShow() override { Report("settings_open"); }

  void OpenUrl(std::string url, engine::Listener<> onOpened = {}) {
    WebLinks::Open(std::move(url), {this, &ForParentsScreen::ShowConnectionAlert}, std::move(onOpened));
  }

 private:
  void OnAwakened() override {
    _tabix = Analytics::Receive<Analytics::ITabix>();
    // Loaded once and kept for ContactUs. A missing asset is logged and no more, since the other
    // links work without it.
    _mailConfiguration =
        engine::LoadAsset<Utils::Mail::MailConfiguration>("MailConfigurationServer");  // with the account
    if (!_mailConfiguration) engine::LogError("MailConfigurationServer not found");
  }

  void ShowConnectionAlert() {
    Utils::Signals::Get<ScreensSignals::ShowScreenSignal>().Dispatch(_connectionAlertScreen.ID());
  }

  void Report(std::string_view event) {
    // Analytics is optional: with no receiver the event is dropped, and the button still does its
    // work.
    if (_tabix) _tabix->SendEvent(event);
  }

  ScreenInternalID _connectionAlertScreen;
  engine::Asset<Utils::Mail::MailConfiguration> _mailConfiguration;
  engine::Ref<Analytics::ITabix> _tabix;
};
ENGINE_COMPONENT(ForParentsScreen);

}  // namespace OrvelCore::UI

namespace OrvelCore::Common::Screens {

// The parents area: it adds the terms of use and the app's version.
class ForParentsScreenKivo final : public UI::ForParentsScreen {
 public:
  static void Describe(engine::Type<ForParentsScreenKivo>& type) {
    type.Base<ForParentsScreen>()
        .Field("_appVersionText", &ForParentsScreenKivo::_appVersionText, engine::Required)
        .Action("OpenTermOfUse", &ForParentsScreenKivo::OpenTermOfUse);
  }

  void OpenTermOfUse() { OpenUrl(WebLinks::TermsUrl()); }

 private:
  // Replaces the base's OnShow, so it has to call it, or settings_open would no longer be reported
  // for this screen.
  void OnShow() override {
    SetAppVersionText();
    ForParentsScreen::OnShow();
  }

  void SetAppVersionText() {
    // The filled text is written back over the one it was read from. That can be repeated at each
    // showing because the version doesn't change while the app runs.
    _appVersionText->SetText(engine::FillIn(_appVersionText->Content(), engine::kAppVersion));
  }

  engine::Ref<engine::Text> _appVersionText;  // holds "{0}" where the version goes
};
ENGINE_COMPONENT(ForParentsScreenKivo);

}  // namespace OrvelCore::Common::Screens
