// Cooperative routines that run only when their owner calls Update once a frame.
#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <unordered_set>
#include <vector>

#include "legacy/kit/handlers.h"

namespace Engine::Common {

// Runs to its next pause with Step; false once it has finished. While its Current is another routine, that one runs
// to its end first.
class IRoutine {
 public:
  virtual ~IRoutine() = default;
  virtual bool Step() = 0;
  virtual std::shared_ptr<IRoutine> Current() const { return nullptr; }
};
using Routine = std::shared_ptr<IRoutine>;

class CoroutineQueue;

class CoroutineManager {
 public:
  void Start(Routine routine);
  Routine StartAction(std::function<void()> action);
  Routine StartAction(double timeout, std::function<void()> action);
  bool Stop(const Routine& routine);
  void StopAll();
  std::shared_ptr<CoroutineQueue> StartQueue();
  void Update(double delta);

  double Timer() const { return mTimer; }
  std::size_t RunningCount() const { return mCoroutines.size(); }

  // The action runs on the second update after the start.
  static Routine AsyncAction(std::function<void()> action);
  // Waits for wall-clock time, whatever the updates' deltas say.
  static Routine WaitForSeconds(double timeout);
  static Routine WaitAction(double timeout, std::function<void()> action);

 private:
  friend class CoroutineQueue;
  void OnQueueDone(CoroutineQueue& queue);
  // One step by the nesting rule; false once the routine has finished.
  static bool Advance(IRoutine& routine);

  std::list<Routine> mCoroutines;
  std::list<Routine> mNodePool;  // spare list nodes
  std::vector<std::shared_ptr<CoroutineQueue>> mQueuePool;
  std::unordered_set<const IRoutine*> mRunning;
  double mTimer = 0;
};

// Routines that run one after another on a manager, then the done action and handlers, once.
class CoroutineQueue : public std::enable_shared_from_this<CoroutineQueue> {
 public:
  CoroutineQueue& Add(Routine routine);
  CoroutineQueue& AddAction(std::function<void()> action);
  CoroutineQueue& AddAction(double timeout, std::function<void()> action);
  CoroutineQueue& OnDone(std::function<void()> action);
  Handlers<CoroutineQueue&>& DoneEvent() { return mDoneEvent; }

  CoroutineManager* Manager() const { return mManager; }
  void SetManager(CoroutineManager* manager) { mManager = manager; }
  void Expose() {}
  void Dispose();

 private:
  friend class CoroutineManager;
  class Update;

  std::list<Routine> mQueue;
  CoroutineManager* mManager = nullptr;
  std::function<void()> mDoneAction;
  Handlers<CoroutineQueue&> mDoneEvent;
};

// Routines run in turn by one routine, including those added while it runs.
class AsyncQueue {
 public:
  explicit AsyncQueue(CoroutineManager* manager) : mCorouteinManager(manager) {}

  void Add(Routine routine) { mQueue.push_back(std::move(routine)); }
  bool Start(std::function<void()> onComplete = {});
  bool IsRunning() const { return mIsRun; }

 private:
  class Run;

  bool mIsRun = false;
  std::vector<Routine> mQueue;
  CoroutineManager* mCorouteinManager;
};

}  // namespace Engine::Common
