#pragma once

#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "session.h"
#include "words.h"

namespace playtest {

using Json = nlohmann::ordered_json;

// What a command is given: the words after its name, and the answer to add its findings to. It fails by throwing.
struct Call {
  Session& session;
  Words& words;
  Json& answer;
};

inline constexpr std::size_t kAnyNumber = SIZE_MAX;

struct Command {
  std::string_view name;
  std::string_view arguments;  // shown when it is misused
  std::size_t fewestWords, mostWords;
  void (*run)(Call call);
};

std::span<const Command> FlowCommands();
std::span<const Command> InputCommands();
std::span<const Command> IslandCommands();
std::span<const Command> ThingCommands();
std::span<const Command> TouchCommands();
std::span<const Command> ReportCommands();

// Runs one line of a script and gives its answer, which is null for a line without a command.
Json Execute(Session& session, std::string_view line);

}  // namespace playtest
