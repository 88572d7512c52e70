/*
 * Stateless helpers that convert times, join texts, format colours and day counts, and ask the
 * device about itself.
 */
#include "framework/extensions.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/text/localization.h"

namespace OrvelCore::Utils::Extensions {

std::int64_t UnixTime(std::chrono::system_clock::time_point date) {
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

std::chrono::sys_seconds ToDateTime(std::int64_t seconds) {
  return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::string GetSingleStringFromList(const std::vector<std::string>& texts, std::string_view separator,
                                    const std::function<bool(const std::string&)>& checker) {
  std::vector<std::string> kept = texts;
  // erase_if removes what matches, hence the inverted checker; an empty std::function keeps every
  // text.
  if (checker) std::erase_if(kept, std::not_fn(checker));
  return fmt::to_string(fmt::join(kept, separator));
}

}  // namespace OrvelCore::Utils::Extensions

namespace Misc {

std::string ColorToHex(engine::Color32 color) { return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b); }

engine::Color HexToColor(std::string_view hex) {
  return engine::Color::FromHex(fmt::format("#{:?<6.6}", hex)).value_or(engine::Color::Black());
}

bool InternetAvailable() { return engine::CurrentDevice().IsNetworkReachable(); }

int GetSDKInt() { return engine::CurrentDevice().Facts().apiLevel; }

std::string GetOperationSystemInfo() {
  const std::string system = engine::CurrentDevice().Facts().operatingSystem;
  const std::size_t slash = system.find('/');
  // "Android OS 13 / API-33" has its slash at 14, so the first 13 characters remain, without the
  // space. A slash at 0 or 1 leaves the text whole.
  return slash == system.npos || slash < 2 ? system : system.substr(0, slash - 1);
}

std::string GetDaysString(int days, int size) {
  // 3 takes days_234; 0, 5 and 21 all take days_4.
  const char* term = days == 1 ? "days_1" : days >= 2 && days <= 4 ? "days_234" : "days_4";
  const std::string number = size > 0 ? fmt::format("<size={}>{}</size>", size, days) : std::to_string(days);
  return engine::FillIn(engine::Translate(term), number);
}

}  // namespace Misc
