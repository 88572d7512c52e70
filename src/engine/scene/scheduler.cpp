/*
 * Keeps routines and delayed calls, and moves each on once its wait is over. A routine runs inside
 * Resume until it suspends; await_suspend then notes in its RunningRoutine where to go on and what
 * it waits for, which the three Resume passes test later. Stopping a routine or cancelling a call
 * only marks it, because either can happen while the lists are being walked. Sweep erases the
 * marked entries and has to run outside those walks.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

// Sums of frames fall a hair short of round numbers; without this, a wait of one second could last 61 frames.
constexpr double kTimeSlack = 1e-5;

// A moment of 1.0 has come at 0.999995, but not yet at 0.99998.
bool HasCome(double moment, double now) { return now + kTimeSlack >= moment; }

}  // namespace

void Wait::await_suspend(Routine::Frame frame) const {
  RunningRoutine& run = *frame.promise().run;
  run.resumeAt = frame;
  run.wait = *this;
  run.waitFrame = FrameCount();
  run.waitEnd = (kind == Kind::RealTime ? theClock.realTime : theClock.time) + seconds;
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && Scheduler::IsRunning(*run);
}

void RoutineHandle::Stop() {
  if (const auto run = _run.lock()) run->stopped = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto run = std::make_shared<RunningRoutine>(std::move(routine), owner, owner._routineEpoch);
  // The promise keeps a bare pointer to the run, so the run lives on the heap, where growth of
  // _routines can't move it.
  run->routine._frame.promise().run = run.get();
  run->resumeAt = run->routine._frame;
  _routines.push_back(run);
  // The first stretch runs before Start returns, so the handle may already belong to an ended
  // routine.
  Resume(*run);
  return RoutineHandle(run);
}

bool Scheduler::IsRunning(const RunningRoutine& run) {
  return !run.stopped && run.owner && run.owner->_routineEpoch == run.ownerEpoch;
}

void Scheduler::Resume(RunningRoutine& run) {
  // Read before resuming, since the routine may destroy its own owner.
  const Component* owner = run.owner.Get();
  run.resumeAt.resume();
  if (!run.routine._frame.done()) return;
  run.stopped = true;
  Guarded(owner, [&] { run.routine.await_resume(); });
}

template <class IsDue>
void Scheduler::ResumeEach(IsDue isDue) {
  // A resumed routine may start others and so reallocate the list: hence the index, and the count
  // taken beforehand, which leaves newcomers to a later pass.
  for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
    RunningRoutine& run = *_routines[i];
    if (!IsRunning(run)) continue;
    const Component* owner = run.owner.Get();
    try {
      // The condition itself may have stopped the routine, so it is checked again.
      if (isDue(run) && IsRunning(run)) Resume(run);
    } catch (...) {  // from a condition
      run.stopped = true;
      LogCurrentException(owner);
    }
  }
}

void Scheduler::ResumeAfterPhysicsStep() {
  ResumeEach([](const RunningRoutine& run) { return run.wait.kind == Wait::Kind::PhysicsStep; });
}

void Scheduler::ResumeInFrame() {
  ResumeEach([](const RunningRoutine& run) {
    // A wait never ends in the frame it began in: even one of 0 seconds lasts until the next.
    if (run.waitFrame == FrameCount()) return false;
    switch (run.wait.kind) {
      case Wait::Kind::GameTime: return HasCome(run.waitEnd, theClock.time);
      case Wait::Kind::RealTime: return HasCome(run.waitEnd, theClock.realTime);
      case Wait::Kind::Condition: return run.wait.condition();
      default: return false;
    }
  });
}

void Scheduler::ResumeAtEndOfFrame() {
  ResumeEach([](const RunningRoutine& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::Schedule(std::string_view name, float delay, float interval, Listener<> call) {
  _calls.push_back({std::string(name), theClock.time + delay, interval, std::move(call)});
}

bool Scheduler::IsPending(EntityId owner, std::string_view name) const {
  return std::ranges::any_of(
      _calls, [&](const DelayedCall& each) { return each.call && each.call.Owner() == owner && each.name == name; });
}

void Scheduler::Cancel(EntityId owner, std::optional<std::string_view> name) {
  for (DelayedCall& each : _calls) {
    if (each.call.Owner() == owner && (!name || each.name == *name)) each.call = {};
  }
}

void Scheduler::MakeDueCalls() {
  for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
    DelayedCall& delayed = _calls[i];
    if (!delayed.call || !HasCome(delayed.due, theClock.time)) continue;
    // Taken out before the call, which may schedule more and leave `delayed` dangling.
    const Listener<> call = delayed.interval > 0 ? delayed.call : std::exchange(delayed.call, {});
    // Counted from the due time, not from now, so lateness doesn't add up: due at 2.0 with
    // interval 0.5 and made at 2.01, it is next due at 2.5.
    delayed.due += delayed.interval;
    Guarded(call.Owner().Get(), call);
  }
}

void Scheduler::Sweep() {
  std::erase_if(_routines, [](const auto& run) { return !IsRunning(*run); });
  std::erase_if(_calls, [](const DelayedCall& each) { return !each.call; });
}

}  // namespace engine
