// The device's ident at start, and what a parent does with an account: sign in, sign up, sign out, reset or change
// the password, and change the e-mail.

#include "cloud/server/account_signals.h"
#include "cloud/server/orvel_server_prefs.h"
#include "cloud/server/orvel_server_user_data.h"
#include "engine/ui/text.h"
#include "framework/connection.h"
#include "framework/prefs/user_preferences.h"
#include "services/device/device_properties.h"

namespace OrvelCore::Server {
namespace {

using namespace ::Server::ModelRequest;
using ::Server::Model::Social;
using ::Server::Model::User;
using ::Server::Response::BaseResponse;
using ::Server::Response::ChangeAccountResponse;
using ::Server::Response::LogoutResponse;
namespace DeviceProperties = Utils::DeviceData::DeviceProperties;
using Utils::Signals;

// The wait is the same after every failed ident: it does not grow, and the tries have no limit.
constexpr float kIdentRetrySeconds = 10;

template <class T>
using Answer = std::optional<BaseResponse<T>>;

// The exchange succeeded, the server did not refuse, and the answer holds data.
template <class T>
const T* Succeeded(const Answer<T>& response, bool isPass) {
  // The tests go from the outside in, since each later one reads what the earlier ones prove is
  // there. The pointer leads into the response, so it must not be kept after the callback that
  // received it.
  if (!isPass || !response || response->HaveError() || !response->Data) return nullptr;
  return &*response->Data;
}

}  // namespace

// Each flow checks Sendable, posts or gets, and handles the answer in a callback. A successful
// sign-in, ident or logout goes through FetchUserData, the one place here that writes the account
// to OrvelServerPrefs. Sign-in, logout and password reset report through UserSignSignal, the two
// account changes through the listener they were given. The sender and the store state's component
// are looked up once, in OnCreate, and have to be on the same object by then.
class OrvelServerAuthorization final : public engine::Component {
 public:
  static void Describe(engine::Type<OrvelServerAuthorization>&) {}

  using IdentCompletion = engine::Listener<const std::optional<User>&, bool>;

  // The answer's ID becomes the device id, while the sign-in flag, e-mail and user id are read
  // from the prefs and written back unchanged. Signed in with user id "7", an ident that answers
  // 42 stores device id "42" and GetUserId() still gives "7"; signed out, it gives "42".
  void IdentUser(std::string store, IdentCompletion onComplete, bool getData) {
    if (!Sendable()) return;
    const Ident body(store, Utils::UserPrefs::UserPreferences::Language(), DeviceProperties::IDFA(), "",
                     DeviceProperties::DeviceId());
    _serverRequests->PostRequest<BaseResponse<User>>(
        Url(_userIdent), body.ToJson(), {this, [this, onComplete, getData](const Answer<User>& response, bool isPass) {
                                           const User* user = Succeeded(response, isPass);
                                           // The prefs are read when the answer arrives, not when
                                           // the request leaves, so a sign-in completed in between
                                           // is kept.
                                           if (user)
                                             FetchUserData(OrvelServerPrefs::IsSignedIn(),
                                                           OrvelServerPrefs::UserEmail(), OrvelServerPrefs::UserID(),
                                                           std::to_string(user->ID), getData);
                                           // Data can come with a false flag, as when the server
                                           // reports an error beside it, so the flag decides and
                                           // not the presence of a user. The prefs are already
                                           // written at this point.
                                           onComplete(response ? response->Data : std::nullopt, user != nullptr);
                                         }});
  }

  // Sign-in and sign-up share SignIn and differ in the body type, the path and the SignType their
  // listeners receive.
  void LoginOrvel(std::string email, std::string password) {
    SignIn<OrvelLogin>(_accountLogin, SignType::SignIn, std::move(email), std::move(password));
  }
  void SignUpOrvel(std::string email, std::string password) {
    SignIn<SignUp>(_accountSignUp, SignType::SignUp, std::move(email), std::move(password));
  }

