// The app's own files. A save is complete or absent, and no frame waits for the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The baked content that goes with this program: content/ beside the folder that the program is in.
std::filesystem::path ContentFolder();

// An empty path stands for a new folder that goes with the Runtime, so that no test touches a player's data.
void SetDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& DataFolder();
// For what the app can do without, such as downloads. It lies inside the data folder.
std::filesystem::path CacheFolder();

// Both see the saves and removals that are still on their way to the disk.
std::optional<std::string> LoadFile(const std::filesystem::path& path);
// The same for a file that the app keeps small: one on the disk of more than `mostBytes` reads as empty, as damaged,
// and is never read whole.
std::optional<std::string> LoadFile(const std::filesystem::path& path, std::uintmax_t mostBytes);
bool FileExists(const std::filesystem::path& path);

// Runs on the main thread, in a later frame or in FlushFiles.
using SaveCallback = std::function<void(bool saved)>;

// Replaces the file on the worker thread, making its folders; only the user can read it. A failure is logged as an
// error and leaves the old file. Saves that wait for one file are merged, and all hear how the last one went.
void SaveFile(const std::filesystem::path& path, std::string bytes, SaveCallback done = {});
// The same for bytes that take too long to make in a frame. The maker may run on any thread, so it owns all it reads.
using ByteMaker = std::function<std::string()>;
void SaveLargeFile(const std::filesystem::path& path, ByteMaker makeBytes);
void RemoveFile(const std::filesystem::path& path);

// Waits for the worker and reports its results. The engine calls it at pause and quit.
void FlushFiles();
// Once a frame: reports the saves that have finished.
void UpdateFiles();

enum class SaveStep { Create, Write, Sync, Rename };

// For tests: every save that starts from now on fails at this step, or none does.
void FailSavesAt(std::optional<SaveStep> step);

}  // namespace engine
