/*
 * Probes a configured address over HTTP and counts only a successful request with status 204 as a
 * connection. CheckConnection gathers listeners for one delayed probe and gives them its result,
 * good or bad; InvokeOnConnection gathers actions for a loop that probes until it succeeds. Each
 * path has its own event and routine handle, so a call made while its routine runs just joins the
 * event.
 */
#include "services/device/internet_checker.h"

#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"

namespace OrvelCore::Utils::InternetConnection {
namespace {

// In seconds.
constexpr float TimeOut = 1;
constexpr float DelayForWaiter = 3;
constexpr float DelayOnInvoke = 0.1f;

constexpr int kNoContent = 204;  // which a login portal that answers in the probe's place does not say

std::string ProbeUrl() { return engine::Setting("probeUrl"); }

engine::HttpRequest CreateWebRequest() { return {.url = ProbeUrl(), .timeout = TimeOut}; }

bool HasConnection(const engine::HttpCall& request) {
  return request.Succeeded() && request.Response().status == kNoContent;
}

// Initialised for its side effect while statics are set up; the lambda puts off Instance() until
// somebody calls it.
[[maybe_unused]] const bool kProvided =
    ProvideConnection([]() -> engine::Ref<IConnection> { return InternetChecker::Instance(); });

}  // namespace

void InternetChecker::CheckConnection(engine::Listener<bool> onConnectionAction) {
  _onCheckConnection.AddListener(std::move(onConnectionAction));
  if (!_checkConnection.IsRunning()) _checkConnection = Start(Check());
}

void InternetChecker::InvokeOnConnection(engine::Listener<> action) {
  _actionsForWaiter.AddListener(std::move(action));
  if (!_waitConnection.IsRunning()) _waitConnection = Start(WaitForConnection());
}

// Sends no probe, so it can be true where CheckConnection reports false, for instance behind a
// login portal.
bool InternetChecker::IsInternetAvailable() const {
  return !ProbeUrl().empty() && engine::CurrentDevice().IsNetworkReachable();
}

engine::Routine InternetChecker::Check() {
  co_await engine::Seconds(DelayOnInvoke);
  const engine::HttpCall request = engine::SendHttp(CreateWebRequest());
  co_await request;
  _checkConnection = {};  // so that a callback that asks again starts a new cycle
  // The event is emptied before the dispatch, so a listener that asks again lands in the fresh
  // event and waits for the next probe.
  std::exchange(_onCheckConnection, {}).Dispatch(HasConnection(request));
}

engine::Routine InternetChecker::WaitForConnection() {
  while (IsActiveAndEnabled()) {
    const engine::HttpCall request = engine::SendHttp(CreateWebRequest());
    co_await request;
    if (HasConnection(request)) {
      _waitConnection = {};
      std::exchange(_actionsForWaiter, {}).Dispatch();
      co_return;
    }
    // A failed probe takes up to the 1 second timeout, so attempts start at most about 4 seconds
    // apart.
    co_await engine::Seconds(DelayForWaiter);
  }
}

ENGINE_COMPONENT(InternetChecker);

}  // namespace OrvelCore::Utils::InternetConnection
