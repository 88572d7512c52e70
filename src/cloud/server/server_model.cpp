#include "cloud/server/server_model.h"

#include "cloud/json.h"
#include "engine/engine.h"

namespace Server {
namespace {

Json Value(const Text& text) { return text ? Json(*text) : Json(nullptr); }

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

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

// YYYY-MM-DD, then optionally a time.
bool IsIsoDate(const std::string& text) {
  if (text.size() < 10) return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return text[4] == '-' && text[7] == '-' && (text.size() == 10 || text[10] == 'T' || text[10] == ' ');
}

void LogServerError(std::string_view type, const Model::ServerErrorResponse& error) {
  engine::LogError("Error: type {}\nCode: {}\nDescription: {}\nStatus Code: {}", type, error.Code,
                   error.Description.value_or(""), error.StatusCode.value_or(""));
}

const Json* FindMember(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  for (const auto& [key, value] : object.items()) {
    if (SameLetters(key, name)) return &value;
  }
  return nullptr;
}

}  // namespace detail

Json ParseObject(std::string_view text) { return OrvelCore::Utils::ParseJson(text); }

}  // namespace Server
