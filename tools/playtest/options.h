#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace playtest {

inline constexpr const char* kUsage =
    "usage: playtest [--seed N] [--size 1280x720] [--data DIR] [--language en] [--scene ADDRESS] [--date "
    "UNIX_SECONDS]\n"
    "                [--setting NAME=VALUE]... [--no-draw] [SCRIPT]";

struct Options {
  std::uint64_t seed = 1;
  std::string size = "1280x720";
  std::filesystem::path data;  // empty for a new folder
  bool removeData = false;     // at the end, since an earlier process of this run made the folder
  std::string language = "en";
  std::string scene = "Splash";
  std::int64_t date = 1'748'779'200;  // the calendar starts at noon on 1 June 2025
  std::vector<std::string> settings;  // each NAME=VALUE
  bool draw = true;
  std::filesystem::path script;  // empty for standard input
};

// A script's first line may be "# options: ...", which the command line overrides. Throws Failure.
Options ReadOptions(std::span<const std::string> arguments);
// The arguments that give the same options, but for the script.
std::vector<std::string> ToArguments(const Options& options);

}  // namespace playtest
