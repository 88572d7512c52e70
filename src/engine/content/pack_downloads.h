// The packs that do not ship with the app: fetching them, keeping them and removing them.
// A key is a label or an address, and stands for every pack that holds something by that name.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/operation.h"

namespace engine {

// What a failed download's error contains when the connection was lost, and when the disk refused.
inline constexpr std::string_view kReceiveFailure = "Failed to receive data";
inline constexpr std::string_view kWriteFailure = "Unable to write data";

// All three are false for a key that names nothing.
bool IsKnownKey(std::string_view key);
bool ShipsWithApp(std::string_view key);
bool IsOnDevice(std::string_view key);

// In bytes, of the packs that are not on the device. Fails for a key that names nothing.
Pending<std::int64_t> QueryDownloadSize(std::string_view key);

// Fetches the missing packs side by side, carrying on from where an earlier try was cut off. A pack is used only if
// its size and SHA-256 are the catalogue's. Fails for a key that names nothing. Its progress is the mean of theirs.
Operation DownloadContent(std::string_view key);

// Removes the downloaded packs from the device. What is already loaded stays in memory.
void ClearDownloads(std::string_view key);
// The same for every pack whose name begins so. An empty prefix removes nothing.
void ClearDownloadsByPrefix(std::string_view prefix);

// A pack's location is "http/" and its file's name. The rewrite turns that into the URL to fetch, at each download.
void SetLocationRewrite(std::function<std::string(const std::string& location)> rewrite);

// The runtime's steps: once at the start, which also discards the damaged packs, and once a frame.
void MountDownloadedPacks();
void UpdateDownloads();

}  // namespace engine
