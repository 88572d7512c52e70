// What travels between the app and the cloud store: the bodies that the app sends, and the records inside the
// envelope of every answer, which record_json.h reads and writes.
#pragma once

#include "cloud/server/record_json.h"

namespace Server {

namespace ModelRequest {

// The base of every body. Members come in the order of the record, and those that hold nothing are written as null.
struct BaseRequest {
  virtual ~BaseRequest() = default;
  std::string ToJson() const;

 protected:
  virtual Json Members() const = 0;
};

struct Ident final : BaseRequest {
  Ident(Text storeKey, Text locale, Text idfa, Text vendorId, Text androidId)
      : storeKey(std::move(storeKey)),
        locale(std::move(locale)),
        idfa(std::move(idfa)),
        vendorId(std::move(vendorId)),
        androidId(std::move(androidId)) {}
  Text storeKey, locale, idfa, vendorId, androidId;

 private:
  Json Members() const override;
};

struct OrvelLogin : BaseRequest {
  OrvelLogin(Text storeKey, Text email, Text password, Text idfa, Text vendorId, Text androidId)
      : storeKey(std::move(storeKey)),
        email(std::move(email)),
        password(std::move(password)),
        idfa(std::move(idfa)),
        vendorId(std::move(vendorId)),
        androidId(std::move(androidId)) {}
  Text storeKey, email, password, idfa, vendorId, androidId;

 private:
  Json Members() const override;
};

struct SignUp final : OrvelLogin {
  using OrvelLogin::OrvelLogin;
};

struct SocialSign final : BaseRequest {
  SocialSign(Text provider, Json raw, Text storeKey, Text idfa, Text vendorId, Text androidId)
      : provider(std::move(provider)),
        raw(std::move(raw)),
        storeKey(std::move(storeKey)),
        idfa(std::move(idfa)),
        vendorId(std::move(vendorId)),
        androidId(std::move(androidId)) {}
  Text provider;
  Json raw;  // the provider's own data, untouched
  Text storeKey, idfa, vendorId, androidId;

 private:
  Json Members() const override;
};

struct Forget : BaseRequest {
  Forget(Text storeKey, Text email) : storeKey(std::move(storeKey)), email(std::move(email)) {}
  Text storeKey, email;

 private:
  Json Members() const override;
};

struct Restore final : Forget {
  using Forget::Forget;
};

struct UpdateEmail final : BaseRequest {
  explicit UpdateEmail(Text email) : email(std::move(email)) {}
  Text email;

 private:
  Json Members() const override;
};

struct UpdatePassword final : BaseRequest {
  explicit UpdatePassword(Text password) : _password(std::move(password)) {}
  const Text& password() const { return _password; }

 private:
  Json Members() const override;
  Text _password;
};

struct OrvelAction final : BaseRequest {
  explicit OrvelAction(Text key) : key(std::move(key)) {}
  Text key;

