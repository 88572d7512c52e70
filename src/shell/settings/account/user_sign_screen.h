// The bases of the account forms: a screen that takes the answers of one account flow while it is shown, and one
// with an e-mail field and a password field that are checked before anything is sent.
#pragma once

#include "cloud/server/account_signals.h"
#include "cloud/server/orvel_sign_dispatcher.h"
#include "cloud/server/user_account_extensions.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "framework/connection.h"
#include "framework/screens/base_screen.h"
#include "framework/screens/screen_id.h"
#include "framework/screens/screen_signals.h"
#include "shell/settings/account/validators.h"

namespace Kivo::Common::Screens::SettingsMenu {

namespace Screens = OrvelCore::UI::ScreensSignals;
using OrvelCore::Server::SignType;
using OrvelCore::Utils::Signals;

// Shows a term, which may wrap, in a text.
inline void ShowTerm(engine::Text& text, std::string_view term) { text.SetReadingOrderText(engine::Translate(term)); }

// T is the payload of the answer and picks the signal that the screen listens to. Screens with the
// same T hear each other's answers, as sign-in and sign-up do with User, so handlers compare the
// type with _type as well.
template <class T>
class UserSignScreen : public OrvelCore::UI::BaseScreen {
 public:
  using Response = std::optional<::Server::Response::BaseResponse<T>>;

  static void Describe(engine::Type<UserSignScreen>& type) {
    type.template Base<OrvelCore::UI::BaseScreen>()
        .Field("_type", &UserSignScreen::_type)
        .Field("_signDispatcher", &UserSignScreen::_signDispatcher, engine::Required)
        .Field("_connectionError", &UserSignScreen::_connectionError, engine::Required)
        .Property("IsWaitingForResponse", [](const UserSignScreen& self) { return self._isWaitingForResponse; });
  }

 protected:
  // An answer that arrived while the screen was hidden was not heard, so the waiting flag is
  // lowered here. An override must call this version, or the screen gets no answers.
  void OnShow() override {
    Signals::Get<OrvelCore::Server::UserSignSignal<T>>().AddListener(this, &UserSignScreen::HandleAnswer);
    _isWaitingForResponse = false;
  }
  // Paired with OnShow, so that a hidden form neither closes the active screen nor shows errors
  // for another form's request.
  void OnHide() override { Signals::Get<OrvelCore::Server::UserSignSignal<T>>().RemoveListenersOf(this); }

  virtual void UserSignHandler(SignType type, const Response& response, bool isPass) = 0;

  // Online, runs the action; offline, opens the connection's alert and takes the next tap.
  void OnConnectionAction(engine::Listener<> action) {
    const auto connection = OrvelCore::Utils::InternetConnection::Connection();
    if (!connection) return;
    // The action is copied into the lambda, since the check may answer after this function has
    // returned. Until then the caller's waiting flag keeps further taps out.
    connection->CheckConnection({this, [this, action](bool online) {
                                   if (online) return action();
                                   Signals::Get<Screens::ShowScreenSignal>().Dispatch(_connectionError.ID());
                                   _isWaitingForResponse = false;
                                 }});
  }

  SignType _type = SignType::None;
  engine::Ref<OrvelCore::Server::OrvelSignDispatcher> _signDispatcher;
  OrvelCore::UI::ScreenInternalID _connectionError;
  bool _isWaitingForResponse = false;

 private:
  // One plain method is registered for all the screens, and its virtual call reaches the handler
  // of the derived class.
  void HandleAnswer(SignType type, const Response& response, bool isPass) { UserSignHandler(type, response, isPass); }
};

// ValidateSign checks the fields and raises the waiting flag, OnValidateSign of the derived form
// sends the request, and UserSignHandler lowers the flag and ends in HandleSignError or
// OnSignSuccess. A form that stops before sending must lower the flag itself.
template <class T>
class UserInputSignScreen : public UserSignScreen<T> {
  using Base = UserSignScreen<T>;

 public:
  using typename Base::Response;

