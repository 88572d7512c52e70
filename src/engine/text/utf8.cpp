/*
 * Converts between UTF-8 and code points. Decoding takes one character at a time off the front and
 * goes on after malformed input, putting U+FFFD in its place. Encoding does not check its input.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The ones at the top of the lead count the whole sequence: 0xE2 has three, so two bytes follow.
  // A stray continuation byte has one and is refused below.
  const auto following = static_cast<size_t>(std::countl_one(lead) - 1);
  if (following < 1 || following > 3 || following > text.size()) return kReplacement;
  char32_t code = lead & (0x3Fu >> following);
  for (const char byte : text.substr(0, following)) {
    // Only the lead has been taken so far, so the bytes after it are read again as characters of
    // their own.
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | static_cast<char32_t>(byte & 0x3F);
  }
  text.remove_prefix(following);
  return code <= kLastCodePoint ? code : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  // Enough at once, since no character takes less than a byte.
  decoded.reserve(text.size());
  while (!text.empty()) decoded += TakeCharacter(text);
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (const char32_t code : text) {
    // For U+20AC this is 2: the lead becomes 0xE0 | 0x2, and then come 0x82 and 0xAC.
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    encoded += static_cast<char>(kLeadBits[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return encoded;
}

}  // namespace engine
