/*
 * Runs cooperative routines, moving each running one on at every update. CoroutineManager::Update
 * walks a copy of its list and Advance steps the innermost routine reached through Current; when
 * Step returns false at the top level, Stop takes the routine out. CoroutineQueue::Update and
 * AsyncQueue::Run are routines themselves and present their queued items through Current. Used
 * list nodes and finished queues go to pools for the next start.
 */
#include "legacy/kit/routines.h"

namespace Engine::Common {

namespace {

class AsyncActionRoutine final : public IRoutine {
 public:
  explicit AsyncActionRoutine(std::function<void()> action) : _action(std::move(action)) {}
  bool Step() override {
    // The exchange gives the old flag while setting it, so the first step pauses and the second
    // runs the action.
    if (!std::exchange(_started, true)) return true;
    if (_action) _action();
    return false;
  }

 private:
  std::function<void()> _action;
  bool _started = false;
};

class WaitForSecondsRoutine final : public IRoutine {
 public:
  explicit WaitForSecondsRoutine(double timeout) : _timeout(timeout) {}
  bool Step() override {
    const auto now = std::chrono::system_clock::now();
    // The clock starts at the first step, not at construction, so time spent queued before its
    // turn does not count.
    if (!_start) {
      _start = now;
      return true;
    }
    return std::chrono::duration<double>(now - *_start).count() < _timeout;
  }

 private:
  double _timeout;
  std::optional<std::chrono::system_clock::time_point> _start;
};

class WaitActionRoutine final : public IRoutine {
 public:
  WaitActionRoutine(double timeout, std::function<void()> action)
      : _wait(CoroutineManager::WaitForSeconds(timeout)), _action(std::move(action)) {}
  bool Step() override {
    if (!std::exchange(_waiting, true)) return true;  // pauses on the wait, which runs to its end first
    if (_action) _action();
    return false;
  }
  // The wait shows only after the first step. With a timeout of 0, update 1 sets the flag, update
  // 2 starts the wait's clock, and update 3 ends the wait and runs the action in the same pass.
  std::shared_ptr<IRoutine> Current() const override { return _waiting ? _wait : nullptr; }

 private:
  Routine _wait;
  std::function<void()> _action;
  bool _waiting = false;
};

}  // namespace

// The queue's own routine: each queued routine in turn, taking the next one only once the current has ended, so
// that a routine added while the last one runs still runs.
class CoroutineQueue::Update final : public IRoutine {
 public:
  explicit Update(std::shared_ptr<CoroutineQueue> queue) : _queue(std::move(queue)) {}
  bool Step() override {
    CoroutineQueue& queue = *_queue;
    // The routine that just ended is still at the front and goes now. On the first step there is
    // no current one, so nothing is popped.
    if (std::exchange(_current, nullptr) && !queue.mQueue.empty()) queue.mQueue.pop_front();
    if (!queue.mQueue.empty()) {
      _current = queue.mQueue.front();
      return true;
    }
    if (auto action = std::exchange(queue.mDoneAction, {})) action();
    queue.mDoneEvent.InvokeOnce(queue);
    // Comes last, because it clears the handlers and gives the queue to the pool.
    if (CoroutineManager* manager = queue.mManager) manager->OnQueueDone(queue);
    return false;
  }
  std::shared_ptr<IRoutine> Current() const override { return _current; }

 private:
  // Shared ownership keeps the queue alive until its routine ends, even if the caller drops it.
  std::shared_ptr<CoroutineQueue> _queue;
  Routine _current;
};

class AsyncQueue::Run final : public IRoutine {
 public:
  Run(AsyncQueue& queue, std::function<void()> onComplete) : _queue(queue), _onComplete(std::move(onComplete)) {}
  bool Step() override {
    if (_finishing) return false;
    if (_next < _queue.mQueue.size()) {  // the length is read anew each time
      // An index stays valid when Add makes the vector grow in the middle of a run.
      _current = _queue.mQueue[_next++];
      return true;
    }
    _current = nullptr;
    // The queue still counts as running here, so a Start from this callback returns false.
    if (_onComplete) _onComplete();
    _queue.mQueue.clear();
    _queue.mIsRun = false;
    _finishing = true;
    return true;  // one more pause with nothing
  }
  std::shared_ptr<IRoutine> Current() const override { return _current; }

