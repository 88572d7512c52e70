#pragma once

#include <string>
#include <string_view>

namespace OrvelCore::Utils::AppChecker::InstalledAppChecker {

struct App {
  std::string_view name;
  std::string_view packageId;
};

// Our other apps, which the analytics ask about.
inline constexpr App AppIdCheck[] = {
    {"kivo_cars", "com.orvel.kivo.cars"},
    {"kivo_boats", "com.orvel.kivo.boats"},
    {"kivo_planes", "com.orvel.kivo.planes"},
    {"kivo_paint", "com.orvel.kivo.paint"},
};

// Whether that Android app is there and can be launched.
bool CheckInstallApp(const std::string& idApp);

}  // namespace OrvelCore::Utils::AppChecker::InstalledAppChecker
