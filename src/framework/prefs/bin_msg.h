#pragma once

#include <string>
#include <string_view>

#include "framework/prefs/value.h"

// The binary form of every settings file: a six-byte header and one tagged value. Short texts and records that come
// again are written as references to their first use.
namespace BinMsg {

inline constexpr std::size_t AVG_SIZE = 6144;

std::string Encode(const Value& o, std::size_t estimateSize = AVG_SIZE);
std::string Encode(const Table& o, std::size_t estimateSize = AVG_SIZE);  // without copying it into a Value
Value Decode(std::string_view data);                                      // none for damaged input

}  // namespace BinMsg