  // The e-mail is only stored, never sent.
  void SocialSign(std::string provider, std::string email, ::Server::Json rawData) {
    if (!Sendable()) return Signals::Get<UserSignSignal<Social>>().Dispatch(SignType::SignIn, std::nullopt, false);
    const ::Server::ModelRequest::SocialSign body(provider, std::move(rawData), _configuration->StoreKey(),
                                                  DeviceProperties::IDFA(), "", DeviceProperties::DeviceId());
    // The prefs are written before the signal goes out, so its listeners read the new account. The
    // signal's flag says that an envelope arrived, not that the server agreed: an answer with an
    // error dispatches true but stores nothing, and listeners have to look into the envelope.
    _serverRequests->PostRequest<BaseResponse<Social>>(
        Url(_accountSocial), body.ToJson(),
        {this, [this, email](const Answer<Social>& response, bool isPass) {
           if (const Social* social = Succeeded(response, isPass))
             FetchUserData(true, email, std::to_string(social->ID), OrvelServerPrefs::DeviceID(), true);
           Signals::Get<UserSignSignal<Social>>().Dispatch(SignType::SignIn, response, isPass && response);
         }});
  }

  void LogoutOrvel() {
    if (!Sendable())
      return Signals::Get<UserSignSignal<LogoutResponse>>().Dispatch(SignType::SignOut, std::nullopt, false);
    _serverRequests->GetRequest<BaseResponse<LogoutResponse>>(
        Url(_accountLogout),
        {this, [this](const Answer<LogoutResponse>& response, bool isPass) {
           const LogoutResponse* logout = Succeeded(response, isPass);
           // A successful exchange is not enough: the answer must also say that the logout took
           // place. Otherwise the stored account stays signed in.
           if (logout && logout->Logout) {
             // Both ids are kept; clearing the flag is what makes GetUserId() turn from the
             // account's id to the device's. No store state is fetched here, because the ident
             // that follows asks for it once it succeeds.
             FetchUserData(false, "", OrvelServerPrefs::UserID(), OrvelServerPrefs::DeviceID(), false);
             // This has to follow the write above, since the ident's callback reads the sign-in
             // flag back from the prefs. With no completion given, a failure here does not enter
             // the retry loop that StartIdent sets up.
             IdentUser(_configuration->StoreKey(), {}, true);
           }
           Signals::Get<UserSignSignal<LogoutResponse>>().Dispatch(SignType::SignOut, response, isPass && response);
         }});
  }

  void ForgetPassword(std::string email) {
    if (!Sendable())
      return Signals::Get<UserSignSignal<::Server::Model::ForgetPassword>>().Dispatch(SignType::ForgotPassword,
                                                                                      std::nullopt, false);
    // Nothing in this flow touches the prefs, so the account on the device stays as it was
    // whatever the answer.
    const Forget body(_configuration->StoreKey(), std::move(email));
    _serverRequests->PostRequest<BaseResponse<::Server::Model::ForgetPassword>>(
        Url(_accountForget), body.ToJson(),
        {this, [](const Answer<::Server::Model::ForgetPassword>& response, bool isPass) {
           if (response) response->HaveError();
           Signals::Get<UserSignSignal<::Server::Model::ForgetPassword>>().Dispatch(SignType::ForgotPassword, response,
                                                                                    isPass && response);
         }});
  }

  // The outcome goes straight to the given listener, with no UserSignSignal, and the prefs are not
  // changed.
  void UpdatePassword(std::string password, engine::Listener<bool> isSuccess) {
    Change(_userUpdatePassword, ::Server::ModelRequest::UpdatePassword(std::move(password)).ToJson(),
           std::move(isSuccess));
  }
  // The stored e-mail stays as it is: the server mails a link to confirm the change.
  void UpdateEmail(std::string email, engine::Listener<bool> isSuccess) {
    Change(_userChangeEmail, ::Server::ModelRequest::UpdateEmail(std::move(email)).ToJson(), std::move(isSuccess));
  }

  void FetchUserData(bool isSigned, std::string_view email, std::string_view userId, std::string_view deviceId,
                     bool getData) {
    // The flag and the e-mail are not saved by their own setters, so they are set first and go out
    // with the save that the ids make.
    OrvelServerPrefs::SetIsSignedIn(isSigned);
    OrvelServerPrefs::SetUserEmail(email);
    OrvelServerPrefs::SetUserID(userId);
    OrvelServerPrefs::SetDeviceID(deviceId);
    // This comes last, so the prefs already describe the new account when the store state is
    // requested. Without a component for it, the account is still stored and just the fetch is
    // left out.
    if (getData && _serverUserData) _serverUserData->GetStoreData(true);
  }

