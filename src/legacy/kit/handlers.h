#pragma once

#include <utility>

#include "engine/core/event.h"

namespace Engine::Common {

// The kit's events: adding a handler first removes the same one, so none is registered twice.
template <class... Args>
class Handlers {
 public:
  void Add(engine::Listener<Args...> handler) { _event.AddListenerOnce(handler); }
  void Remove(const engine::Listener<Args...>& handler) { _event.RemoveListener(handler); }
  void Invoke(Args... args) const { _event.Dispatch(args...); }
  // Calls every handler and drops them all, as the kit's "before", "after" and "done" lists do.
  void InvokeOnce(Args... args) { std::exchange(_event, {}).Dispatch(args...); }
  void Clear() { _event = {}; }

 private:
  engine::Event<Args...> _event;
};

}  // namespace Engine::Common
