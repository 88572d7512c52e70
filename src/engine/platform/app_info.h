/*
 * Compile-time facts about the app; the version macro must be defined wherever this is included.
 */
#pragma once

#include <string_view>

namespace engine {

inline constexpr std::string_view kAppName = "Kivo";
inline constexpr std::string_view kAppIdentifier = "com.orvel.kivo";
inline constexpr std::string_view kAppVersion = KIVO_VERSION;

}  // namespace engine
