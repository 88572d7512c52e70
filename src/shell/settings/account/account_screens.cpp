// The parents' account screens: sign in, sign up, a new password, sign out, and the notices of the mails sent.

#include "cloud/server/orvel_server_prefs.h"
#include "engine/text/pattern.h"
#include "shell/parents/web_links.h"
#include "shell/settings/account/user_sign_screen.h"

namespace Kivo::Common::Screens::SettingsMenu {
namespace {

using Kivo::Utils::Extensions::UserAccountExtensions::CutEmail;
using ::Server::Model::ForgetPassword;
using ::Server::Model::ServerErrorResponse;
using ::Server::Model::User;
using ::Server::Response::LogoutResponse;
namespace OrvelServerPrefs = OrvelCore::Server::OrvelServerPrefs;

// Only dispatches a signal; which object opens the screen is decided by whoever listens for that
// ID.
void ShowScreen(const OrvelCore::UI::ScreenInternalID& screen) {
  Signals::Get<Screens::ShowScreenSignal>().Dispatch(screen.ID());
}
void HideActiveScreen() { Signals::Get<Screens::HideActiveScreenSignal>().Dispatch(); }

// A label that holds a format with {0}: from its term in the current language when it has one, so that every show
// fills the format afresh, and else from the text it had at first.
class FormattedLabel {
 public:
  // Must run before the first Fill, while the label still holds its format. Taken later, "ID: 42"
  // would become the format, and with no {0} left in it every value would show the same text.
  void Take(const engine::Ref<engine::Text>& label) {
    _label = label;
    if (label) _format = label->Content();
  }
  // Without a label it does nothing, so an optional field needs no check at the call.
  void Fill(std::string_view value) const {
    if (!_label) return;
    const engine::Ref<engine::LocalizedText> term = _label->Get<engine::LocalizedText>();
    const std::string format = term && !term->Term().empty() ? engine::Translate(term->Term()) : _format;
    _label->SetReadingOrderText(fmt::format(fmt::runtime(format), value));
  }

 private:
  engine::Ref<engine::Text> _label;
  std::string _format;
};

}  // namespace

// The address that the last account mail went to.
struct MailSentScreen final : OrvelCore::UI::BaseScreen {
  // Shared by the screens that report a sent mail. The screen that caused the mail writes it
  // before showing the notice, as the notices read it when they are enabled or shown.
  static inline std::string Email;

  static void Describe(engine::Type<MailSentScreen>& type) {
    type.Base<OrvelCore::UI::BaseScreen>()
        .Field("_maxEmailLength", &MailSentScreen::_maxEmailLength)
        .Field("_emailTerm", &MailSentScreen::_emailTerm)
        .Field("_text", &MailSentScreen::_text, engine::Required);
  }

 private:
  void OnEnable() override {
    _text->SetReadingOrderText(
        fmt::format(fmt::runtime(engine::Translate(_emailTerm)), CutEmail(Email, _maxEmailLength)));
  }

  int _maxEmailLength = 19;
  std::string _emailTerm;
  engine::Ref<engine::Text> _text;
};
ENGINE_COMPONENT(MailSentScreen);

class MailSentNotifyPopup final : public OrvelCore::UI::BaseScreen {
 public:
  static void Describe(engine::Type<MailSentNotifyPopup>& type) {
    type.Base<OrvelCore::UI::BaseScreen>()
        .Field("_maxEmailLength", &MailSentNotifyPopup::_maxEmailLength)
        .Field("_descriptionText", &MailSentNotifyPopup::_descriptionText, engine::Required);
  }

 private:
  // The format is taken once on awakening, and each OnShow then fills it with the current address.
  void OnAwakened() override { _description.Take(_descriptionText); }
  void OnShow() override { _description.Fill(CutEmail(MailSentScreen::Email, _maxEmailLength)); }

  int _maxEmailLength = 19;
  engine::Ref<engine::Text> _descriptionText;
  FormattedLabel _description;
};
ENGINE_COMPONENT(MailSentNotifyPopup);

class SignInScreen final : public UserInputSignScreen<User> {
 public:
  static void Describe(engine::Type<SignInScreen>& type) {
    type.Base<UserInputSignScreen<User>>()
        .Field("_invalidInputWarning", &SignInScreen::_invalidInputWarning)
        .Field("_emailNotExist", &SignInScreen::_emailNotExist)
        .Field("_restorePasswordScreen", &SignInScreen::_restorePasswordScreen, engine::Required)
        .Action("RestorePassword", &SignInScreen::RestorePassword);
  }

