// Plays the app from a script. docs/playtest.md describes the commands.
#include <cstdio>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

#include "commands.h"
#include "engine/platform/disk.h"

namespace playtest {
namespace {

// Reads nothing beyond the line, since the rest of the script may be for the process after a restart.
std::optional<std::string> ReadLine() {
  std::string line;
  char letter = 0;
  while (read(STDIN_FILENO, &letter, 1) == 1) {
    if (letter == '\n') return line;
    line += letter;
  }
  return line.empty() ? std::nullopt : std::optional(line);
}

void UseAsInput(const std::filesystem::path& script) {
  const int file = open(script.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0 || std::filesystem::is_directory(script)) Fail("cannot read {}", script.string());
  dup2(file, STDIN_FILENO);
}

// A new process, because only that forgets everything a real restart forgets.
[[noreturn]] void Restart(const Options& options) {
  std::vector<std::string> arguments = ToArguments(options);
  std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::vector<char*> pointers = {program.data()};
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  execv(program.c_str(), pointers.data());
  Fail("cannot restart: {}", std::strerror(errno));
}

// True when every command succeeded and nothing unexpected was logged.
bool Play(Options options) {
  if (!options.script.empty()) UseAsInput(options.script);
  std::optional<engine::ScratchFolder> scratch;
  if (options.data.empty()) {
    options.data = scratch.emplace().Path();
    options.removeData = true;
  }

  bool passed = true;
  Session session(options);
  while (!session.wantsRestart) {
    const auto line = ReadLine();
    if (!line) break;
    const Json answer = Execute(session, *line);
    if (answer.is_null()) continue;
    passed &= answer["ok"].get<bool>();
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  options.date = engine::UnixSeconds() + 1;
  session.EndApp();

  if (const int errors = session.UnexpectedErrors(); errors > 0) {
    fmt::print(stderr, "playtest: the app logged {} error{} that the script did not allow\n", errors,
               errors == 1 ? "" : "s");
    passed = false;
  }
  if (passed && session.wantsRestart) Restart(options);
  if (options.removeData) std::filesystem::remove_all(options.data);
  return passed;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  try {
    return playtest::Play(playtest::ReadOptions(std::vector<std::string>(argv + 1, argv + argc))) ? 0 : 1;
  } catch (const playtest::Failure& failure) {
    fmt::print(stderr, "playtest: {}\n{}\n", failure.what(), playtest::kUsage);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
  }
  return 1;
}
