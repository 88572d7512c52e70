/*
 * Talks to the older account service: registers the device, signs users in and out, changes their
 * account data and fetches the server's time. Each operation goes through SendDataRequest, whose
 * routine waits for an address, a connection and, where asked, a user key, then posts the calls as
 * one encoded batch and hands the decoded answer to a listener. An answer that brings an account
 * has to pass Identity::Of before AuthorizationData is changed. Initialize runs first and obtains
 * a key if none is stored, which is what the waiting requests depend on.
 */
#include "legacy/auth/authorization.h"

#include <regex>

#include "engine/content/store.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "framework/connection.h"
#include "framework/startup/locale_manager.h"
#include "legacy/bor.h"
#include "legacy/hashtable_extensions.h"
#include "services/device/device_properties.h"

namespace OrvelCore::Auth {

namespace {

using legacy::List;
using legacy::Map;
using legacy::Value;
namespace Table = OrvelCore::Utils::Extensions::HashtableExtensions;

// An answer that is a map and holds no "error".
const Map* Success(const Value& response) {
  // The map returned lies inside `response`, so it may be used only while that value lives.
  const Map* map = response.As<Map>();
  return map && !map->Contains("error") ? map : nullptr;
}

std::string Trimmed(std::string text) {
  // Takes an unsigned char because std::isspace is undefined for a negative value, which a plain
  // char beyond ASCII can be.
  const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
  // base() turns the reverse position into the one just after the last character that is no space,
  // so only the tail is erased.
  text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
  return text;
}

}  // namespace

// Configuration

void AuthorizationConfiguration::Describe(engine::Type<AuthorizationConfiguration>& type) {
  // These strings are the names by which the fields are known to the engine, so their spelling,
  // "Adress" included, has to match the authored data.
  type.Field("_useLocalServer", &AuthorizationConfiguration::_useLocalServer)
      .Field("_storeName", &AuthorizationConfiguration::_storeName)
      .Field("_mobileAccessKey", &AuthorizationConfiguration::_mobileAccessKey)
      .Field("_serverAdress", &AuthorizationConfiguration::_serverAdress)
      .Field("_localServerAdress", &AuthorizationConfiguration::_localServerAdress);
}
ENGINE_RESOURCE(AuthorizationConfiguration);

engine::Asset<AuthorizationConfiguration> AuthorizationConfiguration::Get() {
  // Authored data may give it; otherwise the device's settings do.
  constexpr std::string_view kName = "AuthorizationConfiguration";
  // The store is asked first, so that the asset is loaded only where it exists. If it is absent or
  // fails to load, the empty configuration made below sends every getter to the settings.
  if (engine::Service<engine::ContentStore>().Find(kName)) {
    if (auto asset = engine::LoadAsset<AuthorizationConfiguration>(kName)) return asset;
  }
  return engine::MakeAsset<AuthorizationConfiguration>();
}

// An empty field counts as not authored, here and in the getters below. The setting is read at
// each call, so a value that arrives later is still picked up.
std::string AuthorizationConfiguration::StoreName() const {
  return _storeName.empty() ? engine::Setting("legacyStoreName") : _storeName;
}

std::string AuthorizationConfiguration::MobileAccessKey() const {
  return _mobileAccessKey.empty() ? engine::Setting("legacyAccessKey") : _mobileAccessKey;
}

// The flag picks the local or the ordinary address, and the fallback stays with that choice. The
// result can be empty; Initialize and Send wait until it is not.
std::string AuthorizationConfiguration::ServerAdress() const {
  if (_useLocalServer)
    return _localServerAdress.empty() ? engine::Setting("legacyAccountLocalUrl") : _localServerAdress;
  return _serverAdress.empty() ? engine::Setting("legacyAccountUrl") : _serverAdress;
}

// Stored data

AuthorizationData::AuthorizationData() : _data(Prefs::Load("AuthorizationData")) {
  _userKey = engine::CurrentDevice().Secret(std::string(kUserKeySecret)).value_or("");
  if (_data.HasKey("user_key")) {  // from before the key moved out of the container
    std::string clear = _data.Get<std::string>("user_key", "");
    // A key already in the secret store wins over the old one. The old copy is deleted from the
    // container in either case.
    if (_userKey.empty() && !clear.empty()) SetUserKey(std::move(clear));
    _data.DeleteKey("user_key");
    _data.Save();
  }
}

void AuthorizationData::SetServerSyncTime(int time) { _data.SetAndSave("server_time", time); }

// Kept in memory and in the device's secret store, and not in the `_data` container that holds the
// other values.
void AuthorizationData::SetUserKey(std::string key) {
  _userKey = std::move(key);
  engine::CurrentDevice().StoreSecret(std::string(kUserKeySecret), _userKey);
}

void AuthorizationData::SetUserID(std::string id) { _data.SetAndSave("user_id", std::move(id)); }

// The client

struct Authorization::Identity {
  std::string userKey;
  // Not the bare id of the answer but the id joined to the start of the key, as put together in
  // Of.
  std::string userId;
  // Stays empty when the answer gives none or null; the stored partner id is then left as it is.
  std::optional<int> partnerId;
  std::optional<std::string> email;