  void RestorePassword() {
    // The signal to hide names no screen, only the active one, so it goes out before the next
    // screen is shown; in the other order it could close the screen just opened.
    HideActiveScreen();
    ShowScreen(_restorePasswordScreen);
  }

 private:
  void OnValidateSign() override {
    // ValidateSign has already raised the flag. A password that is too short lowers it again, or
    // the button would stay dead after the warning.
    _isWaitingForResponse = IsValidPassword();
    if (_isWaitingForResponse) OnConnectionAction({this, [this] { _signDispatcher->Login(Email(), Password()); }});
  }
  void HandleSignError(const ServerErrorResponse& error) override {
    // One code tells an unknown account from the rest; every other error shows the general
    // warning. Both fields are marked in either case.
    const bool unknown = error.Code == ::Server::CustomHttpStatusCode::AccountNotFound;
    SetIncorrectInput(engine::Translate(unknown ? _emailNotExist : _invalidInputWarning), {&*_email, &*_password});
  }

  std::string _invalidInputWarning;
  std::string _emailNotExist;
  OrvelCore::UI::ScreenInternalID _restorePasswordScreen;
};
ENGINE_COMPONENT(SignInScreen);

class SignUpScreen final : public UserInputSignScreen<User> {
 public:
  static void Describe(engine::Type<SignUpScreen>& type) {
    type.Base<UserInputSignScreen<User>>()
        .Field("_mailSentNotifyPopup", &SignUpScreen::_mailSentNotifyPopup, engine::Required)
        .Field("_duplicateEmailWarning", &SignUpScreen::_duplicateEmailWarning)
        .Field("_invalidPasswordWarning", &SignUpScreen::_invalidPasswordWarning)
        .Field("_privacyAcceptWarning", &SignUpScreen::_privacyAcceptWarning)
        .Field("_privacyPolicyToggle", &SignUpScreen::_privacyPolicyToggle, engine::Required)
        .Field("_privacyText", &SignUpScreen::_privacyText)
        .Field("_privacyTerm", &SignUpScreen::_privacyTerm)
        .Field("_privacyUrl", &SignUpScreen::_privacyUrl)
        .Field("_termsUrl", &SignUpScreen::_termsUrl)
        .Action("OpenPrivacy", &SignUpScreen::OpenPrivacy)
        .Action("OpenTermOfUse", &SignUpScreen::OpenTermOfUse);
  }

  void OpenPrivacy() { Open(_privacyUrl.empty() ? Common::WebLinks::PrivacyUrl() : _privacyUrl); }
  void OpenTermOfUse() { Open(_termsUrl.empty() ? Common::WebLinks::TermsUrl() : _termsUrl); }

 private:
  void OnAwakened() override {
    // Touching the toggle removes the warning, which may be the one that asked for it to be
    // accepted.
    _privacyPolicyToggle->AddListener({this, [this] { ClearWarningText(); }});
    if (_privacyText) ShowTerm(*_privacyText, _privacyTerm);
  }

  // Letters of any script, digits and the underscore.
  bool IsValidPassword() override {
    static const engine::Pattern wordsOnly(R"(^\w+$)");
    // Counts code points and not bytes: six Cyrillic letters take twelve bytes in UTF-8 but count
    // as 6. Length is checked first, so a short password with a forbidden sign gets the warning
    // about its length.
    if (engine::DecodeUtf8(Password()).size() < std::size_t(_minPasswordLength)) {
      SetIncorrectInput(engine::Translate(_shortPassword), {&*_password});
      return false;
    }
    // The pattern is anchored at both ends, so a single other sign refuses the whole password:
    // "abc_123" passes, "abc-123" and "abc 123" do not.
    if (wordsOnly.Matches(Password())) return true;
    SetIncorrectInput(engine::Translate(_invalidPasswordWarning), {&*_password});
    return false;
  }

  void OnValidateSign() override {
    const bool accepted = _privacyPolicyToggle->IsOn();
    // The password is checked first on purpose: with the operands swapped, && would skip the check
    // while the policy is not accepted, and the bad field would not be marked.
    _isWaitingForResponse = IsValidPassword() && accepted;
    // Comes after the password's check, so when both fail the fields of both are marked but the
    // text is the one about the policy.
    if (!accepted) SetIncorrectInput(engine::Translate(_privacyAcceptWarning), {&*_privacyPolicyToggle});
    if (_isWaitingForResponse) OnConnectionAction({this, [this] { _signDispatcher->SignUp(Email(), Password()); }});
  }
  void HandleSignError(const ServerErrorResponse&) override {
    SetIncorrectInput(engine::Translate(_duplicateEmailWarning), {&*_email});
  }
  void OnSignSuccess() override {
    MailSentScreen::Email = Email();
    ShowScreen(_mailSentNotifyPopup);
  }

