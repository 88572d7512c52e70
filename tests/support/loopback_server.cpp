/*
 * Serves real HTTP to tests from a thread of its own. The constructor already binds the port, so
 * Url holds before Start, and the destructor stops the server before it joins the thread.
 */
#include "tests/support/loopback_server.h"

#include <fmt/core.h>

#include "engine/net/http.h"

namespace test {

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server)
    : _server(std::move(server)), _port(_server->bind_to_any_port("127.0.0.1")) {
  _server->set_keep_alive_max_count(1);  // or stopping would wait for idle connections
}

LoopbackServer::~LoopbackServer() {
  _server->stop();
  // Not joinable when Start was never called.
  if (_thread.joinable()) _thread.join();
}

void LoopbackServer::Start() {
  // The wait below lets a request sent right after Start find the server listening.
  _thread = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();
}

std::string LoopbackServer::Url(const std::string& path, const std::string& scheme) const {
  return fmt::format("{}://127.0.0.1:{}{}", scheme, _port, path);
}

bool RunOnlineUntil(engine::Runtime& runtime, const std::function<bool()>& condition) {
  for (int frame = 0; frame < 20 * 60 && !condition(); ++frame) {
    runtime.RunFrame();
    engine::KeepPaceWithHttp();
  }
  return condition();
}

}  // namespace test
