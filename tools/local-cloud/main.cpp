// local-cloud [--port N] [--port-file FILE] [--state FILE] [--packs DIR] [--store-key KEY] [--store-version V]
//             [--groups A,B...] [--fault none|stall|drop|garbage|oversized] [--tls CERT KEY [CLIENT_AUTHORITY]]
// Serves until it is interrupted. With --state, devices and accounts outlast it in that file. With --port 0 (the
// default) it takes a free port, which it prints and writes to the port file.

#include <csignal>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "tools/local-cloud/local_cloud.h"

namespace {

volatile std::sig_atomic_t stop = 0;

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> items;
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    if (comma > from) items.push_back(list.substr(from, comma - from));
    from = comma + 1;
  }
  return items;
}

}  // namespace

int main(int argc, char** argv) {
  local_cloud::Options options;
  local_cloud::Fault fault = local_cloud::Fault::None;
  std::string portFile;
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    for (std::size_t i = 0; i < args.size(); ++i) {
      const auto next = [&] {
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " wants a value");
        return args[++i];
      };
      if (args[i] == "--port") {
        options.port = std::stoi(next());
      } else if (args[i] == "--port-file") {
        portFile = next();
      } else if (args[i] == "--state") {
        options.state = next();
      } else if (args[i] == "--packs") {
        options.packs = next();
      } else if (args[i] == "--store-key") {
        options.storeKey = next();
      } else if (args[i] == "--store-version") {
        options.storeVersion = next();
      } else if (args[i] == "--groups") {
        options.availableGroups = Split(next());
      } else if (args[i] == "--fault") {
        const std::string name = next();
        fault = local_cloud::FaultNamed(name).value_or(local_cloud::Fault::None);
        if (!local_cloud::FaultNamed(name)) throw std::invalid_argument("no fault is called " + name);
      } else if (args[i] == "--tls") {
        local_cloud::Tls tls{.certificate = next(), .key = next()};
        if (i + 1 < args.size() && !args[i + 1].starts_with("--")) tls.clientAuthority = next();
        options.tls = tls;
      } else {
        throw std::invalid_argument("unknown option " + args[i]);
      }
    }
    local_cloud::LocalCloud cloud(options);
    cloud.SetFault(fault);
    cloud.Start();
    if (!portFile.empty()) std::ofstream(portFile) << cloud.Port() << '\n';
    fmt::print("local-cloud listening on {}\n", cloud.Url());
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { stop = 1; });
    std::signal(SIGTERM, [](int) { stop = 1; });
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cloud.Stop();
  } catch (const std::exception& error) {
    fmt::print(stderr, "local-cloud: {}\n", error.what());
    return 1;
  }
}
