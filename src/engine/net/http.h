#pragma once

#include "engine/net/http_message.h"
#include "engine/scene/operation.h"

namespace engine {

// A request on its way. It succeeds when its response IsOk, and a download reports its progress.
//
//   const HttpCall call = SendHttp({.url = url, .timeout = 5});
//   co_await call;
//   if (call.Succeeded()) Show(call.Response().body);
class HttpCall final : public Operation {
 public:
  struct State : Operation::State {
    HttpResponse response;
  };

  explicit HttpCall(std::shared_ptr<State> state) : Operation(std::move(state)) {}

  // Filled in once it is done, also after a failure.
  const HttpResponse& Response() const { return static_cast<const State&>(*_state).response; }
};

// Requests run side by side, and complete on the main thread in a later frame. Certificates are always verified.
HttpCall SendHttp(HttpRequest request);

// For a simulated clock, after each frame: sleeps a frame's time if a request is in flight, so as not to outrun it.
void KeepPaceWithHttp();
// The runtime's step that completes the requests that have ended.
void UpdateHttp();

}  // namespace engine
