// The transport under the account flows and the store state: one JSON request, one JSON answer, each on its own.
#pragma once

#include "cloud/server/orvel_server_configuration.h"
#include "cloud/server/server_model.h"
#include "engine/engine.h"
#include "engine/net/http.h"

namespace OrvelCore::Server {

// Its callback runs once, on the main thread: with the decoded answer and true, or with nothing and false. An answer
// that is no JSON object still succeeds here, with nothing; the callers treat a missing envelope as a failure.
class IOrvelServerRequests {
 public:
  using RawCompletion = engine::Listener<const std::string& /*answer*/, bool /*isPass*/>;

  template <class T>
  using Completion = engine::Listener<const std::optional<T>&, bool>;

  template <class T>
  void PostRequest(std::string url, std::string json, Completion<T> completeCallBack) {
    Post(std::move(url), std::move(json), Decoding<T>(std::move(completeCallBack)));
  }
  template <class T>
  void GetRequest(std::string url, Completion<T> completeCallBack) {
    Get(std::move(url), Decoding<T>(std::move(completeCallBack)));
  }

  virtual void Post(std::string url, std::string json, RawCompletion completeCallBack) = 0;
  virtual void Get(std::string url, RawCompletion completeCallBack) = 0;

 protected:
  ~IOrvelServerRequests() = default;
  // "Warning Object: ...": for each member of the wrong kind, or none.
  virtual ::Server::MemberWarning MemberWarnings() const = 0;

 private:
  template <class T>
  RawCompletion Decoding(Completion<T> completeCallBack) {
    return [completeCallBack = std::move(completeCallBack), warn = MemberWarnings()](const std::string& text, bool ok) {
      completeCallBack(ok ? ::Server::Decode<T>(text, warn) : std::nullopt, ok);
    };
  }
};

// The engine's requests, with no certificate and no cookie. Any status below 400 succeeds.
class OrvelServerRequestsCall final : public engine::Component, public IOrvelServerRequests {
 public:
  static void Describe(engine::Type<OrvelServerRequestsCall>& type);

  void Post(std::string url, std::string json, RawCompletion completeCallBack) override;
  void Get(std::string url, RawCompletion completeCallBack) override;

 private:
  void OnCreate() override { _configuration = OrvelServerConfiguration::Get(); }
  ::Server::MemberWarning MemberWarnings() const override;
  engine::Routine Send(engine::HttpRequest request, RawCompletion completeCallBack);

  engine::Asset<OrvelServerConfiguration> _configuration;
};

// Presents the configuration's client certificate, verifies the server, and carries the cookie that the device's
// ident answer set. Statuses from 200 to 226 succeed. The cookie lives in memory only, for this run.
class OrvelSecuredServerCall final : public engine::Component, public IOrvelServerRequests {
 public:
  static void Describe(engine::Type<OrvelSecuredServerCall>& type);

  void Post(std::string url, std::string json, RawCompletion completeCallBack) override;
  void Get(std::string url, RawCompletion completeCallBack) override;

  bool HasCookies() const { return _isHaveCookies; }

 private:
  void OnCreate() override;
  ::Server::MemberWarning MemberWarnings() const override;
  engine::HttpRequest CreateWebRequest(std::string url, std::string method) const;
  void SaveCookies(const std::string& url, const engine::HttpResponse& response);
  engine::Routine Send(engine::HttpRequest request, bool takesCookies, RawCompletion completeCallBack);

  engine::Asset<OrvelServerConfiguration> _configuration;
  std::string _clientCertificate;
  std::string _cookies;
  bool _isHaveCookies = false;
};

// The log's copy of a body or an answer, with every password, hash and provider token masked.
std::string MaskCredentials(std::string_view json);

}  // namespace OrvelCore::Server