 private:
  Json Members() const override;
};

}  // namespace ModelRequest

namespace Model {

struct ServerErrorResponse {
  int Code = 0;
  Text Description;
  Text StatusCode;
  SERVER_RECORD(ServerErrorResponse) { v("Code", Code), v("Description", Description), v("StatusCode", StatusCode); }
};

struct Account {
  Text OAuthId, OAuthProvider, OAuthData, Email;
  Json Verified;
  Text EncryptedPassword, LastLoginDate, Hash, HashExpiredAt;
  int ID = 0;
  Text CreatedAt, UpdatedAt;
  SERVER_RECORD(Account) {
    v("OAuthId", OAuthId), v("OAuthProvider", OAuthProvider), v("OAuthData", OAuthData), v("Email", Email);
    v("Verified", Verified), v("EncryptedPassword", EncryptedPassword), v("LastLoginDate", LastLoginDate);
    v("Hash", Hash), v("HashExpiredAt", HashExpiredAt), v("ID", ID), v("CreatedAt", CreatedAt);
    v("UpdatedAt", UpdatedAt);
  }
};

struct Device {
  int ID = 0;
  Text CreatedAt, UpdatedAt;
  Json Meta, LastUsedAt;
  Text Idfa;
  Json VendorId;
  SERVER_RECORD(Device) {
    v("ID", ID), v("CreatedAt", CreatedAt), v("UpdatedAt", UpdatedAt), v("Meta", Meta), v("LastUsedAt", LastUsedAt);
    v("Idfa", Idfa), v("VendorId", VendorId);
  }
};

struct Store {
  int ID = 0;
  Text CreatedAt, UpdatedAt, Name, Key;
  Json Meta;
  Text ApplePackageName, GooglePackageName;
  SERVER_RECORD(Store) {
    v("ID", ID), v("CreatedAt", CreatedAt), v("UpdatedAt", UpdatedAt), v("Name", Name), v("Key", Key);
    v("Meta", Meta), v("ApplePackageName", ApplePackageName), v("GooglePackageName", GooglePackageName);
  }
};

struct User {
  int ID = 0;
  Text CreatedAt, UpdatedAt;
  Json State, Meta, Account;  // Account stays the raw tree that the server sends
  std::optional<Model::Store> Store;
  std::optional<Model::Device> Device;
  SERVER_RECORD(User) {
    v("ID", ID), v("CreatedAt", CreatedAt), v("UpdatedAt", UpdatedAt), v("State", State), v("Meta", Meta);
    v("Account", Account), v("Store", Store), v("Device", Device);
  }
};

struct Social {
  int ID = 0;
  Text CreatedAt, UpdatedAt;
  Json State, Meta;
  std::optional<Model::Account> Account;
  SERVER_RECORD(Social) {
    v("ID", ID), v("CreatedAt", CreatedAt), v("UpdatedAt", UpdatedAt), v("State", State), v("Meta", Meta);
    v("Account", Account);
  }
};

struct AddressableModel {
  int ID = 0;
  Text CreatedAt, UpdatedAt, Meta, Size, Type, Name, Bucket, Key, ETag, Location, Locale, Platform;
  Json StorageProvider;
  SERVER_RECORD(AddressableModel) {
    v("ID", ID), v("CreatedAt", CreatedAt), v("UpdatedAt", UpdatedAt), v("Meta", Meta), v("Size", Size);
    v("Type", Type), v("Name", Name), v("Bucket", Bucket), v("Key", Key), v("ETag", ETag), v("Location", Location);
    v("Locale", Locale), v("Platform", Platform), v("StorageProvider", StorageProvider);
  }
};

struct StoreVersion {
  int ID = 0;
  Text CreatedAt, UpdatedAt, Version, Meta, IOS, Android;
  std::optional<AddressableModel> GoogleAddressable, AppleAddressable;
  SERVER_RECORD(StoreVersion) {
    v("ID", ID), v("CreatedAt", CreatedAt), v("UpdatedAt", UpdatedAt), v("Version", Version), v("Meta", Meta);
    v("IOS", IOS), v("Android", Android), v("GoogleAddressable", GoogleAddressable);
    v("AppleAddressable", AppleAddressable);
  }
};

struct LegacyAsset {
  int ID = 0;
  Date CreatedAt, UpdatedAt;
  Json Meta;
  Text Size, Type, Name, Bucket, Key, ETag, Location, Locale, Platform, StorageProvider;
  SERVER_RECORD(LegacyAsset) {
    v("ID", ID), v.Date("CreatedAt", CreatedAt), v.Date("UpdatedAt", UpdatedAt), v("Meta", Meta), v("Size", Size);
    v("Type", Type), v("Name", Name), v("Bucket", Bucket), v("Key", Key), v("ETag", ETag), v("Location", Location);
    v("Locale", Locale), v("Platform", Platform), v("StorageProvider", StorageProvider);
  }
};
using LegacyAssetCover = LegacyAsset;

struct Project {
  int ID = 0;
  Text CreatedAt, UpdatedAt, Meta, Name;
  bool Active = false, AvailableForDownloading = false, Legacy = false;
  Text LegacyId;
  std::optional<std::vector<LegacyAsset>> Assets;
  std::optional<std::vector<LegacyAssetCover>> Covers;
  SERVER_RECORD(Project) {
    v("ID", ID), v("CreatedAt", CreatedAt), v("UpdatedAt", UpdatedAt), v("Meta", Meta), v("Name", Name);
    v("Active", Active), v("AvailableForDownloading", AvailableForDownloading), v("Legacy", Legacy);
    v("LegacyId", LegacyId), v("Assets", Assets), v("Covers", Covers);
  }
};

struct StoreData {
  int ID = 0;
  Date CreatedAt, UpdatedAt;
  Text Name, Description, Key;
  Json Meta;
  Text ApplePackageName, GooglePackageName;
  std::optional<std::vector<Project>> Projects;
  std::optional<std::vector<StoreVersion>> StoreVersions;
  SERVER_RECORD(StoreData) {
    v("ID", ID), v.Date("CreatedAt", CreatedAt), v.Date("UpdatedAt", UpdatedAt), v("Name", Name);
    v("Description", Description), v("Key", Key), v("Meta", Meta), v("ApplePackageName", ApplePackageName);
    v("GooglePackageName", GooglePackageName), v("Projects", Projects), v("StoreVersions", StoreVersions);
  }
};

struct ForgetPassword {
  int Id = 0;
  Text Email, LastLoginDate, CreatedAt, UpdatedAt;
  SERVER_RECORD(ForgetPassword) {
    v("Id", Id), v("Email", Email), v("LastLoginDate", LastLoginDate), v("CreatedAt", CreatedAt);
    v("UpdatedAt", UpdatedAt);
  }
};

struct ActionState {
  int Id = 0;
  Date CreatedAt, UpdatedAt;
  Json LastActionAt;
  int CircleCount = 0;
  bool Completed = false;
  SERVER_RECORD(ActionState) {
    v("Id", Id), v.Date("CreatedAt", CreatedAt), v.Date("UpdatedAt", UpdatedAt), v("LastActionAt", LastActionAt);
    v("CircleCount", CircleCount), v("Completed", Completed);
  }
};

}  // namespace Model

namespace Response {

struct LogoutResponse {
  bool Logout = false;
  SERVER_RECORD(LogoutResponse) { v("Logout", Logout); }
};

struct ChangeAccountResponse {
  bool Updated = false;
  SERVER_RECORD(ChangeAccountResponse) { v("Updated", Updated); }
};

struct ActionResponse {
  int Id = 0;
  Date CreatedAt, UpdatedAt;
  Text Name, Key;
  bool Active = false;
  int Circle = 0;
  bool Multiple = false;
  Json TimeOut;
  bool Apple = false, Google = false;
  std::optional<Model::ActionState> ActionState;
  SERVER_RECORD(ActionResponse) {
    v("Id", Id), v.Date("CreatedAt", CreatedAt), v.Date("UpdatedAt", UpdatedAt), v("Name", Name), v("Key", Key);
    v("Active", Active), v("Circle", Circle), v("Multiple", Multiple), v("TimeOut", TimeOut), v("Apple", Apple);
    v("Google", Google), v("ActionState", ActionState);
  }
};

// The envelope of every answer: Data, or Error when the server refused.
template <class T>
struct BaseResponse {
  std::optional<T> Data;
  std::optional<Model::ServerErrorResponse> Error;

  static constexpr std::string_view kName = T::kName;
  template <class V>
  void Visit(V& v) {
    v("Data", Data), v("Error", Error);
  }

  // Logs the error, when there is one.
  bool HaveError() const;
};

}  // namespace Response

// The server's codes of refusal.
namespace CustomHttpStatusCode {
inline constexpr int AccountNotFound = 1201;
inline constexpr int IncorrectPassword = 1202;
inline constexpr int AccountAlreadyExist = 1203;
inline constexpr int DownloadUpdate = 1210;
}  // namespace CustomHttpStatusCode

namespace detail {
void LogServerError(std::string_view type, const Model::ServerErrorResponse& error);
}  // namespace detail

template <class T>
bool Response::BaseResponse<T>::HaveError() const {
  if (!Error) return false;
  detail::LogServerError(T::kName, *Error);
  return true;
}

}  // namespace Server
