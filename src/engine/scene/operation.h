#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace engine {

// A handle to work that ends in a later frame. Copies name the same work. A routine can co_await it.
class Operation {
 public:
  // What the work and its handles share. Whoever does the work sets the progress and ends it.
  struct State {
    virtual ~State() = default;
    void Succeed();
    void Fail(std::string reason);

    float progress = 0;
    bool done = false;
    bool failed = false;
    bool released = false;
    std::string error;
    std::function<void()> onRelease;
  };

  Operation() = default;
  explicit Operation(std::shared_ptr<State> state) : _state(std::move(state)) {}

  bool IsValid() const { return _state && !_state->released; }
  bool IsDone() const { return !IsValid() || _state->done; }
  bool Succeeded() const { return IsValid() && _state->done && !_state->failed; }
  bool Failed() const { return IsValid() && _state->failed; }
  float Progress() const { return _state ? _state->progress : 0; }
  std::string Error() const { return _state ? _state->error : std::string(); }

  // Calls back once the work has ended, well or badly: in a later frame than this, in the order attached.
  // A released operation calls nobody.
  void OnComplete(Listener<> listener) const;
  template <class Owner, class Callable>
  void OnComplete(Owner* owner, Callable callable) const {
    OnComplete(Listener<>(owner, std::move(callable)));
  }

  // Gives up the work or what it made, and leaves every copy of the handle invalid.
  void Release();

  Wait operator co_await() const {
    return Until([*this] { return IsDone(); });
  }

 protected:
  std::shared_ptr<State> _state;
};

// An operation that yields a T, which is empty until it has succeeded.
template <class T>
class Pending : public Operation {
 public:
  struct State : Operation::State {
    T result{};
  };

  Pending() = default;
  explicit Pending(std::shared_ptr<State> state) : Operation(std::move(state)) {}

  T Result() const { return Succeeded() ? static_cast<const State&>(*_state).result : T{}; }
};

// The runtime's step that delivers completions.
void DeliverCompletions();

}  // namespace engine
