/*
 * Finds content by address and reads its bytes out of packs, which PhysFS mounts as folders named
 * after them. A catalogue lists the packs and the entries in them; Open checks and mounts the
 * shipped packs, and Refresh later swaps in those that changed. Read then serves the main thread
 * and ReadOnWorker the worker threads. The lock _changing is held alone while the catalogue or the
 * mounts change and shared while a worker reads, so a worker sees one consistent state.
 */
#include "engine/content/store.h"

#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include <physfs.h>

#include "engine/content/codecs.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/service.h"
#include "engine/net/sha256.h"

namespace engine {
namespace {

// A null member also gives the fallback, because Find treats it as absent.
template <class V>
V MemberOr(const Reader& table, std::string_view key, V fallback = {}) {
  const std::optional<Reader> member = table.Find(key);
  return member ? ReadValue<V>(*member) : fallback;
}

// Pack names and files become parts of paths in the cache.
const std::string& BareName(const std::string& name, const Reader& where) {
  // The leading dot is refused because ".." holds no slash and would still lead out of the folder.
  if (name.empty() || name.starts_with('.') || name.find_first_of("/\\") != std::string::npos) {
    where.Fail(fmt::format("\"{}\" is not a plain file name", name));
  }
  return name;
}

// A pack that does not say otherwise counts as shipped, and one without labels is one that Open
// cannot do without.
PackInfo ReadPack(const std::string& name, const Reader& pack) {
  return {.name = BareName(name, pack),
          .file = BareName(pack.Member("file").Text(), pack),
          .size = pack.Member("size").Integer(),
          .sha256 = pack.Member("sha256").Text(),
          .labels = MemberOr<std::vector<std::string>>(pack, "labels"),
          .shipped = MemberOr(pack, "shipped", true)};
}

ContentEntry ReadEntry(const std::string& address, const Reader& entry) {
  return {.address = address,
          .pack = entry.Member("pack").Text(),
          .path = entry.Member("path").Text(),
          .kind = entry.Member("kind").Text(),
          .source = MemberOr(entry, "source", address),
          .labels = MemberOr<std::vector<std::string>>(entry, "labels"),
          .buildIndex = MemberOr(entry, "buildIndex", -1)};
}

struct Catalogue {
  std::map<std::string, PackInfo, std::less<>> packs;
  std::map<std::string, ContentEntry, std::less<>> entries;
};

Catalogue ReadCatalogue(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "catalogue.json";
  try {
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets the stream's fail bit, so a missing file
    // and an empty one both end here.
    if (!(text << std::ifstream(file).rdbuf())) throw ContentError("cannot be read");
    const RawValue json = RawValue::Parse(text.str());
    // The readers point into json, so it has to live until both loops are done.
    const Reader root = json.Read();
    Catalogue catalogue;
    root.Member("packs").ForEachMember([&](auto& name, auto& pack) { catalogue.packs[name] = ReadPack(name, pack); });
    root.Member("entries").ForEachMember([&](auto& at, auto& entry) { catalogue.entries[at] = ReadEntry(at, entry); });
    return catalogue;
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// Empty for a pack that is whole: as long as the catalogue says, with the catalogue's checksum.
std::string FaultOf(const PackInfo& pack, const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return "is missing";
  // The size is compared first because it costs no reading, while the checksum needs the whole
  // file. The texts complete a sentence that Open begins with "the pack" and the file's path.
  if (size != static_cast<std::uintmax_t>(pack.size)) return fmt::format("has {} bytes of {}", size, pack.size);
  if (Sha256OfFile(file) != pack.sha256) return "is damaged: its checksum is not the catalogue's";
  return {};
}

}  // namespace

ContentStore::ContentStore() { PHYSFS_init(nullptr); }

ContentStore::~ContentStore() {
  // Closes the mounted archives before their copies are deleted, since some platforms refuse to
  // delete an open file.
  PHYSFS_deinit();
  std::error_code ignored;
  if (!_refreshed.empty()) std::filesystem::remove_all(_refreshed, ignored);
}

void ContentStore::Open(const std::filesystem::path& folder) {
  // Read before the lock is taken and before anything changes, so a bad catalogue throws with the
  // store as it was.
  Catalogue catalogue = ReadCatalogue(folder);
  const std::scoped_lock changing(_changing);
  _packs = std::move(catalogue.packs);
  _entries = std::move(catalogue.entries);
  // Pointers into the map stay valid as long as its elements are not erased or replaced.
  std::vector<PackInfo*> shipped;
  for (auto& [name, pack] : _packs) {
    if (pack.shipped) shipped.push_back(&pack);
  }
  // Reading every pack whole is the longest part of the start. A few threads share it, and leave the other cores to
  // what goes on meanwhile, such as opening the window.
  constexpr unsigned kCheckingThreads = 4;
  std::vector<std::string> faults(shipped.size());
  // Each call writes only its own element of faults, so the threads need no lock. Errors are
  // raised and packs mounted afterwards, in the order of the names.
  const auto check = [&](size_t i) { faults[i] = FaultOf(*shipped[i], folder / shipped[i]->file); };
  ForEachInParallel(shipped.size(), check, kCheckingThreads);
  for (size_t i = 0; i < shipped.size(); ++i) {
    PackInfo& pack = *shipped[i];
    const std::filesystem::path file = folder / pack.file;
    if (!faults[i].empty()) {
      // A faulty pack without labels stops the start. One with labels is only marked as not
      // shipped and stays unmounted, so reading its entries fails until it is mounted.
      if (pack.labels.empty()) throw ContentError(fmt::format("the pack {} {}", file.string(), faults[i]));
      LogError("The pack {} {}, and its islands are left out", file.string(), faults[i]);
      pack.shipped = false;
      continue;
    }
    MountLocked(pack, file);
  }
}

bool ContentStore::Refresh(const std::filesystem::path& folder) {
  Catalogue catalogue = ReadCatalogue(folder);
  const std::scoped_lock changing(_changing);
  // Documents that workers read before this carry the older number, and ParseDocument drops them
  // and parses afresh. It rises even if no pack turns out to have changed.
  ++_generation;
  if (_refreshed.empty()) {
    _refreshed = std::filesystem::temp_directory_path() / fmt::format("kivo-refreshed-{}", std::random_device()());
  }
  std::filesystem::create_directories(_refreshed);

  bool changed = false;
  for (const auto& [name, pack] : catalogue.packs) {
    const auto before = _packs.find(name);
    // A pack with the same checksum keeps its mount, and one new to the catalogue goes on to be
    // copied.
    if (!pack.shipped || (before != _packs.end() && before->second.sha256 == pack.sha256)) continue;
    // Part of the checksum is in the name, so a new version never overwrites the copy of an older
    // one that may still be open.
    const std::filesystem::path copy = _refreshed / fmt::format("{}-{}.zip", name, pack.sha256.substr(0, 12));
    std::error_code failed;
    std::filesystem::copy_file(folder / pack.file, copy, std::filesystem::copy_options::overwrite_existing, failed);
    // The old pack is unmounted only after the copy succeeds, so on failure it stays readable.
    if (failed) {
      LogWarning("Cannot take in the new {}: {}", pack.file, failed.message());
      continue;
    }
    UnmountLocked(pack);  // unless a stream still reads it: then the new one goes in front of it
    if (PHYSFS_mount(copy.c_str(), name.c_str(), 0)) {
      _mounted[name] = copy;
      changed = true;
    } else {
      LogError("Cannot open the pack {}: {}", copy.string(), PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    }
  }
  changed |= catalogue.entries.size() != _entries.size();
  // Replaced only now, because the loop compares with the old checksums. Pointers that Find gave
  // out earlier are invalid from here on.
  _packs = std::move(catalogue.packs);
  _entries = std::move(catalogue.entries);
  return changed;
}

// Takes no lock, so a worker must already hold it, as ReadOnWorker does. The pointer lasts until
// the next Open or Refresh.
const ContentEntry* ContentStore::Find(std::string_view address) const {
  const auto found = _entries.find(address);
  return found == _entries.end() ? nullptr : &found->second;
}

const ContentEntry& ContentStore::Require(std::string_view address, std::string_view kind) const {
  const ContentEntry* entry = Find(address);
  if (!entry) throw ContentError(fmt::format("there is no {} at \"{}\"", kind, address));
  if (entry->kind != kind) throw ContentError(fmt::format("\"{}\" is a {}, not a {}", address, entry->kind, kind));
  return *entry;
}

std::vector<const ContentEntry*> ContentStore::WithLabel(std::string_view label) const {
  std::vector<const ContentEntry*> found;
  for (const auto& [address, entry] : _entries) {
    if (std::ranges::find(entry.labels, label) != entry.labels.end()) found.push_back(&entry);
  }
  return found;
}

std::string ContentStore::Read(const ContentEntry& entry) const {
  if (!IsMounted(entry.pack)) throw ContentError(fmt::format("the pack \"{}\" is not on the device", entry.pack));
  const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(
      PHYSFS_openRead((entry.pack + "/" + entry.path).c_str()), &PHYSFS_close);

  constexpr PHYSFS_sint64 kLargestEntry = 256 << 20;  // a damaged pack may claim any size
  const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
  // With no file, an unknown length or one over 256 MiB the buffer stays empty, and the test below
  // throws: a claimed 300 MiB is not equal to the 0 bytes read. An entry of length 0 passes and
  // gives an empty string.
  std::string bytes(size >= 0 && size <= kLargestEntry ? size : 0, '\0');
  if (!file || PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != size) {
    throw ContentError(fmt::format("cannot read \"{}\" from the pack \"{}\"", entry.address, entry.pack));
  }
  return bytes;
}

std::optional<ContentStore::Bytes> ContentStore::ReadOnWorker(std::string_view address, std::string_view kind) const {
  // Held until the bytes are copied, so the pack cannot be unmounted midway and the generation
  // returned is the one the bytes belong to.
  const std::shared_lock reading(_changing);
  const ContentEntry* entry = Find(address);
  if (!entry || entry->kind != kind || !IsMounted(entry->pack)) return std::nullopt;
  try {
    return Bytes{Read(*entry), _generation};
  } catch (const ContentError&) {
    return std::nullopt;  // the main thread reads it again, and says what is wrong
  }
}

bool ContentStore::Mount(const PackInfo& pack, const std::filesystem::path& file) {
  const std::scoped_lock changing(_changing);
  return MountLocked(pack, file);
}

void ContentStore::Unmount(const PackInfo& pack) {
  const std::scoped_lock changing(_changing);
  UnmountLocked(pack);
}

// The caller holds _changing, which must not be locked twice by one thread; that is why Open calls
// this and not Mount. An earlier file of the pack goes first, so after a failure the pack is not
// mounted at all.
bool ContentStore::MountLocked(const PackInfo& pack, const std::filesystem::path& file) {
  UnmountLocked(pack);
  if (!PHYSFS_mount(file.c_str(), pack.name.c_str(), 1)) {
    LogError("Cannot open the pack {}: {}", file.string(), PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    return false;
  }
  _mounted[pack.name] = file;
  return true;
}

void ContentStore::UnmountLocked(const PackInfo& pack) {
  // PhysFS unmounts by the archive's path and not by its mount point, hence the record in
  // _mounted. A pack that is not there gives an empty node, and nothing happens.
  if (const auto mounted = _mounted.extract(pack.name)) PHYSFS_unmount(mounted.mapped().c_str());
}

std::string ReadContent(std::string_view address, std::string_view kind) {
  const ContentStore& store = Service<ContentStore>();
  return store.Read(store.Require(address, kind));
}

// Asks only the catalogue: true does not mean that the entry's pack is on the device.
bool HasContent(std::string_view address) { return Service<ContentStore>().Find(address) != nullptr; }

}  // namespace engine
