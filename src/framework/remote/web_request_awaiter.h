#pragma once

#include "engine/net/http.h"

namespace OrvelCore::Utils::Extensions {

// Waits for a web request outside a routine; inside one, co_await the request itself. Copies are one awaiter.
class WebRequestAwaiter final {
 public:
  explicit WebRequestAwaiter(engine::HttpCall asyncOp) : _asyncOp(std::move(asyncOp)) {
    _asyncOp.OnComplete([continuation = _continuation] { (*continuation)(); });
  }

  bool IsCompleted() const { return _asyncOp.IsDone(); }
  // The last one given is the one that runs.
  void OnCompleted(engine::Listener<> continuation) { *_continuation = std::move(continuation); }

 private:
  engine::HttpCall _asyncOp;
  std::shared_ptr<engine::Listener<>> _continuation = std::make_shared<engine::Listener<>>();
};

inline WebRequestAwaiter GetAwaiter(engine::HttpCall asyncOp) { return WebRequestAwaiter(std::move(asyncOp)); }

}  // namespace OrvelCore::Utils::Extensions
