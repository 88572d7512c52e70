#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Between the UTF-8 of our texts and the UTF-16 units that the older formats count and write.
namespace legacy {

// Takes 1- to 4-byte sequences, and also the halves of a pair written as two 3-byte sequences. Anything malformed
// becomes U+FFFD.
std::u16string DecodeUtf8(std::span<const std::uint8_t> bytes);
inline std::u16string ToUtf16(std::string_view text) {
  return DecodeUtf8({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}
// Pairs become one 4-byte sequence; a half without its other half becomes U+FFFD.
std::string ToUtf8(std::u16string_view units);

std::size_t Utf16Length(std::string_view text);
bool IsAscii(std::string_view text);

}  // namespace legacy
