#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct RunningRoutine {
  Routine routine;
  Ref<Component> owner;
  std::uint32_t ownerEpoch = 0;
  bool stopped = false;

  std::coroutine_handle<> resumeAt;  // in the innermost awaited routine
  Wait wait;
  std::int64_t waitFrame = 0;
  double waitEnd = 0;
};

// Resumes routines and makes delayed calls. For the engine only: reach it as Service<Scheduler>().
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  static bool IsRunning(const RunningRoutine& run);

  void ResumeAfterPhysicsStep();
  void ResumeInFrame();
  void ResumeAtEndOfFrame();

  // An interval of 0 calls once.
  void Schedule(std::string_view name, float delay, float interval, Listener<> call);
  bool IsPending(EntityId owner, std::string_view name) const;
  void Cancel(EntityId owner, std::optional<std::string_view> name);
  void MakeDueCalls();

  // Frees what has ended. Only between steps, since a routine may have stopped itself and still be executing.
  void Sweep();

 private:
  struct DelayedCall {
    std::string name;
    double due = 0;
    float interval = 0;
    Listener<> call;  // empty once made or cancelled
  };

  template <class IsDue>
  void ResumeEach(IsDue isDue);
  static void Resume(RunningRoutine& run);

  std::vector<std::shared_ptr<RunningRoutine>> _routines;
  std::vector<DelayedCall> _calls;
};

}  // namespace engine
