/*
 * Turns hexadecimal text into bytes and back, so that tests can state and compare encodings as
 * readable strings.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Bytes written as hexadecimal pairs, with spaces between them where that reads better.
inline std::vector<std::uint8_t> Hex(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  int high = -1;
  for (char c : text) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    // Whatever is no digit is skipped, even inside a pair: "1 d" gives 0x1d.
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit));
      high = -1;
    }
  }
  // A last digit without a partner is dropped: "abc" gives just 0xab.
  return bytes;
}

inline std::string ToHex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) text += "0123456789abcdef"[byte >> 4], text += "0123456789abcdef"[byte & 15];
  return text;
}
