/*
 * Prints each line first, then passes it to the registered hooks in order of construction; a hook
 * stays registered for its lifetime.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

constinit std::vector<const LogHook::Callback*> hooks;
constinit bool insideHook = false;

}  // namespace

void Log(LogLevel level, std::string_view message) {
  static constexpr const char* kNames[] = {"info", "warning", "error", "exception"};
  std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());

  if (std::exchange(insideHook, true)) return;
  // Indexing survives a hook that constructs another one, which can reallocate the list.
  for (std::size_t i = 0; i < hooks.size(); ++i) (*hooks[i])(level, message);
  insideHook = false;
}

LogHook::LogHook(Callback callback) : _callback(std::move(callback)) { hooks.push_back(&_callback); }

LogHook::~LogHook() { std::erase(hooks, &_callback); }

}  // namespace engine
