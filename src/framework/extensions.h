#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"

// Small helpers of the shared library.
namespace OrvelCore::Utils::Extensions {

std::int64_t UnixTime(std::chrono::system_clock::time_point date);  // the fraction is dropped toward zero
std::chrono::sys_seconds ToDateTime(std::int64_t seconds);

// Joins the texts that pass `checker`, or all of them when there is none.
std::string GetSingleStringFromList(const std::vector<std::string>& texts, std::string_view separator,
                                    const std::function<bool(const std::string&)>& checker = {});

}  // namespace OrvelCore::Utils::Extensions

namespace Misc {

std::string ColorToHex(engine::Color32 color);   // "FF1000": no prefix and no alpha
engine::Color HexToColor(std::string_view hex);  // of the first six characters; black when they are not hex digits

bool InternetAvailable();              // a network is connected, which does not mean that anything answers
int GetSDKInt();                       // Android's API level; 0 elsewhere
std::string GetOperationSystemInfo();  // without the build's details

// "3 days" in the current language, with the number at that font size if it is above 0.
std::string GetDaysString(int days, int size);

}  // namespace Misc
