#include "cloud/server/server_model.h"

#include "cloud/json.h"
#include "engine/engine.h"

namespace Server {
namespace {

Json Value(const Text& text) { return text ? Json(*text) : Json(nullptr); }

}  // namespace

namespace ModelRequest {

std::string BaseRequest::ToJson() const { return OrvelCore::Utils::JsonText(Members()); }

Json Ident::Members() const {
  return {{"storeKey", Value(storeKey)},
          {"locale", Value(locale)},
          {"idfa", Value(idfa)},
          {"vendorId", Value(vendorId)},
          {"androidId", Value(androidId)}};
}

Json OrvelLogin::Members() const {
  return {{"storeKey", Value(storeKey)}, {"email", Value(email)},       {"password", Value(password)},
          {"idfa", Value(idfa)},         {"vendorId", Value(vendorId)}, {"androidId", Value(androidId)}};
}

Json SocialSign::Members() const {
  return {{"provider", Value(provider)}, {"raw", raw},
          {"storeKey", Value(storeKey)}, {"idfa", Value(idfa)},
          {"vendorId", Value(vendorId)}, {"androidId", Value(androidId)}};
}

Json Forget::Members() const { return {{"storeKey", Value(storeKey)}, {"email", Value(email)}}; }
Json UpdateEmail::Members() const { return {{"email", Value(email)}}; }
Json UpdatePassword::Members() const { return {{"password", Value(_password)}}; }
Json OrvelAction::Members() const { return {{"key", Value(key)}}; }

}  // namespace ModelRequest

namespace detail {

void LogServerError(std::string_view type, const Model::ServerErrorResponse& error) {
  engine::LogError("Error: type {}\nCode: {}\nDescription: {}\nStatus Code: {}", type, error.Code,
                   error.Description.value_or(""), error.StatusCode.value_or(""));
}

}  // namespace detail

}  // namespace Server