 private:
  void OnCreate() override {
    _configuration = OrvelServerConfiguration::Get();
    // Both lookups come before Sendable, which reads the sender. A missing sender is logged and
    // turns the flows into failures; a missing user data component is tolerated.
    _serverRequests = Get<IOrvelServerRequests>();
    _serverUserData = Get<IOrvelServerUserData>();
    if (!_serverRequests) engine::LogError("{} has no sender beside it", Owner().Name());
    if (Sendable()) WhenOnline(&OrvelServerAuthorization::StartIdent);
  }

  void OnEnable() override {
    // Requests from the rest of the app are heard while the component is enabled. A signal added
    // here needs its counterpart in OnDisable.
    Signals::Get<OrvelLoginSignal>().AddListener(this, &OrvelServerAuthorization::LoginOrvel);
    Signals::Get<OrvelSignUpSignal>().AddListener(this, &OrvelServerAuthorization::SignUpOrvel);
    Signals::Get<OrvelSocialSignSignal>().AddListener(this, &OrvelServerAuthorization::SocialSign);
    Signals::Get<OrvelForgetSignal>().AddListener(this, &OrvelServerAuthorization::ForgetPassword);
    Signals::Get<OrvelUpdatePasswordSignal>().AddListener(this, &OrvelServerAuthorization::UpdatePassword);
    Signals::Get<OrvelUpdateEmailSignal>().AddListener(this, &OrvelServerAuthorization::UpdateEmail);
    Signals::Get<OrvelLogoutSignal>().AddListener(this, &OrvelServerAuthorization::LogoutOrvel);
  }

  void OnDisable() override {
    Signals::Get<OrvelLoginSignal>().RemoveListenersOf(this);
    Signals::Get<OrvelSignUpSignal>().RemoveListenersOf(this);
    Signals::Get<OrvelSocialSignSignal>().RemoveListenersOf(this);
    Signals::Get<OrvelForgetSignal>().RemoveListenersOf(this);
    Signals::Get<OrvelUpdatePasswordSignal>().RemoveListenersOf(this);
    Signals::Get<OrvelUpdateEmailSignal>().RemoveListenersOf(this);
    Signals::Get<OrvelLogoutSignal>().RemoveListenersOf(this);
  }

  // With no address nothing leaves the device, and every flow fails at once.
  bool Sendable() const { return _serverRequests && !_configuration->UrlServer().empty(); }
  // The two parts are joined with nothing between them, so the address must end in a slash and the
  // path must not begin with one: "…/api/v1/" and "user/ident" give "…/api/v1/user/ident".
  std::string Url(std::string_view path) const { return _configuration->UrlServer() + std::string(path); }

  // Shared by the first ident and its retries. If there is no connection object the step is
  // dropped, not queued.
  void WhenOnline(void (OrvelServerAuthorization::*step)()) {
    if (const auto connection = Utils::InternetConnection::Connection())
      connection->InvokeOnConnection({this, [this, step] { (this->*step)(); }});
  }

  // Closes the retry loop: a failed ident calls RestartIdent, which starts RetryIdent, which waits
  // and comes back here through WhenOnline. The first success ends it.
  void StartIdent() { IdentUser(_configuration->StoreKey(), {this, &OrvelServerAuthorization::RestartIdent}, true); }

  // Until an ident succeeds: 10 s of real time, then the next connection.
  void RestartIdent(const std::optional<User>&, bool isPass) {
    // The flag is true only when a user was received, so a refusal by the server is retried just
    // like a lost connection.
    if (!isPass) Start(RetryIdent());
  }
  engine::Routine RetryIdent() {
    co_await engine::RealSeconds(kIdentRetrySeconds);
    WhenOnline(&OrvelServerAuthorization::StartIdent);
  }

