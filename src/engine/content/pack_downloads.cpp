/*
 * Finds the packs that a key stands for, downloads those not on the device and mounts them.
 * DownloadContent starts or joins one fetch for each missing pack; after that nothing moves until
 * UpdateDownloads is called, again and again, to pass on progress, mount what has arrived and
 * settle the waiting downloads. The fetches and downloads under way are shared through the
 * Downloads service. MountDownloadedPacks takes up files that an earlier run left in the cache
 * folder.
 */
#include "engine/content/pack_downloads.h"

#include <map>
#include <set>

#include "engine/content/store.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/net/http.h"
#include "engine/net/sha256.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Fetch {
  HttpCall call;
  // Shared with the downloads that wait for it, so the result can still be read after the fetch
  // itself has been erased.
  std::shared_ptr<Operation::State> pack = std::make_shared<Operation::State>();
};

struct ContentDownload final : Operation::State {
  std::vector<Operation> packs;
};

struct Downloads {
  std::function<std::string(const std::string&)> rewrite = std::identity();
  // The key is the address of the store's own PackInfo, which therefore has to stay in place while
  // a fetch runs.
  std::map<const PackInfo*, Fetch> fetches;  // one for a pack, however many downloads wait for it
  std::vector<std::shared_ptr<ContentDownload>> running;
};

ContentStore& Store() { return Service<ContentStore>(); }

// A key may be a label of entries, the address of one entry or a label of packs. All three are
// joined, each pack is listed once, and an empty result means that the key is unknown.
std::vector<const PackInfo*> PacksOf(std::string_view key) {
  std::set<std::string_view> holders;
  for (const ContentEntry* entry : Store().WithLabel(key)) holders.insert(entry->pack);
  if (const ContentEntry* entry = Store().Find(key)) holders.insert(entry->pack);

  std::vector<const PackInfo*> packs;
  for (const auto& [name, pack] : Store().Packs()) {
    if (holders.contains(name) || std::ranges::count(pack.labels, key) > 0) packs.push_back(&pack);
  }
  return packs;
}

bool IsPresent(const PackInfo* pack) { return pack->shipped || Store().IsMounted(pack->name); }

// The store has checked the name; escaping keeps the checksum from naming another folder.
fs::path FolderOf(const PackInfo& pack) { return CacheFolder() / "packs" / pack.name; }
// The checksum is the file's name, so a new version of a pack never takes an old file for its own.
fs::path FileOf(const PackInfo& pack) { return FolderOf(pack) / (EscapeUrlData(pack.sha256) + ".zip"); }

void Discard(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) LogError("Cannot remove {}: {}", path.string(), error.message());
}

void Clear(const PackInfo& pack) {
  // A pack that is being fetched is left alone, since its file is still being written.
  if (pack.shipped || Service<Downloads>().fetches.contains(&pack)) return;
  // Unmounted before its file is deleted.
  if (Store().IsMounted(pack.name)) Store().Unmount(pack);
  Discard(FolderOf(pack));
}

Operation FetchPack(const PackInfo& pack) {
  auto& downloads = Service<Downloads>();
  // A second request for the same pack joins the running fetch instead of sending another.
  if (!downloads.fetches.contains(&pack)) {
    HttpRequest request{.url = downloads.rewrite("http/" + EscapeUrlData(pack.file)),
                        .download = DownloadTarget{FileOf(pack), pack.size, pack.sha256}};
    downloads.fetches.emplace(&pack, Fetch{SendHttp(std::move(request))});
  }
  return Operation(downloads.fetches.at(&pack).pack);
}

std::string_view Headline(const HttpResponse& response) {
  // A server that refuses us from the start is not a lost connection: trying again at once would never end.
  const bool wasCutOff = response.error == HttpError::Connection && response.status != 0;
  if (wasCutOff || response.error == HttpError::Timeout) return kReceiveFailure;
  return response.error == HttpError::Disk ? kWriteFailure : "The download failed";
}

// Each of these two is true once its work has ended.
bool AdvanceFetch(const std::pair<const PackInfo* const, Fetch>& entry) {
  const auto& [pack, fetch] = entry;
  fetch.pack->progress = fetch.call.Progress();
  if (!fetch.call.IsDone()) return false;

  if (fetch.call.Failed()) {
    fetch.pack->Fail(fmt::format("{} of pack {}: {}", Headline(fetch.call.Response()), pack->name, fetch.call.Error()));
  } else if (!Store().Mount(*pack, FileOf(*pack))) {
    // Removed so that the next attempt does not find the same unusable file.
    Discard(FolderOf(*pack));
    fetch.pack->Fail(fmt::format("Pack {} cannot be opened", pack->name));
  } else {
    fetch.pack->Succeed();
  }
  return true;
}

