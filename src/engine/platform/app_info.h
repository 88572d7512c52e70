#pragma once

#include <string_view>

namespace engine {

inline constexpr std::string_view kAppName = "Kivo";
inline constexpr std::string_view kAppIdentifier = "com.orvel.kivo";
inline constexpr std::string_view kAppVersion = "1.0.0";

}  // namespace engine
