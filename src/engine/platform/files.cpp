/*
 * Queues saves and removals for one worker thread, so that the caller does not wait for the disk.
 * Submit adds a change, Work carries it out through ReplaceFile or a removal, and Report later
 * logs failures and runs the callbacks on the thread that calls UpdateFiles. Reads go through Ask,
 * which looks at the pending changes before the disk, so a file reads as its latest save at once.
 * A change moves from `_waiting` through `_running` to `_finished`, each move under the mutex.
 */
#include "engine/platform/files.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One save or removal on its way to the disk. `error` is set by the worker and read only after the
// change has finished.
struct Change {
  fs::path path;
  ByteMaker bytes;  // none removes the file
  std::optional<SaveStep> failAt;
  std::vector<SaveCallback> callbacks;
  std::error_code error;
};

class Files {
 public:
  // Pending changes still reach the disk, and failures are logged, but callbacks that have not run
  // by now never do.
  ~Files() {
    WaitUntilIdle();
    LogFailures(_finished);
  }

  void SetFolder(const fs::path& folder) {
    // An empty folder leaves this cleared, and the next call of Folder then makes a scratch
    // folder.
    _folder.clear();
    if (folder.empty()) return;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) LogError("Cannot make the data folder {}: {}", folder.string(), error.message());
    // Made absolute so that a later change of the working directory does not move it. It is kept
    // even if it could not be made, since each save tries to make its folders again.
    _folder = fs::absolute(folder);
  }

  const fs::path& Folder() {
    // A new scratch folder replaces the one before, which is deleted with its files.
    if (_folder.empty()) _folder = _scratch.emplace().Path();
    return _folder;
  }

  void FailAt(std::optional<SaveStep> step) { _failAt = step; }

  void Submit(const fs::path& path, ByteMaker bytes, SaveCallback done) {
    // The thread starts with the first change, so an app that only reads has none. This check is
    // outside the lock, so two threads must not submit at once.
    if (!_worker.joinable()) _worker = std::jthread([this](std::stop_token stop) { Work(stop); });
    const std::scoped_lock lock(_mutex);
    // A change still waiting for the same path is overwritten in its place in the queue, and its
    // old bytes are never made. One already running is left alone, and the new one waits behind
    // it. Paths are compared as written, so two spellings of one file count as two.
    const auto waiting = std::ranges::find(_waiting, path, &Change::path);
    Change& change = waiting != _waiting.end() ? *waiting : _waiting.emplace_back();
    change.path = path;
    change.bytes = std::move(bytes);
    change.failAt = _failAt;
    // Callbacks pile up: if three saves of a file merge into one, all three hear how that one
    // ended.
    if (done) change.callbacks.push_back(std::move(done));
    _changed.notify_all();
  }

  // Answers from the latest change that has not reached the disk, or else from the disk.
  template <typename FromChange, typename FromDisk>
  auto Ask(const fs::path& path, FromChange fromChange, FromDisk fromDisk) {
    {
      const std::scoped_lock lock(_mutex);
      const auto waiting = std::ranges::find(_waiting, path, &Change::path);
      // The waiting change is newer than the running one, so it must be asked first. Both are
      // asked under the lock, so `fromChange` must not call back into Files, or it would deadlock.
      if (waiting != _waiting.end()) return fromChange(*waiting);
      if (_running && _running->path == path) return fromChange(*_running);
    }
    return fromDisk(path);
  }

  void WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_running; });
  }

  void Report() {
    std::vector<Change> finished;
    {
      const std::scoped_lock lock(_mutex);
      // Taken out under the lock and reported without it, so that a callback may save again. What
      // finishes meanwhile stays for the next report.
      finished.swap(_finished);
    }
    LogFailures(finished);
    for (const Change& change : finished) {
      for (const SaveCallback& callback : change.callbacks) callback(!change.error);
    }
  }

 private:
  // A folder that refuses its saves says why once, and again only once a save there has worked or the cause changed.
  void LogFailures(const std::vector<Change>& changes) {
    for (const Change& change : changes) {
      const fs::path folder = change.path.parent_path();
      if (!change.error) {
        _failingFolders.erase(folder);
        continue;
      }
      const auto [failing, isNew] = _failingFolders.try_emplace(folder, change.error);
      // exchange stores the new cause and gives back the old one. Two saves that fail on a full
      // disk log one line; a third, refused for lack of rights, logs another.
      if (!isNew && std::exchange(failing->second, change.error) == change.error) continue;
      LogError("Cannot {} {}: {}", change.bytes ? "save" : "remove", change.path.string(), change.error.message());
    }
  }

  void Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still gives true while changes are left, so the thread ends
    // only once the queue is empty.
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
      Change& change = _running.emplace(std::move(_waiting.front()));
      _waiting.pop_front();
      // The disk is used without the lock, so others can submit and ask meanwhile. The change
      // stays in `_running`, where Ask finds it and WaitUntilIdle sees that work is left.
      lock.unlock();
      if (change.bytes) {
        change.error = ReplaceFile(change.path, change.bytes(), change.failAt);
      } else {
        // Removing a file that is not there is no error, so it counts as done.
        fs::remove(change.path, change.error);
      }
      lock.lock();
      _finished.push_back(std::move(change));
      _running.reset();
      _changed.notify_all();
    }
  }

  std::optional<ScratchFolder> _scratch;
  fs::path _folder;
  std::optional<SaveStep> _failAt;
  std::map<fs::path, std::error_code> _failingFolders;  // read and written only where the saves are reported

  std::mutex _mutex;  // guards the three lists
  std::condition_variable_any _changed;
  std::deque<Change> _waiting;
  std::optional<Change> _running;
  std::vector<Change> _finished;
  std::jthread _worker;  // last, so that it stops before the rest goes
};

}  // namespace

