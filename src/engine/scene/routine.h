#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RunningRoutine;

// A coroutine that runs over several frames, begun with Component::Start. It can co_await any Wait, another Routine,
// a RoutineHandle and an Operation. Take its parameters by value, and never write one as a capturing lambda: both
// references and captures are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept {
        return frame.promise().caller ? frame.promise().caller : std::noop_coroutine();
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  // Awaiting a routine runs it as a part of the awaiting one.
  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const {
    _frame.promise().run = caller.promise().run;
    _frame.promise().caller = caller;
    return _frame;
  }
  void await_resume() const {
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

struct [[nodiscard]] Wait {
  enum class Kind { GameTime, RealTime, Condition, PhysicsStep, EndOfFrame };

  Kind kind = Kind::GameTime;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

// A timed wait lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {.kind = Wait::Kind::GameTime, .seconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.kind = Wait::Kind::RealTime, .seconds = seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait NextPhysicsStep() { return {.kind = Wait::Kind::PhysicsStep}; }
inline Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }
// Asks at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

// Names a started routine. Dropping the handle does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  void Stop();  // does nothing when it has ended

  Wait operator co_await() const {
    return Until([*this] { return !IsRunning(); });
  }

 private:
  friend class Scheduler;
  explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& run) : _run(run) {}

  std::weak_ptr<RunningRoutine> _run;
};

}  // namespace engine
