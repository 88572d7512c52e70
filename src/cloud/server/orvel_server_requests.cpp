/*
 * Carries JSON requests over HTTP in two ways, one plain and one with a client certificate and a
 * cookie. In both, Post and Get build a request and start a Send routine, which waits for the
 * response, logs it and calls the completion once, with the body and true or with an empty text
 * and false. Bodies pass through MaskCredentials before they reach the log.
 */
#include "cloud/server/orvel_server_requests.h"

#include "cloud/answer_limit.h"
#include "cloud/json.h"

namespace OrvelCore::Server {
namespace {

using ::Server::Json;

constexpr std::string_view kMask = "*****";
// Members that hold a secret, in bodies and in answers, whatever their case.
constexpr std::array<std::string_view, 5> kSecrets{"password", "EncryptedPassword", "Hash", "raw", "OAuthData"};

bool IsSecret(std::string_view name) {
  // The whole name has to match, apart from case: "PASSWORD" is a secret, "passwordHint" is not.
  return std::ranges::any_of(kSecrets, [&](std::string_view secret) {
    return std::ranges::equal(name, secret, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
  });
}

void Mask(Json& json) {
  if (json.is_object()) {
    for (auto& [name, value] : json.items()) {
      // The value is replaced whole, even an object or an array, so nothing nested in it is left
      // to print. A null stays, which lets the log show that the member was not filled:
      // {"Hash":null,"user":{"password":"x"}} becomes {"Hash":null,"user":{"password":"*****"}}.
      if (IsSecret(name) && !value.is_null()) {
        value = kMask;
      } else {
        Mask(value);
      }
    }
  } else if (json.is_array()) {
    for (Json& element : json) Mask(element);
  }
}

void WarnOfMember(std::string_view record, std::string_view path, std::string_view member) {
  engine::LogWarning("Warning Object: {}\nPath: {}\nMember: {}", record, path, member);
}

}  // namespace

std::string MaskCredentials(std::string_view json) {
  Json parsed = Utils::ParseJson(json);
  // The parser gives null both for the text "null" and for text it cannot read, so the text itself
  // tells them apart. Unreadable text is reported by its size alone, since secrets in it could not
  // be found and masked.
  if (parsed.is_null()) return json == "null" ? "null" : fmt::format("({} bytes that are not JSON)", json.size());
  Mask(parsed);
  return Utils::JsonText(parsed);
}

// --- The engine's requests ---

void OrvelServerRequestsCall::Describe(engine::Type<OrvelServerRequestsCall>&) {}

::Server::MemberWarning OrvelServerRequestsCall::MemberWarnings() const { return WarnOfMember; }

void OrvelServerRequestsCall::Post(std::string url, std::string json, RawCompletion completeCallBack) {
  // The log line comes first because the URL and the body are moved into the request below.
  if (_configuration->EnableLog()) engine::LogInfo("Post Request to {}\nJson: {}", url, MaskCredentials(json));
  Start(Send({.url = std::move(url),
              .method = "POST",
              .headers = {{"Content-Type", "application/json"}},
              .body = std::move(json),
              .maxBodyBytes = Utils::kLongestAnswerBytes},
             std::move(completeCallBack)));
}

void OrvelServerRequestsCall::Get(std::string url, RawCompletion completeCallBack) {
  if (_configuration->EnableLog()) engine::LogInfo("Get Request to {}", url);
  Start(Send({.url = std::move(url), .maxBodyBytes = Utils::kLongestAnswerBytes}, std::move(completeCallBack)));
}

// The parameters are taken by value, as the routine goes on after Post or Get has returned and
// their arguments are gone.
engine::Routine OrvelServerRequestsCall::Send(engine::HttpRequest request, RawCompletion completeCallBack) {
  // Copied before the request is moved away, for the log lines after the wait.
  const std::string url = request.url;
  const engine::HttpCall call = engine::SendHttp(std::move(request));
  co_await call;
  const engine::HttpResponse& response = call.Response();
  if (response.status == 0) {  // nothing came back at all
    engine::LogError("Data from {} is Null", url);
    co_return completeCallBack("", false);
  }
  if (!response.IsOk()) {
    // Failures are logged whether or not EnableLog is set; the setting governs the lines about
    // normal traffic.
    engine::LogError("Error While Sending to {}: \nError: {} \nText {}", url, response.errorText,
                     MaskCredentials(response.body));
    co_return completeCallBack("", false);
  }
  if (_configuration->EnableLog())
    engine::LogInfo("Received from {}\n{}: {}", url, "BaseResponse", MaskCredentials(response.body));
  completeCallBack(response.body, true);
}

ENGINE_COMPONENT(OrvelServerRequestsCall);

// --- With a certificate and a cookie ---

void OrvelSecuredServerCall::Describe(engine::Type<OrvelSecuredServerCall>& type) {
  type.Property("HasCookies", &OrvelSecuredServerCall::HasCookies);
}

void OrvelSecuredServerCall::OnCreate() {
  _configuration = OrvelServerConfiguration::Get();
  // Read once and kept, so a changed certificate setting takes effect with the next component,
  // while the trusted authority is looked up for each request.
  _clientCertificate = _configuration->CertificateBytes();
}

::Server::MemberWarning OrvelSecuredServerCall::MemberWarnings() const {
  // Members of the wrong kind are reported here only with logging on; OrvelServerRequestsCall
  // reports them regardless.
  return _configuration->EnableLog() ? ::Server::MemberWarning(WarnOfMember) : ::Server::MemberWarning();
}

engine::HttpRequest OrvelSecuredServerCall::CreateWebRequest(std::string url, std::string method) const {
  engine::HttpRequest request{.url = std::move(url),
                              .method = std::move(method),
                              .headers = {{"Content-Type", "application/json"}},
                              .maxBodyBytes = Utils::kLongestAnswerBytes,
                              .clientCertificate = _clientCertificate,
                              .trustedAuthority = _configuration->TrustedAuthority()};
  // The cookie is the one held when the request is built, so requests made before the first
  // ident's answer go without it.
  if (_isHaveCookies) request.headers.push_back({"Cookie", _cookies});
  return request;
}

void OrvelSecuredServerCall::Post(std::string url, std::string json, RawCompletion completeCallBack) {
  if (_configuration->EnableLog()) engine::LogInfo("Post Request to {}\nJson: {}", url, MaskCredentials(json));
  engine::HttpRequest request = CreateWebRequest(std::move(url), "POST");
  request.body = std::move(json);
  // Only posts may set the cookie, which suits the ident, itself a post.
  Start(Send(std::move(request), true, std::move(completeCallBack)));
}

void OrvelSecuredServerCall::Get(std::string url, RawCompletion completeCallBack) {
  if (_configuration->EnableLog()) engine::LogInfo("Get Request to {}", url);
  Start(Send(CreateWebRequest(std::move(url), "GET"), false, std::move(completeCallBack)));
}

// Only the device's ident sets the cookie, which every later request then carries back unchanged.
void OrvelSecuredServerCall::SaveCookies(const std::string& url, const engine::HttpResponse& response) {
  if (url.find("user/ident") == std::string::npos) return;
  // A later ident, such as the one after a logout, replaces the cookie of the earlier one.
  _cookies = response.Header("Set-Cookie");
  _isHaveCookies = true;
}

engine::Routine OrvelSecuredServerCall::Send(engine::HttpRequest request, bool takesCookies,
                                             RawCompletion completeCallBack) {
  const std::string url = request.url;
  const engine::HttpCall call = engine::SendHttp(std::move(request));
  co_await call;
  const engine::HttpResponse& response = call.Response();
  // Done before the status is judged, so an ident answered with a failing status sets the cookie
  // too, and before the completion runs, so requests started from it already carry the cookie.
  if (takesCookies && response.status != 0) SaveCookies(url, response);
  // A Status error still means that the server answered. Such an answer fails below without a log
  // line, unlike a request that got no proper answer.
  const bool answered = response.error == engine::HttpError::None || response.error == engine::HttpError::Status;
  // The range is narrower than the other sender's: 204 passes in both, while 304 passes there and
  // fails here.
  if (!answered || response.status < 200 || response.status > 226) {
    if (!answered) engine::LogError("Error While Sending to {}: \nError: {}", url, response.errorText);
    co_return completeCallBack("", false);
  }
  if (_configuration->EnableLog())
    engine::LogInfo("Received from {}\n{}: {}", response.url, "BaseResponse", MaskCredentials(response.body));
  completeCallBack(response.body, true);
}

ENGINE_COMPONENT(OrvelSecuredServerCall);

}  // namespace OrvelCore::Server