  void Open(std::string url) {
    // The address is captured by value, because the connection check may answer after this call
    // has returned. The connection alert can come from two places: from OnConnectionAction when
    // offline, and from the listener given to WebLinks::Open.
    OnConnectionAction(
        {this, [this, url] { Common::WebLinks::Open(url, {this, [this] { ShowScreen(_connectionError); }}); }});
  }

  OrvelCore::UI::ScreenInternalID _mailSentNotifyPopup;
  std::string _duplicateEmailWarning;
  std::string _invalidPasswordWarning;
  std::string _privacyAcceptWarning;
  engine::Ref<ToggleValidator> _privacyPolicyToggle;
  engine::Ref<engine::Text> _privacyText;
  std::string _privacyTerm;
  std::string _privacyUrl;  // or else the setting "privacyPolicyUrl"
  std::string _termsUrl;    // or else the setting "termsOfUseUrl"
};
ENGINE_COMPONENT(SignUpScreen);

class RestorePasswordScreen final : public UserInputSignScreen<ForgetPassword> {
 public:
  static void Describe(engine::Type<RestorePasswordScreen>& type) {
    type.Base<UserInputSignScreen<ForgetPassword>>()
        .Field("_mailSentScreen", &RestorePasswordScreen::_mailSentScreen, engine::Required)
        .Field("_emailNotExistTerm", &RestorePasswordScreen::_emailNotExistTerm)
        .Field("_descriptionTerm", &RestorePasswordScreen::_descriptionTerm)
        .Field("_userId", &RestorePasswordScreen::_userId)
        .Field("_warningTextColor", &RestorePasswordScreen::_warningTextColor)
        .Field("_descriptionTextColor", &RestorePasswordScreen::_descriptionTextColor);
  }

 private:
  void OnAwakened() override { _userIdLabel.Take(_userId); }
  void OnShow() override {
    // The base has to run, since it adds the listener for the server's answer and lowers the
    // waiting flag.
    UserInputSignScreen::OnShow();
    _userIdLabel.Fill(OrvelServerPrefs::GetUserId());
    ShowDescription();
  }
  void OnHide() override {
    // Calls the lower base directly and then clears the input itself, so the fields are cleared
    // once.
    UserSignScreen::OnHide();
    ClearInput();
  }
  // Replaces the base's version: there is no password to empty here, and the warning line goes
  // back to the description instead of being blank.
  void ClearInput() override {
    _email->InputField().SetText("");
    ShowDescription();
  }

  void OnValidateSign() override {
    OnConnectionAction({this, [this] { _signDispatcher->Forget(); }});
  }
  void HandleSignError(const ServerErrorResponse&) override {
    SetIncorrectInput(engine::Translate(_emailNotExistTerm), {&*_email});
  }
  // The warnings of the base's ValidateSign come through here too, as the call is virtual.
  // Description and warning share one text, so whoever writes either must also set its colour, or
  // a warning would keep the description's.
  void SetIncorrectInput(std::string_view text, std::vector<BaseValidator*> inputs) override {
    UserInputSignScreen::SetIncorrectInput(text, std::move(inputs));
    _warningText->color = _warningTextColor;
  }
  void OnSignSuccess() override {
    MailSentScreen::Email = Email();
    ShowScreen(_mailSentScreen);
  }

  // While no warning is due, the line explains what the screen does.
  void ShowDescription() {
    _warningText->color = _descriptionTextColor;
    ShowTerm(*_warningText, _descriptionTerm);
  }

  OrvelCore::UI::ScreenInternalID _mailSentScreen;
  std::string _emailNotExistTerm;
  std::string _descriptionTerm;
  engine::Ref<engine::Text> _userId;
  engine::Color _warningTextColor{0.9f, 0.2f, 0.2f};
  engine::Color _descriptionTextColor{0.3f, 0.3f, 0.4f};
  FormattedLabel _userIdLabel;
};
ENGINE_COMPONENT(RestorePasswordScreen);

class LogoutScreen final : public UserSignScreen<LogoutResponse> {
 public:
  static void Describe(engine::Type<LogoutScreen>& type) {
    type.Base<UserSignScreen<LogoutResponse>>().Action("SignOut", &LogoutScreen::SignOut);
  }

