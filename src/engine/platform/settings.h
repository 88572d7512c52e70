// Service addresses and keys, from settings.json in the data folder: one JSON object whose values are texts.
// docs/platform.md lists the names. A damaged file is reported and ignored.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Empty unless the file sets it.
std::string Setting(std::string_view name);
// For this run only; the file stays as it is.
void OverrideSetting(std::string_view name, std::string value);

}  // namespace engine
