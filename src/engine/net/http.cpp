/*
 * Starts requests and completes them on the main thread. SendHttp checks a request, hands its
 * transfer to the network thread and keeps both in a list with the call's state. UpdateHttp goes
 * through that list, brings progress up to date, moves each finished response into its call and
 * drops the entry. A refused request takes the same path without a transfer, so it too fails at
 * the next UpdateHttp and not inside SendHttp.
 */
#include "engine/net/http.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/net/network_thread.h"

namespace engine {
namespace {

struct Exchange {
  std::shared_ptr<HttpCall::State> call;
  std::shared_ptr<Transfer> transfer;  // none for a request that was refused
  std::int64_t expectedBytes = 0;
};

struct Http {
  std::vector<Exchange> exchanges;
};

std::optional<std::string> FindFault(const HttpRequest& request) {
  if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) return "Not a web address";
  // A line break inside a name or value would end the header early, and the rest would go out as a
  // line of its own.
  const auto breaksLine = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
  for (const auto& [name, value] : request.headers) {
    if (breaksLine(name) || breaksLine(value)) return "A header holds a line break";
  }
  return std::nullopt;
}

// True once the call has ended.
bool Advance(const Exchange& exchange) {
  HttpCall::State& call = *exchange.call;
  if (const auto& transfer = exchange.transfer) {
    if (exchange.expectedBytes > 0) {
      call.progress = static_cast<float>(transfer->BytesReceived()) / static_cast<float>(exchange.expectedBytes);
    }
    if (!transfer->IsDone()) return false;
    call.response = transfer->TakeResponse();
  }
  call.response.IsOk() ? call.Succeed() : call.Fail(call.response.errorText);
  return true;
}

}  // namespace

HttpCall SendHttp(HttpRequest request) {
  Exchange& exchange = Service<Http>().exchanges.emplace_back();
  exchange.call = std::make_shared<HttpCall::State>();
  if (const auto fault = FindFault(request)) {
    exchange.call->response = {.error = HttpError::BadRequest, .errorText = *fault, .url = request.url};
  } else {
    // Read before the request is moved into the transfer. It stays 0 without a download, and
    // Advance then reports no progress.
    exchange.expectedBytes = request.download ? request.download->size : 0;
    exchange.transfer = std::make_shared<Transfer>(std::move(request));
    Service<NetworkThread>().Add(exchange.transfer);
  }
  return HttpCall(exchange.call);
}

void KeepPaceWithHttp() {
  const auto isInFlight = [](const Exchange& each) { return each.transfer != nullptr; };
  if (std::ranges::any_of(Service<Http>().exchanges, isInFlight)) {
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
  }
}

void UpdateHttp() { std::erase_if(Service<Http>().exchanges, Advance); }

}  // namespace engine
