/*
 * Starts pack downloads by label and shares one object per label through a map. Download sets a
 * flag and hands the end of the operation to OnDownloadComplete, which clears the flag, runs the
 * listener, releases the operation and erases the map entry.
 */
#include "framework/downloads/asset_manager.h"

void DownloadableAsset::Download() {
  if (std::exchange(_isDownloading, true)) return;
  _downloadOperation = engine::DownloadContent(AssetName());
  // The captured pointer keeps the object alive after the map entry is erased, so it must be owned
  // by a shared pointer.
  _downloadOperation.OnComplete([self = shared_from_this()] { self->OnDownloadComplete(); });
}

void DownloadableAsset::GetRemainSize(engine::Listener<std::int64_t> callback) const {
  const auto size = engine::QueryDownloadSize(AssetName());
  size.OnComplete([size, callback] {
    if (size.Succeeded()) callback(size.Result());
  });
}

void DownloadableAsset::OnDownloadComplete() {
  _isDownloading = false;
  engine::Operation ended = _downloadOperation;  // the callback may start another
  onDownloadComplete();
  engine::LogInfo("*** Download {} operation status is {}", AssetName(), ended.Succeeded() ? "Succeeded" : "Failed");
  ended.Release();
  if (AssetManager::Instance) AssetManager::Instance->allLoadingAssets.erase(AssetName());
}

engine::Asset<DownloadableAsset> AssetManager::TryGetAsset(const std::string& label) {
  engine::Asset<DownloadableAsset>& asset = allLoadingAssets[label];
  if (!asset) asset = engine::MakeAsset<DownloadableAsset>(label);
  return asset;
}

void AssetManager::AssetIsDownloaded(std::string_view label, engine::Listener<bool> callback) {
  const auto size = engine::QueryDownloadSize(label);
  // A failed query answers false, like a pack with bytes left.
  size.OnComplete([size, callback] { callback(size.Succeeded() && size.Result() == 0); });
}

ENGINE_COMPONENT(AssetManager);
