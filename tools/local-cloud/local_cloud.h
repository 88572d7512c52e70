// A small cloud on this machine, for development and tests: the connection probe, the store's API under /api/v1/,
// the analytics service under /api/, the downloadable packs under /packs/ and the two web pages.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace local_cloud {

// How every answer goes wrong, for tests of the client: it may never come, stop half-way, be no JSON or be huge.
enum class Fault { None, Stall, Drop, Garbage, Oversized };

struct Tls {
  std::filesystem::path certificate, key;  // PEM, of the server
  std::filesystem::path clientAuthority;   // PEM: clients must present a certificate that it signed
};

struct Options {
  int port = 0;                              // 0: any free one
  std::string storeKey;                      // empty accepts any
  std::string storeVersion = "1.0.0";        // the version whose packs the store state points at
  std::filesystem::path packs;               // the folder served under /packs/
  std::vector<std::string> availableGroups;  // of the A/B tests
  std::filesystem::path state;  // where devices and accounts outlast a restart; without it they live in memory
  std::optional<Tls> tls;
};

class LocalCloud final {
 public:
  explicit LocalCloud(Options options);
  ~LocalCloud();

  // Listens on 127.0.0.1 on a thread of its own.
  void Start();
  void Stop();
  int Port() const { return _port; }
  std::string Url() const;  // http(s)://127.0.0.1:PORT

  void SetFault(Fault fault) { _fault = fault; }
  // The analytics events that arrived, each as sent, in the order of arrival; and the batches' sizes.
  std::vector<nlohmann::json> Events() const;
  std::vector<int> BatchSizes() const;
  // The groups the service has put this device in.
  void SetDeviceGroups(std::vector<std::string> groups);
  int Requests(std::string_view path) const;

 private:
  struct State;

  void Route();           // the probe, the pages, the packs and the control of faults, then the two below
  void RouteStore();      // in store_api.cpp
  void RouteAnalytics();  // in analytics_api.cpp
  void Load();
  void Save() const;  // with the state's lock held

  Options _options;
  std::unique_ptr<httplib::Server> _server;
  std::unique_ptr<State> _state;
  std::atomic<Fault> _fault = Fault::None;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
  int _port = 0;
};

std::optional<Fault> FaultNamed(std::string_view name);

}  // namespace local_cloud
