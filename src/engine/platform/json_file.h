#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

template <typename Value>
using NamedValues = std::map<std::string, Value, std::less<>>;

// A file that holds one JSON object whose values are all texts, or all integers. A missing file reads as empty; so does
// a damaged one, after an error in the log that never quotes it, since it may hold keys.
template <typename Value>
NamedValues<Value> LoadNamedValues(const std::filesystem::path& path);

template <typename Value>
void SaveNamedValues(const std::filesystem::path& path, const NamedValues<Value>& values);

}  // namespace engine
