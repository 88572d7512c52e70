/*
 * Ends operations and calls back those who wait for them. Ending one just sets flags in the state
 * that its handles share; the listeners wait in one list until DeliverCompletions runs.
 */
#include "engine/scene/operation.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

struct Completion {
  std::shared_ptr<Operation::State> state;
  std::int64_t attachedFrame = 0;
  Listener<> listener;  // empty once called
};

struct Completions {
  std::vector<Completion> waiting;
};

}  // namespace

void Operation::State::Succeed() {
  progress = 1;
  done = true;
}

void Operation::State::Fail(std::string reason) {
  error = std::move(reason);
  done = failed = true;
}

void Operation::OnComplete(Listener<> listener) const {
  if (IsValid()) Service<Completions>().waiting.push_back({_state, FrameCount(), std::move(listener)});
}

void Operation::Release() {
  const std::shared_ptr<State> state = std::exchange(_state, {});
  // Marked as released before `onRelease` runs, so a second release through any copy does nothing.
  if (!state || std::exchange(state->released, true)) return;
  if (const auto onRelease = std::exchange(state->onRelease, {})) onRelease();
}

void DeliverCompletions() {
  std::vector<Completion>& waiting = Service<Completions>().waiting;
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    Completion& each = waiting[i];
    // Skipping this frame's entries also holds back listeners attached by a callback during this
    // loop.
    if (!each.state->done || each.state->released || each.attachedFrame == FrameCount()) continue;
    // Moved out first: the callback may attach another listener, and the growing list would leave
    // `each` dangling.
    const Listener<> listener = std::exchange(each.listener, {});
    Guarded(listener.Owner().Get(), listener);
  }
  std::erase_if(waiting, [](const Completion& each) { return !each.listener || each.state->released; });
}

}  // namespace engine
