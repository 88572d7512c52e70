// A registry of downloads by label that stands apart from the queue: it checks nothing and shows nothing.
#pragma once

#include "engine/content/pack_downloads.h"
#include "engine/engine.h"

class DownloadableAsset final : public std::enable_shared_from_this<DownloadableAsset> {
 public:
  explicit DownloadableAsset(std::string label) : _assetLabelReference(std::move(label)) {}

  const std::string& AssetName() const { return _assetLabelReference; }
  bool IsDownloading() const { return _isDownloading; }
  const engine::Operation& DownloadOperation() const { return _downloadOperation; }

  // When it ends, well or badly, this leaves the registry.
  void Download();
  // In bytes. A label that names nothing is never answered.
  void GetRemainSize(engine::Listener<std::int64_t> callback) const;

  engine::Listener<> onDownloadComplete;

 private:
  void OnDownloadComplete();

  std::string _assetLabelReference;
  bool _isDownloading = false;
  engine::Operation _downloadOperation;
};

class AssetManager final : public engine::Component {
 public:
  static inline engine::Ref<AssetManager> Instance;

  // The registered one, or else a new one that it registers.
  engine::Asset<DownloadableAsset> TryGetAsset(const std::string& label);
  static void AssetIsDownloaded(std::string_view label, engine::Listener<bool> callback);

  std::map<std::string, engine::Asset<DownloadableAsset>> allLoadingAssets;

 private:
  void OnCreate() override { Instance = this; }
};
