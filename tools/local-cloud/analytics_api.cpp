// The analytics service under /api/: JSON-RPC 2.0, the procedure chosen by the path.

#include <httplib.h>

#include "tools/local-cloud/state.h"

namespace local_cloud {

// Registers two handlers that outlive this call, so each holds its own copy of rpc, while state
// refers to the object that LocalCloud owns. Both answer a malformed envelope through rpc and take
// the state's lock only once the request has passed.
void LocalCloud::RouteAnalytics() {
  State& state = *_state;

  const auto rpc = [](const httplib::Request& request, httplib::Response& response) -> std::optional<Json> {
    // With exceptions off, broken JSON parses to a discarded value, which is no object, so it gets
    // the same answer as a wrong envelope.
    Json json = Json::parse(request.body, nullptr, false);
    if (!json.is_object() || json.value("jsonrpc", "") != "2.0" || !json.contains("params") ||
        !json["params"].is_object()) {
      response.set_content(R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Invalid Request"}})", kJson);
      return std::nullopt;
    }
    return json;
  };
  _server->Post("/api/events", [&state, rpc](const httplib::Request& request, httplib::Response& response) {
    const std::optional<Json> json = rpc(request, response);
    if (!json) return;
    const Json& events = (*json)["params"]["events"];
    if (!events.is_array() || events.size() > 101) {
      response.set_content(R"({"jsonrpc":"2.0","id":null,"error":{"code":-32602,"message":"Invalid params"}})", kJson);
      return;
    }
    const std::scoped_lock lock(state.mutex);
    // One lock covers the events and their count, so batches do not interleave: three events and
    // then two leave five in events and 3, 2 in batches. An empty array is accepted too and
    // records a 0.
    for (const Json& event : events) state.events.push_back(event);
    state.batches.push_back(int(events.size()));
    response.set_content(
        Json{{"jsonrpc", "2.0"}, {"id", (*json)["id"]}, {"result", {{"accepted", events.size()}}}}.dump(), kJson);
  });
  _server->Post(
      "/api/device_groups", [this, &state, rpc](const httplib::Request& request, httplib::Response& response) {
        const std::optional<Json> json = rpc(request, response);
        if (!json) return;
        const std::scoped_lock lock(state.mutex);
        response.set_content(
            Json{{"jsonrpc", "2.0"},
                 {"id", (*json)["id"]},
                 {"result", {{"device_groups", state.deviceGroups}, {"available_groups", _options.availableGroups}}}}
                .dump(),
            kJson);
      });
}

}  // namespace local_cloud
