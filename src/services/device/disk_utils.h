#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <vector>

// The device's storage. Sizes are in bytes.
namespace DiskUtils2 {

// These four throw engine::DeviceError.
int GetAndroidVersion();
std::int64_t GetAndroidFreeSpace(const std::filesystem::path& path);
std::int64_t GetAndroidTotalSpace(const std::filesystem::path& path);
std::vector<std::filesystem::path> GetAndroidFilesPaths();

// These three log a failure, and give -1 or the data folder. An empty path stands for the data folder.
std::int64_t GetFreeDiskSpace(const std::filesystem::path& path = {});
std::int64_t GetTotalDiskSpace();
std::vector<std::filesystem::path> GetFilesPaths();

// These two block, and throw std::filesystem::filesystem_error. Copying overwrites.
void CopyFilesRecursively(const std::filesystem::path& source, const std::filesystem::path& target,
                          const std::atomic<bool>& cancel);
std::int64_t GetDirectorySize(const std::filesystem::path& folder);

}  // namespace DiskUtils2
