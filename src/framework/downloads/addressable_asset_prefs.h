#pragma once

#include <string_view>

namespace Kivo::Utils::AssetManagement {

enum class AssetDownloadStatus { None, Downloading, Downloaded };

// What the app remembers of each pack, by label or address.
struct AddressableAssetPrefs {
  // The stored flag "downloaded", which is saved at once.
  static void SetStatusOfAddressables(std::string_view addressebleKey, bool value);
  static bool GetStatusOfAddressebles(std::string_view addressebleKey);

  // For this run only.
  static void SetDownloadStatusOfAddressables(std::string_view addressebleKey, AssetDownloadStatus value);
  static AssetDownloadStatus GetDownloadStatusOfAddressebles(std::string_view addressebleKey);

  // It ships with the app, or it is flagged and its file is still sound.
  static bool IsDownloaded(std::string_view addressebleKey);
  static bool CanBeDeleted(std::string_view addressebleKey);
};

}  // namespace Kivo::Utils::AssetManagement
