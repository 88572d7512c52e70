#pragma once

#include <atomic>
#include <map>

#include <sys/resource.h>

#include "engine/platform/disk.h"
#include "tests/support/loopback_server.h"

namespace test {

// A zip of one file, not compressed.
std::string Zip(const std::string& name, const std::string& bytes);

// A catalogue whose packs "city" and "zoo" have to be downloaded and whose pack "base" ships, and a server for them.
// Each pack has its name as a label, and holds the text "<name>/text".
class PackServer final {
 public:
  static constexpr std::size_t kTextBytes = 400'000;
  static constexpr std::size_t kNever = SIZE_MAX;

  PackServer();

  // A run of the app on this catalogue, which downloads from this server. Every run has the same data folder.
  void StartApp(std::optional<engine::Runtime>& runtime) const;
  std::int64_t SizeOf(const std::string& pack) const { return std::ssize(_packs.at(pack)); }
  // Whole or partial, in the app's cache.
  std::vector<std::filesystem::path> CachedFiles() const;

  std::atomic<std::size_t> dropAt = kNever;  // the connection breaks at this byte of a pack
  std::atomic<std::size_t> holdAt = kNever;  // sending waits at this byte until this is changed
  std::atomic<bool> corrupts = false;
  std::atomic<int> requests = 0;
  std::atomic<std::size_t> bytesSent = 0;

 private:
  bool Send(const std::string& bytes, std::size_t offset, httplib::DataSink& sink);

  engine::ScratchFolder _content, _data;
  std::map<std::string, std::string> _packs;
  LoopbackServer _server;
};

// While it lives, the system refuses to let this process grow a file beyond that size, as a full disk would.
class FullDisk final {
 public:
  explicit FullDisk(rlim_t bytes);
  ~FullDisk();

 private:
  rlimit _before{};
};

}  // namespace test
