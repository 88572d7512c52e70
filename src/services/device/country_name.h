#pragma once

#include <string_view>

// Countries by their ISO 3166-1 alpha-2 code and English short name. What is not known is the empty text.
namespace OrvelCore::Utils::DeviceData::CountryName {

std::string_view CodeToName(std::string_view code);
std::string_view NameToCode(std::string_view name);

// The name of the device's country, which only Android tells.
std::string_view GetCountry();

}  // namespace OrvelCore::Utils::DeviceData::CountryName
