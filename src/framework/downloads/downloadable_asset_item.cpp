/*
 * Asks for a pack's remaining size on construction, then downloads it on request, recording the
 * status first.
 */
#include "framework/downloads/downloadable_asset_item.h"

#include "framework/downloads/addressable_asset_prefs.h"

using Kivo::Utils::AssetManagement::AddressableAssetPrefs;
using Kivo::Utils::AssetManagement::AssetDownloadStatus;

DownloadableAssetItem::DownloadableAssetItem(std::string key)
    : _key(std::move(key)), _size(engine::QueryDownloadSize(_key)) {
  // The listener holds a bare pointer to the item, which is why the destructor releases the query.
  _size.OnComplete([this] { OnGetDownloadSizeComplete.Dispatch(); });
}

DownloadableAssetItem::~DownloadableAssetItem() {
  _size.Release();
  _downloadOperation.Release();
}

void DownloadableAssetItem::StartDownload(engine::Listener<> onDownloadComplete) {
  // A download that has ended, even badly, may be started again.
  if (IsDownloadStarted()) return;
  AddressableAssetPrefs::SetDownloadStatusOfAddressables(_key, AssetDownloadStatus::Downloading);
  _downloadOperation = engine::DownloadContent(_key);
  _downloadOperation.OnComplete(std::move(onDownloadComplete));
}