  static void Describe(engine::Type<UserInputSignScreen>& type) {
    type.template Base<UserSignScreen<T>>()
        .Field("_email", &UserInputSignScreen::_email, engine::Required)
        .Field("_password", &UserInputSignScreen::_password)
        .Field("_submitButton", &UserInputSignScreen::_submitButton, engine::Required)
        .Field("_warningText", &UserInputSignScreen::_warningText, engine::Required)
        .Field("_shortPassword", &UserInputSignScreen::_shortPassword)
        .Field("_emptyFieldWarning", &UserInputSignScreen::_emptyFieldWarning)
        .Field("_invalidEmailWarning", &UserInputSignScreen::_invalidEmailWarning)
        .Field("_minPasswordLength", &UserInputSignScreen::_minPasswordLength)
        .Field("_validateEmailOnly", &UserInputSignScreen::_validateEmailOnly)
        .Action("ValidateSign", &UserInputSignScreen::ValidateSign)
        .Property("Warning", [](const UserInputSignScreen& self) { return self._warningText->Content(); });
  }

  // The submit button's.
  void ValidateSign() {
    if (this->_isWaitingForResponse) return;
    // Clears the last attempt's text first, so that an old warning does not stay beside a request
    // that is now valid.
    ClearWarningText();
    std::vector<InputFieldValidator*> fields{&*_email};
    // The password is left out when the form checks the e-mail only or has no such field.
    if (!_validateEmailOnly && _password) fields.push_back(&*_password);
    for (InputFieldValidator* field : fields) {
      // Stops at the first blank field, the e-mail before the password, so only that one is
      // marked.
      if (IsWhiteSpace(field->InputField().Content()))
        return SetIncorrectInput(engine::Translate(_emptyFieldWarning), {field});
    }
    if (!Kivo::Utils::Extensions::UserAccountExtensions::IsValidEmail(Email()))
      return SetIncorrectInput(engine::Translate(_invalidEmailWarning), {&*_email});
    // Comes before OnValidateSign because that call may lower it again, when the password fails or
    // the device is offline.
    this->_isWaitingForResponse = true;
    OnValidateSign();
  }

 protected:
  void OnHide() override {
    Base::OnHide();
    ClearInput();
  }

  void UserSignHandler(SignType type, const Response& response, bool isPass) override {
    this->_isWaitingForResponse = false;
    // An answer to another flow, or one that did not pass, leaves the form open with its input,
    // and it can be sent again.
    if (type != this->_type || !isPass) return;
    // With isPass set, a missing response counts as success just like one without an error.
    if (response && response->Error) return HandleSignError(*response->Error);
    Signals::Get<Screens::HideActiveScreenSignal>().Dispatch();
    OnSignSuccess();
  }

  virtual void HandleSignError(const ::Server::Model::ServerErrorResponse& error) = 0;
  virtual void OnValidateSign() = 0;  // sends the request
  virtual void OnSignSuccess() {}

  virtual void ClearInput() {
    _email->InputField().SetText("");
    if (_password) _password->InputField().SetText("");
    ClearWarningText();
  }

  // The text is a view, often of a temporary translation that lives until the call ends, so an
  // override may use it but must not store it.
  virtual void SetIncorrectInput(std::string_view text, std::vector<BaseValidator*> inputs) {
    for (BaseValidator* input : inputs) input->SetInvalidColor();
    _submitButton->SetInvalidColor();
    _warningText->SetReadingOrderText(std::string(text));
  }

  virtual bool IsValidPassword() {
    // Counts code points, so a letter of two bytes counts once. The minimum is a float and loses
    // its fraction here: 6.5 asks for 6.
    if (engine::DecodeUtf8(Password()).size() >= std::size_t(_minPasswordLength)) return true;
    SetIncorrectInput(engine::Translate(_shortPassword), {&*_password});
    return false;
  }

  void ClearWarningText() { _warningText->SetText(""); }
  std::string Email() const { return _email->InputField().Content(); }
  std::string Password() const { return _password ? _password->InputField().Content() : ""; }

  engine::Ref<InputFieldValidator> _email;
  engine::Ref<InputFieldValidator> _password;
  engine::Ref<BaseValidator> _submitButton;
  engine::Ref<engine::Text> _warningText;
  std::string _shortPassword;
  std::string _emptyFieldWarning;
  std::string _invalidEmailWarning;
  float _minPasswordLength = 6;
  bool _validateEmailOnly = false;

 private:
  static bool IsWhiteSpace(const std::string& text) {
    // An empty text counts as blank too, as all_of is true for an empty range. The letter is taken
    // as unsigned char because std::isspace is undefined for negative values, which bytes of UTF-8
    // above 127 would be where char is signed.
    return std::ranges::all_of(text, [](unsigned char letter) { return std::isspace(letter); });
  }
};

}  // namespace Kivo::Common::Screens::SettingsMenu
