/*
 * Asks the current device for its API level, its space and its external folders, and copies or
 * measures folder trees through std::filesystem. The GetAndroid functions let engine::DeviceError
 * through, while the three wrappers run them inside OrElse, which turns that error into a log
 * entry and a fallback. The two tree functions don't touch the device.
 */
#include "services/device/disk_utils.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"

namespace DiskUtils2 {
namespace {

namespace fs = std::filesystem;
using engine::CurrentDevice;
using engine::DataFolder;

constexpr int kLastLevelWithoutExternalFolders = 18;

// Only the query decides Result: type_identity_t keeps the fallback out of deduction, so a plain
// -1 converts to int64 and a braced folder builds a vector. Exceptions other than DeviceError pass
// through.
template <class Query, class Result = std::invoke_result_t<Query>>
Result OrElse(Query query, std::string_view complaint, std::type_identity_t<Result> fallback) {
  try {
    return query();
  } catch (const engine::DeviceError& error) {
    engine::LogError("{}\n{}", complaint, error.what());
    return fallback;
  }
}

}  // namespace

int GetAndroidVersion() { return CurrentDevice().Facts().apiLevel; }

std::int64_t GetAndroidFreeSpace(const fs::path& path) { return CurrentDevice().SpaceAt(path).freeBytes; }

std::int64_t GetAndroidTotalSpace(const fs::path& path) { return CurrentDevice().SpaceAt(path).totalBytes; }

std::vector<fs::path> GetAndroidFilesPaths() {
  std::vector<fs::path> folders;
  // Level 18 goes straight to the data folder; 19 is the first at which the device is asked.
  if (GetAndroidVersion() > kLastLevelWithoutExternalFolders) folders = CurrentDevice().ExternalFolders();
  // Empty paths go before the check below, so a list of nothing but empty entries also ends as the
  // data folder and the result has at least one element.
  std::erase(folders, fs::path());
  if (folders.empty()) folders.push_back(DataFolder());
  return folders;
}

std::int64_t GetFreeDiskSpace(const fs::path& path) {
  return OrElse([&] { return GetAndroidFreeSpace(path.empty() ? DataFolder() : path); },
                "DiskUtil: Error occured while trying to get available disk space", -1);
}

std::int64_t GetTotalDiskSpace() {
  return OrElse([] { return GetAndroidTotalSpace(DataFolder()); },
                "DiskUtil: Error occured while trying to get total disk space", -1);
}

std::vector<fs::path> GetFilesPaths() {
  return OrElse(GetAndroidFilesPaths,
                "DiskUtils: Error occured while trying to get app external files paths. "
                "The persistent data folder will be used.",
                {DataFolder()});
}

void CopyFilesRecursively(const fs::path& source, const fs::path& target, const std::atomic<bool>& cancel) {
  fs::create_directories(target);
  // Subfolders are finished before this folder's own files. The flag is read before each entry, so
  // a file already being copied is completed, and what was copied before a cancel stays in the
  // target. Nothing is returned, so the caller has to look at the flag to know whether the copy
  // was cut short.
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    if (!cancel && entry.is_directory()) CopyFilesRecursively(entry, target / entry.path().filename(), cancel);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    if (cancel || !entry.is_regular_file()) continue;
    fs::copy_file(entry, target / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
}

std::int64_t GetDirectorySize(const fs::path& folder) {
  std::int64_t size = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Folders add nothing themselves: files of 100 and 50 bytes at different depths give 150.
    if (entry.is_regular_file()) size += static_cast<std::int64_t>(entry.file_size());
  }
  return size;
}

}  // namespace DiskUtils2