  // None unless the answer succeeded and every field it gives has its kind: a key of two characters or more, a user
  // id that is a number or a text, a partner id that is a number, an e-mail that is a text.
  static std::optional<Identity> Of(const Value& response) {
    const Map* answer = Success(response);
    const Value* found = answer ? answer->Find("result") : nullptr;
    const Map* result = found ? found->As<Map>() : nullptr;
    if (!result) return std::nullopt;
    const std::string* key = result->Find("user_key") ? result->Find("user_key")->As<std::string>() : nullptr;
    const Value* id = result->Find("user_id");
    // The length check comes before the key is cut below, so that the user id gets two characters
    // of it.
    if (!key || key->size() < 2 || !id || !(id->Is<std::string>() || id->Is<std::int32_t>())) return std::nullopt;
    // A user id of 4711 with the key "abcdef" becomes "4711@ab".
    Identity identity{*key, legacy::ToText(*id) + "@" + key->substr(0, 2)};
    try {
      if (const Value* partner = result->Find("partner_id"); partner && !partner->IsNull()) {
        identity.partnerId = Table::GetInt(*result, "partner_id", 0);
      }
      identity.email = Table::Get<std::string>(*result, "email");
    } catch (const legacy::TypeError&) {
      // One field of the wrong kind rejects the whole identity, so callers never store half an
      // answer.
      return std::nullopt;
    }
    return identity;
  }
};

void Authorization::Describe(engine::Type<Authorization>& type) { type.StepOrder(100); }
ENGINE_COMPONENT(Authorization);

void Authorization::OnCreate() {
  _configuration = AuthorizationConfiguration::Get();
#ifdef __ANDROID__
  _platform = "android";
#else
  _platform = "ios";
#endif
  // The configuration and the data have to exist before Initialize starts, because it reads the
  // address and the user key from them.
  _data.emplace();
  Start(Initialize());
}

engine::Routine Authorization::Initialize() {
  // Without an address nothing could be sent, so nothing is asked until there is one.
  while (_configuration->ServerAdress().empty()) co_await engine::NextFrame();
  // Each round asks again and takes whatever answer has come after one second. The flag is shared
  // with the listener, which may be called after its round is over; such a late answer is dropped,
  // since the next round has a flag of its own.
  for (bool connected = false; !connected;) {
    auto answer = std::make_shared<bool>(false);
    Utils::InternetConnection::Connection()->CheckConnection(
        engine::Listener<bool>(this, [answer](bool online) { *answer = online; }));
    co_await engine::Seconds(1);
    connected = *answer;
  }
  // A device that has a key is not registered again. OnInitialize goes out once the time request
  // has ended, whether or not it succeeded.
  if (!_data->UserKey().empty()) {
    auto synced = std::make_shared<bool>(false);
    SyncServerTime(engine::Listener<bool>(this, [this, synced](bool) {
      *synced = true;
      OnInitialize.Dispatch();
    }));
    co_await engine::Until([synced] { return *synced; });
    co_return;
  }
  auto registered = std::make_shared<bool>(false);
  // Registers, waits a second, then waits for a time request to end, and repeats this until a
  // registration has succeeded. OnInitialize goes out in every round, so it can come before the
  // device is registered and more than once.
  while (!*registered) {
    RegisterDevice(engine::Listener<bool>(this, [this, registered](bool success) {
      // The flag is shared by all rounds, so when answers to two attempts arrive, only the first
      // success sends the signal.
      if (!success || *registered) return;
      *registered = true;
      // RegisterDevice has stored the new identity before it calls back, so UserID is already the
      // new one.
      Utils::Signals::Get<::OrvelCore::Authorization::RegisterDeviceSignal>().Dispatch(_data->UserID());
    }));
    co_await engine::Seconds(1);
    auto reported = std::make_shared<bool>(false);
    SyncServerTime(engine::Listener<bool>(this, [this, reported](bool) {
      *reported = true;
      OnInitialize.Dispatch();
    }));
    co_await engine::Until([reported] { return *reported; });
  }
}

void Authorization::SendDataRequest(std::vector<std::string> methods, std::vector<Params> params, bool withUserkey,
                                    engine::Listener<const Value&> onComplete,
                                    engine::Listener<const std::string&> onError) {
  // Each request runs in a routine of its own. Several can wait side by side, and their answers
  // need not come in the order of the calls.
  Start(Send(std::move(methods), std::move(params), withUserkey, std::move(onComplete), std::move(onError)));
}

// The arguments are taken by value because the routine goes on after the caller has returned, when
// references to the caller's data would no longer hold.
engine::Routine Authorization::Send(std::vector<std::string> methods, std::vector<Params> params, bool withUserkey,
                                    engine::Listener<const Value&> onComplete,
                                    engine::Listener<const std::string&> onError) {
  while (_configuration->ServerAdress().empty()) co_await engine::NextFrame();
  // The optional tells "no answer yet" from "offline". Unlike Initialize, this waits for the one
  // answer however long it takes, looking once a second.
  auto online = std::make_shared<std::optional<bool>>();
  Utils::InternetConnection::Connection()->CheckConnection(
      engine::Listener<bool>(this, [online](bool answer) { *online = answer; }));
  while (!online->has_value()) co_await engine::Seconds(1);
  if (!**online) {
    // The same text stands for being offline and for a call that failed, so a listener cannot tell
    // the two apart.
    onError("connection_error");
    co_return;
  }
  // The key normally comes from the registration that Initialize makes. RegisterDevice must
  // therefore send without one, or it would wait here for the key it is meant to fetch.
  if (withUserkey) {
    while (_data->UserKey().empty()) co_await engine::NextFrame();
  }

  List batch;
  for (std::size_t i = 0; i < methods.size(); ++i) {
    Map call;
    // `params` may be shorter than `methods`; the calls left over get an empty map, as in
    // SyncServerTime, which passes none at all.
    call.Set("params", i < params.size() ? params[i] : Map());
    call.Set("jsonrpc", "2.0");
    // The counter goes on from one request to the next, so ids differ within a batch and between
    // batches.
    call.Set("id", ++_requestSendId);
    call.Set("method", methods[i]);
    batch.push_back(std::move(call));
  }
  const std::vector<std::uint8_t> bytes = legacy::BOR::Encode(batch);
  // The suffix is put straight after the configured address: one that ends in "/api" is posted to
  // as "/api.bor".
  engine::HttpRequest request{.url = _configuration->ServerAdress() + ".bor",
                              .method = "POST",
                              .body = std::string(bytes.begin(), bytes.end())};
  // The locale manager may not have been created yet. The request is then sent with the default
  // language instead of waiting for it.
  const auto& locale = Kivo::Common::LocaleManager::instance;
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                     {"X-AccessKey", _configuration->MobileAccessKey()},
                     {"X-Accept-Language", locale ? locale->LanguageCode()
                                                  : std::string(Kivo::Common::LocaleManager::DEFAULT_LANGUAGE_CODE)}};
  // Read only now, after all the waits, so the header carries the key that is current when the
  // request leaves.
  if (withUserkey) request.headers.push_back({"X-UserKey", _data->UserKey()});

