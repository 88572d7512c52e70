#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PackInfo {
  std::string name;
  std::string file;  // a bare file name
  std::int64_t size = 0;
  std::string sha256;
  std::vector<std::string> labels;  // the islands it belongs to; none for a pack that the app cannot start without
  bool shipped = true;              // it lies beside the catalogue, and is whole
};

struct ContentEntry {
  std::string address;
  std::string pack;
  std::string path;  // inside the pack
  std::string kind;
  std::string source;  // the file it was baked from, for error messages
  std::vector<std::string> labels;
  int buildIndex = -1;
};

// The catalogue of everything that was baked, and the packs that are on the device. Reach it as
// Service<ContentStore>(). An address is only ever looked up in the catalogue, so none can name a file outside a pack.
class ContentStore {
 public:
  ContentStore();
  ~ContentStore();

  // Reads the folder's catalogue and mounts the packs that ship with it, each once its size and checksum are the
  // catalogue's. Throws ContentError if there is no usable catalogue, or if a pack without which the app cannot start
  // is missing or damaged; any other such pack is logged and left out, as if it had never shipped, so that its islands
  // can come again only as a download.
  void Open(const std::filesystem::path& folder);

  const std::map<std::string, PackInfo, std::less<>>& Packs() const { return _packs; }
  const std::map<std::string, ContentEntry, std::less<>>& Entries() const { return _entries; }
  const ContentEntry* Find(std::string_view address) const;
  const ContentEntry& Require(std::string_view address, std::string_view kind) const;  // throws ContentError
  std::vector<const ContentEntry*> WithLabel(std::string_view label) const;            // by address

  // The entry's bytes. Throws ContentError, also when its pack is not on the device.
  std::string Read(const ContentEntry& entry) const;

  // For a worker thread, beside the main thread's changes to the catalogue and the mounts: the bytes at the address,
  // when it names an entry of that kind whose pack is on the device, and the catalogue's generation that they are of.
  struct Bytes {
    std::string bytes;
    int generation = 0;
  };
  std::optional<Bytes> ReadOnWorker(std::string_view address, std::string_view kind) const;
  // Goes up with each new bake taken in, so that what was read from an older one can be told apart.
  int Generation() const { return _generation; }

  // Takes in a new bake of the same folder: reads its catalogue again and mounts anew each shipped pack whose
  // checksum has changed. Says whether any did. Throws ContentError, keeping what it had, if the catalogue is unusable.
  bool Refresh(const std::filesystem::path& folder);

  bool Mount(const PackInfo& pack, const std::filesystem::path& file);
  void Unmount(const PackInfo& pack);
  bool IsMounted(std::string_view pack) const { return _mounted.contains(pack); }

 private:
  bool MountLocked(const PackInfo& pack, const std::filesystem::path& file);
  void UnmountLocked(const PackInfo& pack);

  // Held by a worker while it reads, and by the main thread while it changes what a worker reads; the main thread's
  // own reads need none.
  mutable std::shared_mutex _changing;
  int _generation = 0;
  std::map<std::string, PackInfo, std::less<>> _packs;
  std::map<std::string, ContentEntry, std::less<>> _entries;
  std::map<std::string, std::string, std::less<>> _mounted;  // the file of each mounted pack
  std::filesystem::path _refreshed;  // copies of refreshed packs, since an open pack's own file cannot be mounted again
};

// The bytes at an address of that kind ("texture", "sound", "text"...). Throws ContentError.
std::string ReadContent(std::string_view address, std::string_view kind);
bool HasContent(std::string_view address);

}  // namespace engine