  // A second tap while the answer is awaited is dropped, so that one sign-out sends one request.
  // OnShow of the base lowers the flag for the next visit.
  void SignOut() {
    if (!OrvelServerPrefs::IsSignedIn() || _isWaitingForResponse) return;
    // Raised before the connection check, whose offline branch lowers it. Raised afterwards, it
    // would undo that if the check answered at once, and the button would take no more taps.
    _isWaitingForResponse = true;
    OnConnectionAction({this, [this] { _signDispatcher->Logout(); }});
  }

 private:
  // It closes once the store has answered, whatever it said.
  void UserSignHandler(SignType type, const Response&, bool isPass) override {
    // Lowered for an answer of any type, before the type is compared. An error inside the response
    // is not looked at, only isPass.
    _isWaitingForResponse = false;
    if (type == _type && isPass) HideActiveScreen();
  }
};
ENGINE_COMPONENT(LogoutScreen);

// Sends a link to the stored address, for the parent to confirm it.
class ConfirmLinkSendPopup final : public OrvelCore::UI::BaseScreen {
 public:
  static void Describe(engine::Type<ConfirmLinkSendPopup>& type) {
    type.Base<OrvelCore::UI::BaseScreen>()
        .Field("_maxEmailLength", &ConfirmLinkSendPopup::_maxEmailLength)
        .Field("_email", &ConfirmLinkSendPopup::_email, engine::Required)
        .Field("_emailDescription", &ConfirmLinkSendPopup::_emailDescription)
        .Field("_connectionAlertScreen", &ConfirmLinkSendPopup::_connectionAlertScreen, engine::Required)
        .Field("_mailSentNotifyPopup", &ConfirmLinkSendPopup::_mailSentNotifyPopup, engine::Required)
        .Field("_signDispatcher", &ConfirmLinkSendPopup::_signDispatcher, engine::Required)
        .Action("OpenConfirmLink", &ConfirmLinkSendPopup::OpenConfirmLink);
  }

  void OpenConfirmLink() {
    if (_screenOpening) return;
    // Holds off further taps from here until the popup is hidden or an alert is shown, so one tap
    // sends one link.
    _screenOpening = true;
    const auto connection = OrvelCore::Utils::InternetConnection::Connection();
    if (!connection) return;
    connection->CheckConnection({this, [this](bool online) {
                                   // The return leaves the lambda, so the alert below is for the
                                   // offline case. A failure of the sending itself comes back
                                   // through OnEmailUpdate.
                                   if (online)
                                     return _signDispatcher->UpdateEmail(_parsedEmail,
                                                                         {this, &ConfirmLinkSendPopup::OnEmailUpdate});
                                   ShowAlert();
                                 }});
  }

 private:
  void OnShow() override { SetUserEmail(OrvelServerPrefs::UserEmail()); }
  void OnHide() override { _screenOpening = false; }

  void SetUserEmail(std::string userEmail) {
    // The label gets the shortened address, while the full one is kept for the request. It must be
    // cut before the move below, which leaves userEmail without a dependable content.
    _email->SetReadingOrderText(
        fmt::format(fmt::runtime(engine::Translate(_emailDescription)), CutEmail(userEmail, _maxEmailLength)));
    _parsedEmail = std::move(userEmail);
  }

  // A link that did not go out is no mail sent: the parent hears of the connection, and may try again.
  void OnEmailUpdate(bool isSend) {
    if (!isSend) return ShowAlert();
    HideActiveScreen();
    // Takes the address the link was asked for and not the stored one, and is set before the popup
    // is shown, which reads it in its OnShow.
    MailSentScreen::Email = _parsedEmail;
    ShowScreen(_mailSentNotifyPopup);
  }
  void ShowAlert() {
    ShowScreen(_connectionAlertScreen);
    // The popup stays open under the alert, so OnHide does not come to release the tap; it is
    // released here.
    _screenOpening = false;
  }

  int _maxEmailLength = 19;
  engine::Ref<engine::Text> _email;
  std::string _emailDescription;
  OrvelCore::UI::ScreenInternalID _connectionAlertScreen;
  OrvelCore::UI::ScreenInternalID _mailSentNotifyPopup;
  engine::Ref<OrvelCore::Server::OrvelSignDispatcher> _signDispatcher;
  std::string _parsedEmail;
  bool _screenOpening = false;
};
ENGINE_COMPONENT(ConfirmLinkSendPopup);

}  // namespace Kivo::Common::Screens::SettingsMenu
