#pragma once

#include "engine/content/pack_downloads.h"

// One pack, being sized and then downloaded.
class DownloadableAssetItem final {
 public:
  // Asks for the size at once.
  explicit DownloadableAssetItem(std::string key);
  // Nobody hears from it afterwards.
  ~DownloadableAssetItem();
  DownloadableAssetItem(const DownloadableAssetItem&) = delete;
  DownloadableAssetItem& operator=(const DownloadableAssetItem&) = delete;

  const std::string& NameAsset() const { return _key; }
  bool IsSized() const { return _size.Succeeded(); }
  std::int64_t DownloadSizeBytes() const { return _size.Result(); }
  std::int64_t DownloadSizeMegaBytes() const { return DownloadSizeBytes() >> 20; }

  // Does nothing while a download runs.
  void StartDownload(engine::Listener<> onDownloadComplete);
  bool IsDownloadStarted() const { return !_downloadOperation.IsDone(); }
  const engine::Operation& DownloadOperation() const { return _downloadOperation; }

  engine::Event<> OnGetDownloadSizeComplete;  // also when the size cannot be had

 private:
  std::string _key;
  engine::Pending<std::int64_t> _size;
  engine::Operation _downloadOperation;
};