// Beside the programs in a build, or where an installation puts it.
fs::path ContentFolder() {
  // Two levels above the running program: for /opt/game/bin/app this is /opt/game, and the content
  // is looked for in /opt/game/content first.
  const fs::path top = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  std::error_code missing;
  return fs::exists(top / "content" / "catalogue.json", missing) ? top / "content" : top / "share/kivo/content";
}

void SetDataFolder(const fs::path& folder) { Service<Files>().SetFolder(folder); }

const fs::path& DataFolder() { return Service<Files>().Folder(); }

fs::path CacheFolder() { return DataFolder() / "cache"; }

std::optional<std::string> LoadFile(const fs::path& path) {
  return LoadFile(path, std::numeric_limits<std::uintmax_t>::max());
}

std::optional<std::string> LoadFile(const fs::path& path, std::uintmax_t mostBytes) {
  // Makes the bytes on the calling thread, perhaps while the worker makes them too, so a ByteMaker
  // must bear repeated and simultaneous calls. The size limit holds only for what is read from the
  // disk.
  const auto bytesOf = [](const Change& change) { return change.bytes ? std::optional(change.bytes()) : std::nullopt; };
  return Service<Files>().Ask(path, bytesOf, [&](const fs::path& file) { return ReadWholeFile(file, mostBytes); });
}

bool FileExists(const fs::path& path) {
  // A pending save counts as an existing file and a pending removal as a missing one, whatever the
  // disk holds.
  return Service<Files>().Ask(
      path, [](const Change& change) { return change.bytes != nullptr; },
      [](const fs::path& file) {
        std::error_code error;
        return fs::is_regular_file(file, error);
      });
}

void SaveFile(const fs::path& path, std::string bytes, SaveCallback done) {
  // The maker returns a copy each time, since both the worker and LoadFile may ask it.
  Service<Files>().Submit(path, [bytes = std::move(bytes)] { return bytes; }, std::move(done));
}

void SaveLargeFile(const fs::path& path, ByteMaker makeBytes) {
  Service<Files>().Submit(path, std::move(makeBytes), {});
}

// From here on LoadFile finds nothing at this path, even before the file is gone from the disk.
void RemoveFile(const fs::path& path) { Service<Files>().Submit(path, nullptr, {}); }

void FlushFiles() {
  // Waiting comes first, so that the report covers all that was pending. A save started by a
  // callback during the report is not waited for.
  Service<Files>().WaitUntilIdle();
  UpdateFiles();
}

void UpdateFiles() { Service<Files>().Report(); }

// Holds for changes submitted from now on; those already queued keep the step they were given.
void FailSavesAt(std::optional<SaveStep> step) { Service<Files>().FailAt(step); }

}  // namespace engine
