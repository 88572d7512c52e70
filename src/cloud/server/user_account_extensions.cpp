#include "cloud/server/user_account_extensions.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/text/pattern.h"
#include "engine/text/utf8.h"

namespace Kivo::Utils::Extensions::UserAccountExtensions {

namespace {

// Each piece is checked on its own, by patterns of a single repeat, so that the time grows with the length alone. One
// pattern over the whole address nests its repeats, and a long address that fails tries them in every way there is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

// Before the @: words of letters, digits, _ and -, joined by dots; a single word has two characters or is a letter.
bool IsValidLocalPart(std::string_view local) {
  static const engine::Pattern word(R"(^[\w-]+\z)"), letter(R"(^[a-zA-Z]\z)");
  const std::vector<std::string_view> words = Split(local, '.');
  if (words.size() == 1 && engine::DecodeUtf8(local).size() < 2) return letter.Matches(local);
  return std::ranges::all_of(words, [](std::string_view piece) { return !piece.empty() && word.Matches(piece); });
}

// Four numbers up to 255, each of one to three digits.
bool IsAddressOfNumbers(const std::vector<std::string_view>& parts) {
  static const engine::Pattern number(R"(^([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\z)");
  return parts.size() == 4 && std::ranges::all_of(parts, [](std::string_view part) { return number.Matches(part); });
}

// Names of two characters or more that begin with a letter, then a top level of two to four letters.
bool IsAddressOfNames(const std::vector<std::string_view>& parts) {
  static const engine::Pattern name(R"(^[a-zA-Z][\w-]+\z)"), top(R"(^[a-zA-Z]{2,4}\z)");
  return parts.size() >= 2 && top.Matches(parts.back()) &&
         std::ranges::all_of(parts | std::views::take(parts.size() - 1),
                             [](std::string_view part) { return name.Matches(part); });
}

}  // namespace

bool IsValidEmail(std::string_view email) {
  const std::size_t at = email.find('@');
  if (at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
  const std::vector<std::string_view> domain = Split(email.substr(at + 1), '.');
  return IsValidLocalPart(email.substr(0, at)) && (IsAddressOfNumbers(domain) || IsAddressOfNames(domain));
}

std::string CutEmail(std::string_view userEmail, int maxLength) {
  const std::u32string letters = engine::DecodeUtf8(userEmail);
  if (std::ssize(letters) <= maxLength) return std::string(userEmail);
  return engine::EncodeUtf8(std::u32string_view(letters).substr(0, std::max(maxLength, 0))) + "...";
}

}  // namespace Kivo::Utils::Extensions::UserAccountExtensions
