/*
 * Keeps two records of each pack: a saved flag, and a download status that lives in memory only.
 * Both sit in one shared Stores, which loads the saved flags when it is made. IsDownloaded goes by
 * the flag and the device, not by the status.
 */
#include "framework/downloads/addressable_asset_prefs.h"

#include "engine/content/pack_downloads.h"
#include "engine/core/service.h"
#include "framework/prefs/prefs.h"

namespace Kivo::Utils::AssetManagement {
namespace {

struct Stores {
  Prefs::Data prefs = Prefs::Load("user-prefs-addressable-asset");
  std::map<std::string, AssetDownloadStatus> downloadingAddressables;
};

// Flags are saved under this name, so a changed prefix would no longer find those stored before.
std::string StorageKey(std::string_view key) { return "is_downloaded_" + std::string(key); }

}  // namespace

void AddressableAssetPrefs::SetStatusOfAddressables(std::string_view addressebleKey, bool value) {
  engine::Service<Stores>().prefs.SetAndSave(StorageKey(addressebleKey), value);
}

bool AddressableAssetPrefs::GetStatusOfAddressebles(std::string_view addressebleKey) {
  return engine::Service<Stores>().prefs.Get<bool>(StorageKey(addressebleKey));
}

void AddressableAssetPrefs::SetDownloadStatusOfAddressables(std::string_view addressebleKey,
                                                            AssetDownloadStatus value) {
  engine::Service<Stores>().downloadingAddressables[std::string(addressebleKey)] = value;
}

AssetDownloadStatus AddressableAssetPrefs::GetDownloadStatusOfAddressebles(std::string_view addressebleKey) {
  // A key without an entry gets one here, with the status None.
  return engine::Service<Stores>().downloadingAddressables[std::string(addressebleKey)];
}

bool AddressableAssetPrefs::IsDownloaded(std::string_view addressebleKey) {
  // A shipped pack needs no flag. For others the flag is tested first, so the device is asked only
  // about flagged packs.
  return engine::ShipsWithApp(addressebleKey) ||
         (GetStatusOfAddressebles(addressebleKey) && engine::IsOnDevice(addressebleKey));
}

bool AddressableAssetPrefs::CanBeDeleted(std::string_view addressebleKey) {
  return IsDownloaded(addressebleKey) && !engine::ShipsWithApp(addressebleKey);
}

}  // namespace Kivo::Utils::AssetManagement
