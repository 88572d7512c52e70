// JSON to and from the services. The library's header is slow to compile: include this in .cpp files only.
#pragma once

#include <nlohmann/json.hpp>

#include "framework/prefs/value.h"

namespace OrvelCore::Utils {

using Json = nlohmann::ordered_json;

// Null when the text is not JSON, or is nested deeper or holds more values than a frame can afford.
Json ParseJson(std::string_view text);
// Compact. Bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json);
// Tables, lists, arrays, texts, numbers and flags; any other kind is null.
Json ToJson(const BinMsg::Value& value);
Json ToJson(const BinMsg::Table& table);

}  // namespace OrvelCore::Utils
