#include "cloud/json.h"

namespace OrvelCore::Utils {
namespace {

constexpr int kDeepestNesting = 32;  // copying and writing a value recurse
constexpr int kMostValues = 5000;

bool IsAffordable(std::string_view text) {
  int depth = 0, values = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter == '"') inText = !inText;
    if (inText) {
      if (letter == '\\') ++i;
      continue;
    }
    const bool opens = letter == '{' || letter == '[';
    depth += opens - (letter == '}' || letter == ']');
    values += opens || letter == ',';
    if (depth > kDeepestNesting || values > kMostValues) return false;
  }
  return true;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (!IsAffordable(text)) return nullptr;
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) json = nullptr;
  return json;
}

std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ToJson(const BinMsg::Table& table) {
  Json object = Json::object();
  for (const auto& [key, value] : table) object[key.Or(std::string())] = ToJson(value);
  return object;
}

Json ToJson(const BinMsg::Value& value) {
  return std::visit(
      []<class T>(const T& held) -> Json {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<T, BinMsg::Table>) {
          return ToJson(held);
        } else if constexpr (requires { held.elements; }) {
          Json array = Json::array();
          for (const BinMsg::Value& element : held.elements) array.push_back(ToJson(element));
          return array;
        } else {
          return nullptr;
        }
      },
      value.AsVariant());
}

}  // namespace OrvelCore::Utils
