// The account tab of the settings: the doors to sign in and sign up, or the account with its sign-out.

#include "cloud/server/account_signals.h"
#include "cloud/server/orvel_server_prefs.h"
#include "cloud/server/user_account_extensions.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"

namespace Kivo::Common::Screens::SettingsMenu {

namespace Server = OrvelCore::Server;
namespace OrvelServerPrefs = Server::OrvelServerPrefs;
using OrvelCore::Utils::Signals;

// Shows one of two contents by the stored sign-in state, and then follows the signals while it is
// enabled. ActiveContent switches the contents and refreshes the e-mail; Localize fills in the
// texts.
class AccountContent final : public engine::Component {
 public:
  static void Describe(engine::Type<AccountContent>& type) {
    type.Field("_unregisteredUserContent", &AccountContent::_unregisteredUserContent, engine::Required)
        .Field("_registeredUserContent", &AccountContent::_registeredUserContent, engine::Required)
        .Field("_email", &AccountContent::_email)
        .Field("_userIdText", &AccountContent::_userIdText)
        .Field("_userIdTerm", &AccountContent::_userIdTerm)
        .Field("_maxEmailLength", &AccountContent::_maxEmailLength);
  }

 private:
  void OnEnable() override {
    // The signal's arguments are ignored: the state is read afresh from the stored preferences,
    // just as it is on enabling.
    Signals::Get<Server::OnGetStoreStateSignal>().AddListener(this, [this](bool, const auto&) {
      ActiveContent(OrvelServerPrefs::IsSignedIn());
      Localize();
    });
    Signals::Get<Server::UserSignSignal<::Server::Model::User>>().AddListener(
        this, &AccountContent::UserSignHandler<::Server::Model::User>);
    // Sign-in and sign-up answer with a User and sign-out with a LogoutResponse, each on a signal
    // of its own, so the handler is a template and is added twice.
    Signals::Get<Server::UserSignSignal<::Server::Response::LogoutResponse>>().AddListener(
        this, &AccountContent::UserSignHandler<::Server::Response::LogoutResponse>);
    ActiveContent(OrvelServerPrefs::IsSignedIn());
    Localize();
  }
  void OnDisable() override {
    // Removed by owner, which also covers the lambda, as it has no name to be removed by.
    Signals::Get<Server::OnGetStoreStateSignal>().RemoveListenersOf(this);
    Signals::Get<Server::UserSignSignal<::Server::Model::User>>().RemoveListenersOf(this);
    Signals::Get<Server::UserSignSignal<::Server::Response::LogoutResponse>>().RemoveListenersOf(this);
  }

  template <class T>
  void UserSignHandler(Server::SignType type, const std::optional<::Server::Response::BaseResponse<T>>& response,
                       bool isPass) {
    // An answer that did not pass, or that carries an error, leaves the shown content as it is. A
    // missing response with isPass set still counts as success.
    if (!isPass || (response && response->Error)) return;
    if (type == Server::SignType::SignIn || type == Server::SignType::SignUp) ActiveContent(true);
    if (type == Server::SignType::SignOut) ActiveContent(false);
  }

  void ActiveContent(bool isRegistered) {
    _unregisteredUserContent->SetActive(!isRegistered);
    _registeredUserContent->SetActive(isRegistered);
    // Read again on every switch, because signing in or out may change the stored address.
    SetUserEmail(OrvelServerPrefs::UserEmail());
  }
  void Localize() {
    SetUserIDText(OrvelServerPrefs::GetUserId());
    SetUserEmail(OrvelServerPrefs::UserEmail());
  }
  void SetUserIDText(const std::string& userID) {
    // The term is a format known only at run time, hence fmt::runtime: "ID: {0}" with the user ID
    // 42 gives "ID: 42". A translation with a malformed placeholder makes fmt throw.
    if (_userIdText)
      _userIdText->SetReadingOrderText(fmt::format(fmt::runtime(engine::Translate(_userIdTerm)), userID));
  }
  void SetUserEmail(const std::string& userEmail) {
    if (_email) _email->SetText(Kivo::Utils::Extensions::UserAccountExtensions::CutEmail(userEmail, _maxEmailLength));
  }

  engine::Ref<engine::Object> _unregisteredUserContent;
  engine::Ref<engine::Object> _registeredUserContent;
  engine::Ref<engine::InputField> _email;
  engine::Ref<engine::Text> _userIdText;
  std::string _userIdTerm;
  int _maxEmailLength = 19;
};
ENGINE_COMPONENT(AccountContent);

}  // namespace Kivo::Common::Screens::SettingsMenu