bool AdvanceDownload(const std::shared_ptr<ContentDownload>& download) {
  const std::vector<Operation>& packs = download->packs;
  download->progress = 0;
  // Each pack weighs the same whatever its size: one at 1.0 and one at 0.5 give 0.75. Packs that
  // were already present are not in the list.
  for (const Operation& pack : packs) download->progress += pack.Progress() / static_cast<float>(packs.size());
  // This also holds for an empty list, so a download with nothing to fetch succeeds at the next
  // update.
  if (!std::ranges::all_of(packs, &Operation::IsDone)) return false;

  // A failure is reported only after the other packs have ended too, and the first one in the list
  // gives the message.
  const auto failed = std::ranges::find_if(packs, &Operation::Failed);
  failed == packs.end() ? download->Succeed() : download->Fail(failed->Error());
  return true;
}

std::string UnknownKey(std::string_view key) { return fmt::format("No content is called '{}'", key); }

}  // namespace

bool IsKnownKey(std::string_view key) { return !PacksOf(key).empty(); }

bool ShipsWithApp(std::string_view key) {
  // The test for a known key is needed because all_of is true for an empty list.
  return IsKnownKey(key) && std::ranges::all_of(PacksOf(key), &PackInfo::shipped);
}

bool IsOnDevice(std::string_view key) { return IsKnownKey(key) && std::ranges::all_of(PacksOf(key), IsPresent); }

Pending<std::int64_t> QueryDownloadSize(std::string_view key) {
  const auto size = std::make_shared<Pending<std::int64_t>::State>();
  // Only what is still missing counts, so the size is 0 once everything is on the device.
  for (const PackInfo* pack : PacksOf(key)) size->result += IsPresent(pack) ? 0 : pack->size;
  IsKnownKey(key) ? size->Succeed() : size->Fail(UnknownKey(key));
  return Pending<std::int64_t>(size);
}

Operation DownloadContent(std::string_view key) {
  const auto download = std::make_shared<ContentDownload>();
  for (const PackInfo* pack : PacksOf(key)) {
    // Present packs are skipped, but the download still joins `running` and succeeds in
    // UpdateDownloads, not here. An unknown key fails at once.
    if (!IsPresent(pack)) download->packs.push_back(FetchPack(*pack));
  }
  IsKnownKey(key) ? Service<Downloads>().running.push_back(download) : download->Fail(UnknownKey(key));
  return Operation(download);
}

void ClearDownloads(std::string_view key) {
  for (const PackInfo* pack : PacksOf(key)) Clear(*pack);
}

void ClearDownloadsByPrefix(std::string_view prefix) {
  for (const auto& [name, pack] : Store().Packs()) {
    // Every name starts with an empty prefix, so without the first test an empty one would clear
    // all downloaded packs.
    if (!prefix.empty() && name.starts_with(prefix)) Clear(pack);
  }
}

void SetLocationRewrite(std::function<std::string(const std::string&)> rewrite) {
  Service<Downloads>().rewrite = std::move(rewrite);
}

void MountDownloadedPacks() {
  for (const auto& [name, pack] : Store().Packs()) {
    if (pack.shipped) continue;
    const fs::path file = FileOf(pack);
    std::error_code missing;
    // With an error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    for (const fs::path& found : fs::directory_iterator(FolderOf(pack), missing)) {
      // Compares only the beginning, so a file with something added after the expected name is
      // kept too.
      const bool isOfThisVersion = found.string().starts_with(file.string());  // whole, or cut off
      if (!isOfThisVersion) Discard(found);
    }
    if (!fs::exists(file, missing)) continue;
    // The checksum is compared first, so a damaged file is never mounted. A file that fails either
    // test is deleted below.
    if (Sha256OfFile(file) == pack.sha256 && Store().Mount(pack, file)) continue;
    LogWarning("The downloaded pack {} is damaged, and has to be fetched again", name);
    Discard(file);
  }
}

void UpdateDownloads() {
  // Fetches go first, so a download whose last pack arrives now is settled in the same call. A
  // fetch that has ended is erased even if it failed, which lets a later request start afresh.
  std::erase_if(Service<Downloads>().fetches, AdvanceFetch);
  std::erase_if(Service<Downloads>().running, AdvanceDownload);
}

}  // namespace engine
