// The client of the older account service: JSON-RPC 2.0 batches in BOR, posted to the service's address + ".bor".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "framework/prefs/prefs.h"
#include "framework/signals/signals.h"
#include "legacy/value.h"

namespace OrvelCore::Authorization {

// The device has its anonymous identity; the argument is the stored user id.
struct RegisterDeviceSignal final : OrvelCore::Utils::ASignal<std::string> {};

}  // namespace OrvelCore::Authorization

namespace OrvelCore::Auth {

// Where the service is and what the app is issued. Empty fields fall back to the device's settings
// "legacyAccountUrl", "legacyAccountLocalUrl", "legacyAccessKey" and "legacyStoreName"; none has a built-in value.
class AuthorizationConfiguration final : public engine::Resource {
 public:
  static void Describe(engine::Type<AuthorizationConfiguration>& type);
  static engine::Asset<AuthorizationConfiguration> Get();  // by its name, "AuthorizationConfiguration"

  std::string StoreName() const;
  std::string MobileAccessKey() const;
  std::string ServerAdress() const;  // the local one when `_useLocalServer` is set

  bool _useLocalServer = false;
  std::string _storeName;
  std::string _mobileAccessKey;
  std::string _serverAdress;
  std::string _localServerAdress;
};

// The stored identity, in the container "AuthorizationData". The user key is a credential: it lives in the device's
// protected storage, never in the container, and is never logged.
class AuthorizationData {
 public:
  AuthorizationData();

  int ServerSyncTime() const { return _data.Get("server_time", 0); }
  const std::string& UserKey() const { return _userKey; }
  std::string UserID() const { return _data.Get<std::string>("user_id", ""); }
  int PartnerID() const { return _data.Get("partner_id", 0); }
  std::string UserEmail() const { return _data.Get<std::string>("user_email", ""); }
  bool IsSignedIn() const { return _data.Get("user_sign_in", false); }

  // These three save at once.
  void SetServerSyncTime(int time);
  void SetUserKey(std::string key);
  void SetUserID(std::string id);
  // These wait for the next Save.
  void SetPartnerID(int id) { _data.Set("partner_id", id); }
  void SetUserEmail(std::string email) { _data.Set("user_email", std::move(email)); }
  void SetIsSignedIn(bool signedIn) { _data.Set("user_sign_in", signedIn); }
  void Save() { _data.Save(); }

  static constexpr std::string_view kUserKeySecret = "legacy_user_key";

 private:
  Prefs::Data _data;
  std::string _userKey;
};

class Authorization final : public engine::Component {
 public:
  using MessageCallback = engine::Listener<const std::string& /*message*/, bool /*success*/>;
  using ResultCallback = engine::Listener<bool>;
  using Params = legacy::Map;

  static void Describe(engine::Type<Authorization>& type);

  // Raised each time the start-up reports, whatever it found.
  engine::Event<> OnInitialize;

  // Each reports exactly once.
  void SignIn(std::string email, std::string password, MessageCallback callback);
  void SignUp(std::string email, std::string password, MessageCallback callback);
  void ForgotPassword(std::string email, MessageCallback callback);
  void ChangeEmail(std::string newEmail, std::string password, MessageCallback callback);
  void ChangePassword(std::string password, std::string newPassword, MessageCallback callback);
  void SocialSignIn(std::string service, std::string socialID, std::string name, std::string email,
                    MessageCallback callback);
  void Logout(ResultCallback callback);
  void RegisterDevice(ResultCallback callback);
  void SyncServerTime(ResultCallback callback);

  // One batch of calls, one per method, each with its params (an empty map where there are none).
  void SendDataRequest(std::vector<std::string> methods, std::vector<Params> params, bool withUserkey,
                       engine::Listener<const legacy::Value&> onComplete, engine::Listener<const std::string&> onError);

  const AuthorizationData& Data() const { return *_data; }
  int LastRequestId() const { return _requestSendId; }

  static std::string GetDeviceID();
  static bool IsValidEmail(const std::optional<std::string>& text);
  static std::string EscapeURL(const std::string& text);
  // The field errors of an answer, one line each.
  static std::string ParseErrorHash(const legacy::Map* map);

 private:
  struct Identity;

  void OnCreate() override;
  engine::Routine Initialize();
  engine::Routine Send(std::vector<std::string> methods, std::vector<Params> params, bool withUserkey,
                       engine::Listener<const legacy::Value&> onComplete, engine::Listener<const std::string&> onError);

  void SignInLike(std::string method, Params params, std::optional<std::string> email, bool emailFirst,
                  bool codeWhenNoData, MessageCallback callback);
  void Simple(std::string method, Params params, std::optional<std::string> newEmail, MessageCallback callback);

  engine::Asset<AuthorizationConfiguration> _configuration;
  std::optional<AuthorizationData> _data;
  std::string _platform;
  int _requestSendId = 0;
};

}  // namespace OrvelCore::Auth