  const engine::HttpCall call = engine::SendHttp(std::move(request));
  co_await call;
  if (!call.Succeeded()) {
    onError("connection_error");
    co_return;
  }
  Value response;
  const std::string& body = call.Response().body;
  try {
    response = legacy::BOR::Decode({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
  } catch (const legacy::CodecError& error) {
    // An unreadable body is logged and does not go to onError. onComplete still gets a value, one
    // with nothing decoded in it, so each listener has to check what it is given.
    engine::LogWarning("The account service's answer cannot be read: {}", error.what());
  }
  onComplete(response);
}

void Authorization::RegisterDevice(ResultCallback callback) {
  const Params params = {
      {"store", _configuration->StoreName()}, {"platform", _platform}, {"deviceid", GetDeviceID()}, {"merge", true}};
  // The answer is stored only if the whole identity is usable; otherwise the old key and user id
  // stay and the callback hears false.
  SendDataRequest({"user/mobile_register"}, {params}, false,
                  engine::Listener<const Value&>(this,
                                                 [this, callback](const Value& response) {
                                                   const std::optional<Identity> identity = Identity::Of(response);
                                                   if (!identity) return callback(false);
                                                   _data->SetUserKey(identity->userKey);
                                                   _data->SetUserID(identity->userId);
                                                   // Back to 0 until a later SyncServerTime writes a
                                                   // new time.
                                                   _data->SetServerSyncTime(0);
                                                   if (identity->partnerId) _data->SetPartnerID(*identity->partnerId);
                                                   // An empty e-mail marks the user as signed out and a
                                                   // filled one as signed in. If the answer gives none,
                                                   // both stored values stay as they were.
                                                   if (identity->email) {
                                                     _data->SetUserEmail(*identity->email);
                                                     _data->SetIsSignedIn(!identity->email->empty());
                                                   }
                                                   // Saved before the callback, so whatever it starts
                                                   // finds the new identity in place.
                                                   _data->Save();
                                                   callback(true);
                                                 }),
                  engine::Listener<const std::string&>(this, [callback](const std::string&) { callback(false); }));
}

void Authorization::SyncServerTime(ResultCallback callback) {
  SendDataRequest({"misc/server_time"}, {}, false,
                  engine::Listener<const Value&>(this,
                                                 [this, callback](const Value& response) {
                                                   const Map* answer = Success(response);
                                                   if (!answer) return callback(false);
                                                   try {
                                                     // In this answer "result" is the time itself, not a
                                                     // map as in the answers that bring an identity. A
                                                     // value of the wrong kind throws, and the stored
                                                     // time is left alone.
                                                     _data->SetServerSyncTime(Table::GetInt(*answer, "result", 0));
                                                   } catch (const legacy::TypeError&) {
                                                     return callback(false);
                                                   }
                                                   callback(true);
                                                 }),
                  engine::Listener<const std::string&>(this, [callback](const std::string&) { callback(false); }));
}

namespace {

// The message of a failed account operation.
std::string FailureMessage(const Value& response, bool codeWhenNoData) {
  // Goes from the broadest failure to the narrowest: no map at all, an "error" that is no map, one
  // with a "data" map, and last one with only a code. An error that holds just the code 401 gives
  // "401" if codeWhenNoData is set and an empty message if not.
  const Map* answer = response.As<Map>();
  if (!answer) return "connection_error";
  const Value* error = answer->Find("error");
  const Map* details = error ? error->As<Map>() : nullptr;
  if (!details) return error ? "" : "connection_error";  // an answer that succeeded but held no usable identity
  const Value* data = details->Find("data");
  // The field texts come before the code, which is looked at only when there is no "data" map.
  if (data && data->Is<Map>()) return Authorization::ParseErrorHash(data->As<Map>());
  if (!codeWhenNoData) return "";
  const Value* code = details->Find("code");
  return code ? legacy::ToText(*code) : "";
}

}  // namespace

void Authorization::SignInLike(std::string method, Params params, std::optional<std::string> email, bool emailFirst,
                               bool codeWhenNoData, MessageCallback callback) {
  // Sent with the current user key, so a sign-in made before the device is registered waits in
  // Send until it is.
  SendDataRequest({std::move(method)}, {std::move(params)}, true,
                  engine::Listener<const Value&>(
                      this,
                      [this, email, emailFirst, codeWhenNoData, callback](const Value& response) {
                        const std::optional<Identity> identity = Identity::Of(response);
                        // Nothing has been stored at this point, so a refused sign-in leaves the
                        // earlier account in place.
                        if (!identity) return callback(FailureMessage(response, codeWhenNoData), false);
                        _data->SetUserKey(identity->userKey);
                        _data->SetUserID(identity->userId);
                        _data->SetIsSignedIn(true);
                        // The e-mail stored is the one the caller passed, not one from the answer;
                        // without it the stored address stays. emailFirst only decides whether it
                        // is written before or after the sync time and the partner id.
                        if (email && emailFirst) _data->SetUserEmail(*email);
                        _data->SetServerSyncTime(0);
                        if (identity->partnerId) _data->SetPartnerID(*identity->partnerId);
                        if (email && !emailFirst) _data->SetUserEmail(*email);
                        _data->Save();
                        // Success is reported after the time request has ended, and a failure of
                        // that request does not turn the sign-in into a failure.
                        SyncServerTime(engine::Listener<bool>(this, [callback](bool) { callback("", true); }));
                      }),
                  engine::Listener<const std::string&>(
                      this, [callback](const std::string&) { callback("error_request_time_out", false); }));
}

void Authorization::SignIn(std::string email, std::string password, MessageCallback callback) {
  // The e-mail is copied here, not moved, because SignInLike needs it again to store it after the
  // service has agreed.
  Params params = {{"email", email},        {"password", std::move(password)},
                   {"platform", _platform}, {"store", _configuration->StoreName()},
                   {"bonus", true},         {"deviceid", GetDeviceID()},
                   {"merge", true}};
  SignInLike("user/sign_in", std::move(params), std::move(email), true, true, std::move(callback));
}

void Authorization::SignUp(std::string email, std::string password, MessageCallback callback) {
  Params params = {{"email", email},        {"password", std::move(password)},
                   {"platform", _platform}, {"store", _configuration->StoreName()},
                   {"bonus", true},         {"deviceid", GetDeviceID()},
                   {"merge", true}};
  // Differs from SignIn in its two flags: the e-mail is written last, and an error without a
  // "data" map gives an empty message and not its code.
  SignInLike("user/register", std::move(params), std::move(email), false, false, std::move(callback));
}

void Authorization::SocialSignIn(std::string service, std::string socialID, std::string name, std::string email,
                                 MessageCallback callback) {
  Params params = {{"service", std::move(service)}, {"socialid", std::move(socialID)}, {"platform", _platform}};
  // An empty e-mail or name is left out of the request altogether, so the service does not receive
  // it as an empty text.
  if (!email.empty()) params.Set("email", std::move(email));
  if (!name.empty()) params.Set("name", std::move(name));
  params.Set("store", _configuration->StoreName());
  params.Set("deviceid", GetDeviceID());
  params.Set("merge", true);
  // No e-mail is passed on to be stored, even when the social service gave one; it is only sent.
  SignInLike("user/mobile_social_sign_in", std::move(params), std::nullopt, false, true, std::move(callback));
}

void Authorization::Simple(std::string method, Params params, std::optional<std::string> newEmail,
                           MessageCallback callback) {
  SendDataRequest({std::move(method)}, {std::move(params)}, true,
                  engine::Listener<const Value&>(this,
                                                 [this, newEmail, callback](const Value& response) {
                                                   // Only the absence of "error" counts here. These
                                                   // operations bring no new identity, so the contents
                                                   // of the answer are not read.
                                                   if (!Success(response))
                                                     return callback(FailureMessage(response, false), false);
                                                   // The local copy changes only after the service has
                                                   // accepted the new address, so a refusal leaves the
                                                   // old one stored.
                                                   if (newEmail) {
                                                     _data->SetUserEmail(*newEmail);
                                                     _data->Save();
                                                   }
                                                   callback("", true);
                                                 }),
                  engine::Listener<const std::string&>(
                      this, [callback](const std::string&) { callback("error_request_time_out", false); }));
}

void Authorization::ForgotPassword(std::string email, MessageCallback callback) {
  // Simple always sends the user key, so this too needs a registered device, though not a
  // signed-in user.
  Simple("user/forgot_password",
         {{"email", std::move(email)},
          {"store", _configuration->StoreName()},
          {"bonus", true},
          {"platform", _platform},
          {"deviceid", GetDeviceID()}},
         std::nullopt, std::move(callback));
}

void Authorization::ChangeEmail(std::string newEmail, std::string password, MessageCallback callback) {
  Simple("user/change_email", {{"new_email", newEmail}, {"platform", _platform}, {"password", std::move(password)}},
         std::move(newEmail), std::move(callback));
}

void Authorization::ChangePassword(std::string password, std::string newPassword, MessageCallback callback) {
  Simple("user/change_password",
         {{"password", std::move(password)}, {"platform", _platform}, {"new_password", std::move(newPassword)}},
         std::nullopt, std::move(callback));
}

void Authorization::Logout(ResultCallback callback) {
  // Cleared and saved before the request, so the user counts as signed out on this device even if
  // the service cannot be reached and the callback hears false.
  _data->SetIsSignedIn(false);
  _data->Save();
  SendDataRequest(
      {"user/sign_out"}, {}, true,
      engine::Listener<const Value&>(this,
                                     [this, callback](const Value&) {
                                       // Any answer to the sign-out, even one with an error, leads
                                       // to a new registration, which replaces the key and user id
                                       // of the account just left.
                                       RegisterDevice(engine::Listener<bool>(this, [this, callback](bool registered) {
                                         if (registered) _data->SetServerSyncTime(0);
                                         // The callback waits for the time request but reports the
                                         // registration's result, whatever became of the time.
                                         SyncServerTime(engine::Listener<bool>(
                                             this, [callback, registered](bool) { callback(registered); }));
                                       }));
                                     }),
      engine::Listener<const std::string&>(this, [callback](const std::string&) { callback(false); }));
}

std::string Authorization::GetDeviceID() { return Utils::DeviceData::DeviceProperties::DeviceId(); }

bool Authorization::IsValidEmail(const std::optional<std::string>& text) {
  static const std::regex pattern(
      R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)");
  return text && std::regex_match(*text, pattern);
}

std::string Authorization::EscapeURL(const std::string& text) {
  return text.empty() ? "" : engine::EscapeUrlData(text);
}

std::string Authorization::ParseErrorHash(const Map* map) {
  // Lets callers pass the result of As<Map>() without a check of their own.
  if (!map) return "";
  std::string text;
  // This list sets the order of the lines, whatever order the map has, and a field that is not in
  // it is passed over.
  for (const std::string_view field :
       {"email", "new_email", "password", "new_password", "locale", "login", "verification_key", "message"}) {
    const Value* value = map->Find(field);
    if (!value) continue;
    // Each field starts a line with its name: {"email": "is taken", "password": "is short"}
    // becomes "email is taken", a line break and "password is short". "message" is added without
    // its name.
    if (field != "message") text += fmt::format("\n{} ", field);
    if (const std::string* message = value->As<std::string>()) {
      text += *message;
    } else if (const List* list = value->As<List>(); list && list->size() > 1 && (*list)[0].Is<std::string>()) {
      // A list holds a format and its argument: ["at least %s characters", "6"] gives "at least 6
      // characters". Elements after the second are not used.
      std::string format = *(*list)[0].As<std::string>();
      const std::string argument = legacy::ToText((*list)[1]);
      // Moves on past the inserted text, so an argument that itself contains "%s" is not expanded
      // again and the loop comes to an end.
      for (std::size_t at = 0; (at = format.find("%s", at)) != std::string::npos; at += argument.size()) {
        format.replace(at, 2, argument);
      }
      text += format;
    }
  }
  // Takes off the line break that the first named field puts at the front.
  return Trimmed(std::move(text));
}

}  // namespace OrvelCore::Auth
