#pragma once

#include <utility>

namespace engine {

// Runs a closure when the scope ends, however it ends.
template <class Call>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Call call) : _call(std::move(call)) {}
  ~ScopeExit() {
    if (_armed) _call();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  void Cancel() { _armed = false; }

 private:
  Call _call;
  bool _armed = true;
};

}  // namespace engine
