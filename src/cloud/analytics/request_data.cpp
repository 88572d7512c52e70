#include "cloud/analytics/request_data.h"

#include "cloud/answer_limit.h"
#include "cloud/json.h"
#include "engine/net/http.h"
#include "engine/platform/settings.h"

namespace OrvelCore::Utils::OrvelServer {
namespace {

constexpr float kTimeOut = 360;  // seconds: a full batch on a slow network

Json CreateDeviceData(const BinMsg::Table& paramsHash) {
  return {{"params", ToJson(paramsHash)}, {"jsonrpc", "2.0"}, {"id", engine::UnixSeconds()}};
}

struct Outcome {
  std::string response;
  bool withError;
};

Outcome TryGetResponse(const engine::HttpResponse& answer) {
  const std::string response = answer.IsOk() ? answer.body : "";
  const bool withError = response.empty() || response.find("error") != std::string::npos;
  if (withError) engine::LogError("Error from {}:\n{}", answer.url, answer.IsOk() ? response : answer.errorText);
  return {response, withError};
}

}  // namespace

void RequestData::Describe(engine::Type<RequestData>& type) { type.Field("_enableLog", &RequestData::_enableLog); }

std::string RequestData::UrlServer() { return engine::Setting("analyticsUrl"); }

void RequestData::Request(std::string_view destination, const BinMsg::Table& param, Completion onComplete) {
  Start(Post(std::string(destination), JsonText(CreateDeviceData(param)), std::move(onComplete)));
}

engine::Routine RequestData::Post(std::string destination, std::string body, Completion onComplete) {
  if (_enableLog) engine::LogInfo("Send Data Request to {}:\n{}", destination, body);
  const engine::HttpCall request = engine::SendHttp({.url = UrlServer() + destination,
                                                     .method = "POST",
                                                     .headers = {{"Content-Type", "application/json; charset=utf8"}},
                                                     .body = std::move(body),
                                                     .timeout = kTimeOut,
                                                     .maxBodyBytes = kLongestAnswerBytes});
  co_await request;
  const auto [response, withError] = TryGetResponse(request.Response());
  if (_enableLog && !response.empty()) engine::LogInfo("Receive Data Request from {}:\n{}", destination, response);
  onComplete(response, withError);
}

ENGINE_COMPONENT(RequestData);

}  // namespace OrvelCore::Utils::OrvelServer
