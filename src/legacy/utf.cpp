/*
 * Converts text both ways between UTF-8 bytes and UTF-16 units, and measures UTF-8 without
 * converting it. DecodeUtf8 validates a sequence before handing its code point to AppendCodePoint,
 * and ToUtf8 joins pairs before calling AppendUtf8. Bad input stops neither loop: it becomes
 * kReplacement and reading goes on. The two Append helpers check nothing, so a caller must pass at
 * most 0x10FFFF.
 */
#include "legacy/utf.h"

#include <algorithm>

namespace legacy {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

void AppendCodePoint(std::u16string& units, char32_t code) {
  if (code < 0x10000) {
    units.push_back(static_cast<char16_t>(code));
  } else {
    // The 20 bits left after the subtraction split in two: 0x1F600 leaves 0xF600, which gives
    // 0xD83D and 0xDE00.
    code -= 0x10000;
    units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
  }
}

void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (code >> 6)));
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (code >> 12)));
    text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (code >> 18)));
    text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

std::u16string DecodeUtf8(std::span<const std::uint8_t> bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = bytes[i];
    // Length 0 marks bytes that can't lead: continuations, 0xC0 and 0xC1 (overlong by nature), and
    // 0xF5 upwards, past 0x10FFFF.
    const int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || i + length > bytes.size() ||
        !std::all_of(bytes.begin() + i + 1, bytes.begin() + i + length, IsContinuation)) {
      units.push_back(kReplacement);
      // Skips one byte, not the claimed length, so good text after a broken lead survives: E2 82
      // 41 gives two replacements, then A.
      ++i;
      continue;
    }
    // The shift leaves the lead's payload bits, 0x0F for length 3: E2 82 AC builds 0x2, 0x82, then
    // 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (bytes[i + k] & 0x3F);
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF) {
      units.push_back(kReplacement);
      ++i;
      continue;
    }
    AppendCodePoint(units, code);  // a 3-byte half of a pair stays one unit, and meets its other half later
    i += length;
  }
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit < 0xE000) {
      AppendUtf8(text, kReplacement);
    } else {
      AppendUtf8(text, unit);
    }
  }
  return text;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    // Counts at the lead byte, with 2 for a 4-byte sequence since it becomes a pair. For
    // well-formed text this equals the size of ToUtf16's result.
    if (!IsContinuation(byte)) length += byte >= 0xF0 ? 2 : 1;
  }
  return length;
}

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<std::uint8_t>(c) < 0x80; });
}

}  // namespace legacy
