#include "cloud/server/record_json.h"

#include "cloud/json.h"

namespace Server {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

namespace detail {

// YYYY-MM-DD, then optionally a time.
bool IsIsoDate(const std::string& text) {
  if (text.size() < 10) return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return text[4] == '-' && text[7] == '-' && (text.size() == 10 || text[10] == 'T' || text[10] == ' ');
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