  // Body must be constructible from the store key, e-mail, password and the three device values,
  // in this order. The answer's ID becomes the user id and the device id is kept: with device id
  // "42" and an answer of 7, GetUserId() moves from "42" to "7".
  template <class Body>
  void SignIn(std::string_view path, SignType type, std::string email, std::string password) {
    if (!Sendable()) return Signals::Get<UserSignSignal<User>>().Dispatch(type, std::nullopt, false);
    // The password is moved because nothing needs it afterwards; the e-mail is not, since the
    // callback below captures it to store it on success.
    const Body body(_configuration->StoreKey(), email, std::move(password), DeviceProperties::IDFA(), "",
                    DeviceProperties::DeviceId());
    _serverRequests->PostRequest<BaseResponse<User>>(
        Url(path), body.ToJson(), {this, [this, type, email](const Answer<User>& response, bool isPass) {
                                     if (const User* user = Succeeded(response, isPass))
                                       FetchUserData(true, email, std::to_string(user->ID),
                                                     OrvelServerPrefs::DeviceID(), true);
                                     Signals::Get<UserSignSignal<User>>().Dispatch(type, response, isPass && response);
                                   }});
  }

  // The listener gets true only if the exchange passed, the server reported no error, data came
  // back and its Updated is set. Everything else, including a missing address, gives false.
  void Change(std::string_view path, std::string json, engine::Listener<bool> isSuccess) {
    if (!Sendable()) return isSuccess(false);
    _serverRequests->PostRequest<BaseResponse<ChangeAccountResponse>>(
        Url(path), std::move(json), {this, [isSuccess](const Answer<ChangeAccountResponse>& response, bool isPass) {
                                       const ChangeAccountResponse* change = Succeeded(response, isPass);
                                       isSuccess(change && change->Updated);
                                     }});
  }

  engine::Asset<OrvelServerConfiguration> _configuration;
  engine::Ref<IOrvelServerRequests> _serverRequests;
  engine::Ref<IOrvelServerUserData> _serverUserData;
  // OrvelSecuredServerCall recognises the answer that sets its cookie by this text in the URL, so
  // the two must change together.
  std::string _userIdent = "user/ident";
  std::string _userUpdatePassword = "user/updatePassword";
  std::string _userChangeEmail = "account/changeEmail";
  std::string _accountLogin = "account/login";
  std::string _accountSignUp = "account/signup";
  std::string _accountSocial = "account/social";
  std::string _accountForget = "account/restore";
  std::string _accountLogout = "account/logout";
};
ENGINE_COMPONENT(OrvelServerAuthorization);

// A bare account client for trying the store out: it completes its object with what it lacks, and shows the account.
class SignStatusDemo final : public engine::Component {
 public:
  static void Describe(engine::Type<SignStatusDemo>& type) {
    type.Field("_emailText", &SignStatusDemo::_emailText).Field("_userId", &SignStatusDemo::_userId);
  }

 private:
  void OnCreate() override {
    if (!engine::Find<IOrvelServerRequests>()) Owner().Add<OrvelServerRequestsCall>();
    if (!engine::Find<IOrvelServerUserData>()) Owner().Add<OrvelServerUserData>();
    // Added after the other two, because its OnCreate looks for both of them.
    if (!engine::Find<OrvelServerAuthorization>()) Owner().Add<OrvelServerAuthorization>();
  }
  void OnEnable() override {
    // The signal's arguments are ignored, as Refresh reads the prefs. The direct call below shows
    // the stored account without waiting for a store state.
    Utils::Signals::Get<OnGetStoreStateSignal>().AddListener(this, [this](bool, const auto&) { Refresh(); });
    Refresh();
  }
  void OnDisable() override { Utils::Signals::Get<OnGetStoreStateSignal>().RemoveListenersOf(this); }

  void Refresh() {
    // Either text may be left unset. The ID shown is the account's, which a logout keeps, while
    // the e-mail is emptied.
    if (_emailText) _emailText->SetText("Email: " + OrvelServerPrefs::UserEmail());
    if (_userId) _userId->SetText("ID: " + OrvelServerPrefs::UserID());
  }

  engine::Ref<engine::Text> _emailText;
  engine::Ref<engine::Text> _userId;
};
ENGINE_COMPONENT(SignStatusDemo);

}  // namespace OrvelCore::Server