 private:
  // Not owned: the queue has to outlive its run.
  AsyncQueue& _queue;
  std::function<void()> _onComplete;
  std::size_t _next = 0;
  Routine _current;
  bool _finishing = false;
};

// CoroutineManager

Routine CoroutineManager::AsyncAction(std::function<void()> action) {
  return std::make_shared<AsyncActionRoutine>(std::move(action));
}

Routine CoroutineManager::WaitForSeconds(double timeout) { return std::make_shared<WaitForSecondsRoutine>(timeout); }

Routine CoroutineManager::WaitAction(double timeout, std::function<void()> action) {
  return std::make_shared<WaitActionRoutine>(timeout, std::move(action));
}

void CoroutineManager::Start(Routine routine) {
  if (!routine) return;
  mRunning.insert(routine.get());
  if (mNodePool.empty()) {
    mCoroutines.push_back(std::move(routine));
  } else {
    // Refills a spare node and moves it over, which saves an allocation.
    mNodePool.back() = std::move(routine);
    mCoroutines.splice(mCoroutines.end(), mNodePool, std::prev(mNodePool.end()));
  }
}

Routine CoroutineManager::StartAction(std::function<void()> action) {
  Routine routine = AsyncAction(std::move(action));
  Start(routine);
  return routine;
}

Routine CoroutineManager::StartAction(double timeout, std::function<void()> action) {
  Routine routine = WaitAction(timeout, std::move(action));
  Start(routine);
  return routine;
}

bool CoroutineManager::Stop(const Routine& routine) {
  const auto found = std::ranges::find(mCoroutines, routine);
  if (!routine || found == mCoroutines.end()) return false;
  // An address left behind could match a later routine allocated at the same place.
  mRunning.erase(routine.get());
  *found = nullptr;
  mNodePool.splice(mNodePool.end(), mCoroutines, found);
  return true;
}

void CoroutineManager::StopAll() {
  mRunning.clear();
  // Releases the routines now, as the nodes themselves live on in the pool.
  for (Routine& routine : mCoroutines) routine = nullptr;
  mNodePool.splice(mNodePool.end(), mCoroutines);
}

std::shared_ptr<CoroutineQueue> CoroutineManager::StartQueue() {
  std::shared_ptr<CoroutineQueue> queue;
  if (mQueuePool.empty()) {
    queue = std::make_shared<CoroutineQueue>();
  } else {
    queue = std::move(mQueuePool.back());
    mQueuePool.pop_back();
  }
  // Must be set before the caller adds anything, since Add drops routines while there is no
  // manager. The first step comes with a later update, which leaves time to fill the queue.
  queue->SetManager(this);
  Start(std::make_shared<CoroutineQueue::Update>(queue));
  return queue;
}

void CoroutineManager::OnQueueDone(CoroutineQueue& queue) {
  // Its routine has finished and its handlers have run: it waits, empty, for the next StartQueue.
  queue.Dispose();
  queue.SetManager(nullptr);
  // Requires a queue owned by a shared pointer, as those from StartQueue are.
  mQueuePool.push_back(queue.shared_from_this());
}

bool CoroutineManager::Advance(IRoutine& routine) {
  // While the nested routine pauses, the outer one does not move. Once it ends, the outer one
  // steps in the same call and must change its Current or finish, or the ended routine would be
  // stepped again.
  if (const Routine nested = routine.Current(); nested && Advance(*nested)) return true;
  return routine.Step();
}

void CoroutineManager::Update(double delta) {
  mTimer += delta;
  // Those started during this update take their first step in the next one; those stopped are skipped.
  const std::vector<Routine> running(mCoroutines.begin(), mCoroutines.end());
  // The copy shares ownership, so a routine stopped by its own action lives on until the loop is
  // over.
  for (const Routine& routine : running) {
    if (!mRunning.contains(routine.get())) continue;
    if (!Advance(*routine)) Stop(routine);
  }
}

// CoroutineQueue

CoroutineQueue& CoroutineQueue::Add(Routine routine) {
  if (mManager && routine) mQueue.push_back(std::move(routine));
  return *this;
}

CoroutineQueue& CoroutineQueue::AddAction(std::function<void()> action) {
  return Add(CoroutineManager::AsyncAction(std::move(action)));
}

CoroutineQueue& CoroutineQueue::AddAction(double timeout, std::function<void()> action) {
  return Add(CoroutineManager::WaitAction(timeout, std::move(action)));
}

CoroutineQueue& CoroutineQueue::OnDone(std::function<void()> action) {
  mDoneAction = std::move(action);
  return *this;
}

void CoroutineQueue::Dispose() {
  mQueue.clear();
  mDoneAction = {};
  mDoneEvent.Clear();
}

// AsyncQueue

bool AsyncQueue::Start(std::function<void()> onComplete) {
  if (mIsRun || !mCorouteinManager) return false;
  mIsRun = true;
  mCorouteinManager->Start(std::make_shared<Run>(*this, std::move(onComplete)));
  return true;
}

}  // namespace Engine::Common
