#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "engine/runtime.h"

namespace test {

// A real web server on a free port of this machine. Add its routes, then Start it. Handlers run on other threads.
class LoopbackServer final {
 public:
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
  ~LoopbackServer();

  httplib::Server* operator->() { return _server.get(); }
  void Start();
  std::string Url(const std::string& path, const std::string& scheme = "http") const;

 private:
  std::unique_ptr<httplib::Server> _server;
  int _port;
  std::thread _thread;
};

// Runs frames until the condition holds, at real speed while a request is in flight. False after 20 s of game time.
bool RunOnlineUntil(engine::Runtime& runtime, const std::function<bool()>& condition);

}  // namespace test
