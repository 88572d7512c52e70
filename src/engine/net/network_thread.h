// Private to engine/net.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/transfer.h"

namespace engine {

// Runs transfers side by side, so that no frame waits for a socket, the disk or a checksum.
class NetworkThread final {
 public:
  NetworkThread();
  // Abandons the transfers that still run.
  ~NetworkThread();

  void Add(std::shared_ptr<Transfer> transfer);

 private:
  void Work(const std::stop_token& stop);
  void BeginNew();
  void Finish(CURL* handle, CURLcode result);

  CURLM* _multi;
  std::map<CURL*, std::shared_ptr<Transfer>> _running;
  std::mutex _mutex;  // guards _new
  std::vector<std::shared_ptr<Transfer>> _new;
  std::jthread _thread;
};

}  // namespace engine
