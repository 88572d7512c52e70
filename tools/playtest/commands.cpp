/*
 * Turns one script line into a JSON answer: the first word picks a command from the tables, its
 * word count is checked, and the command reads the remaining words. A standard exception on the
 * way gives ok false with the line and the reason.
 */
#include "commands.h"

namespace playtest {
namespace {

const Command& FindCommand(std::string_view name) {
  for (const auto group :
       {FlowCommands(), InputCommands(), IslandCommands(), ThingCommands(), TouchCommands(), ReportCommands()}) {
    const auto found = std::ranges::find(group, name, &Command::name);
    if (found != group.end()) return *found;
  }
  Fail("there is no such command");
}

}  // namespace

Json Execute(Session& session, std::string_view line) {
  Json answer = {{"ok", true}};
  try {
    Words words = Words::Split(line);
    if (words.AtEnd()) return nullptr;
    const Command& command = FindCommand(words.Text());
    if (words.Left() < command.fewestWords || words.Left() > command.mostWords) {
      Fail("usage: {} {}", command.name, command.arguments);
    }
    if (command.name != "allow") session.StartApp();
    command.run({session, words, answer});
    // Checked after the run, so the command has already taken effect when this fails.
    if (!words.AtEnd()) Fail("'{}' is a word too many", words.Text());
  } catch (const std::exception& failure) {
    answer["ok"] = false;
    answer["error"] = fmt::format("{}: {}", line, failure.what());
  }
  return answer;
}

}  // namespace playtest
