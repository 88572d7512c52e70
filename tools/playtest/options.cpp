/*
 * Builds the options from the command line and from an optional first line in the script, and
 * turns them back into arguments for a restart. Apply lets later words override earlier ones, so
 * the order of its calls decides who wins.
 */
#include "options.h"

#include <fstream>

#include "words.h"

namespace playtest {
namespace {

// Takes its own copy of the words, so the same arguments can be applied twice.
void Apply(Options& options, Words words) {
  while (!words.AtEnd()) {
    const std::string word = words.Text();
    if (word == "--seed") {
      options.seed = words.Integer();
    } else if (word == "--size") {
      options.size = words.Text();
    } else if (word == "--data") {
      options.data = words.Text();
    } else if (word == "--remove-data") {
      options.removeData = true;
    } else if (word == "--language") {
      options.language = words.Text();
    } else if (word == "--scene") {
      options.scene = words.Text();
    } else if (word == "--date") {
      options.date = words.Integer();
    } else if (word == "--setting") {
      options.settings.push_back(words.Text());
      if (options.settings.back().find('=') == std::string::npos) Fail("--setting takes NAME=VALUE");
    } else if (word == "--no-draw") {
      // A second word without a dash is refused as well, since there is only one script.
      options.draw = false;
    } else if (word.starts_with("-") || !options.script.empty()) {
      Fail("unknown option '{}'", word);
    } else {
      options.script = word;
    }
  }
}

}  // namespace

Options ReadOptions(std::span<const std::string> arguments) {
  const Words given({arguments.begin(), arguments.end()});
  Options options;
  Apply(options, given);
  if (!std::filesystem::is_regular_file(options.script)) return options;

  constexpr std::string_view kMarker = "# options:";
  std::string firstLine;
  std::getline(std::ifstream(options.script), firstLine);
  if (!firstLine.starts_with(kMarker)) return options;
  // Starts afresh, because the script is already set and would make the second pass refuse its
  // name. The command line goes last and wins, but settings add up, with the script's own first.
  options = {};
  Apply(options, Words::Split(firstLine.substr(kMarker.size())));
  Apply(options, given);
  return options;
}

// Leaves the script out: the restarted process reads on from the same standard input, where this
// one stopped.
std::vector<std::string> ToArguments(const Options& options) {
  std::vector<std::string> arguments;
  const auto add = [&](const char* name, std::string value) {
    arguments.insert(arguments.end(), {name, std::move(value)});
  };
  add("--seed", std::to_string(options.seed));
  add("--size", options.size);
  add("--data", options.data);
  add("--language", options.language);
  add("--scene", options.scene);
  add("--date", std::to_string(options.date));
  for (const std::string& setting : options.settings) add("--setting", setting);
  if (options.removeData) arguments.emplace_back("--remove-data");
  if (!options.draw) arguments.emplace_back("--no-draw");
  return arguments;
}

}  // namespace playtest
