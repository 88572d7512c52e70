/*
 * Reads trailing numbers, folds the case of ASCII text, and walks a process-wide table of types
 * that must be filled through RegisterType before FillDerivedTypeList can find them.
 */
#include "legacy/kit/utils.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Engine::Common {

namespace {

// Built on first use, so registrations that run during the static initialisation of other files
// find it ready.
std::multimap<std::type_index, std::type_index>& DerivedTypes() {
  static std::multimap<std::type_index, std::type_index> types;  // base to derived, in the order filed
  return types;
}

// Bytes outside A to Z, those of UTF-8 sequences included, pass unchanged whatever the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool Utils::TryParseEnd(std::string_view text, int& value) {
  value = 0;
  // For "level12" this stops at 5 and 12 is parsed; a minus sign is not taken, so "a-5" gives 5.
  std::size_t start = text.size();
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  if (start == text.size()) return false;
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), parsed);
  if (error != std::errc()) return false;
  value = parsed;
  return true;
}

bool Utils::RegisterType(std::type_index derived, std::type_index base) {
  DerivedTypes().emplace(base, derived);
  return true;
}

void Utils::FillDerivedTypeList(std::type_index type, std::vector<std::type_index>& list, int depth, int maxDepth) {
  if (depth > maxDepth) return;
  const auto [first, last] = DerivedTypes().equal_range(type);
  for (auto it = first; it != last; ++it) {
    list.push_back(it->second);
    FillDerivedTypeList(it->second, list, depth + 1, maxDepth);
  }
}

std::string Utils::ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

bool Utils::EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace Engine::Common
