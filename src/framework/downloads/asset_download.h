#pragma once

#include "engine/engine.h"
#include "framework/downloads/download_signals.h"
#include "framework/downloads/downloadable_asset_item.h"
#include "framework/screens/screen_id.h"

namespace Kivo::Common {

// Downloads the packs that menu items ask for, one at a time. After a lost connection it carries on by itself; after
// any other failure it gives up the whole queue. Either way a popup tells the parent.
class AssetDownload final : public engine::Component {
 public:
  using ItemState = Utils::AssetManagement::ItemState;

  static void Describe(engine::Type<AssetDownload>& type);
  static inline engine::Ref<AssetDownload> Instance;

  void StartDownload(std::string label);
  // Works without an instance too, as if nothing were queued.
  static ItemState GetItemState(const std::string& label);
  static bool IsAssetDownloaded(std::string_view label);
  static std::optional<std::string> GetAssetNameByLabel(std::string label);  // none unless it names something
  // Forgets the current pack, but leaves the queue as it is.
  void ReleaseCurrentDownloadingItem();

  engine::Event<> OnDownloadSuccess;
  engine::Event<> OnDownloadFail;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  void OnConnectionChecked(const std::string& label, bool online);
  void CheckDownload();
  void Download();
  bool HasSpace() const;
  void ShowDownloadProgress();
  engine::Routine UpdatePercent();
  void OnDownloadComplete();
  void DownloadSuccess();
  void DownloadFail(std::string error);
  void OnErrorReleaseDownloads(const OrvelCore::UI::ScreenInternalID& popup);

  OrvelCore::UI::ScreenInternalID _diskSpaceAlertScreenID;
  OrvelCore::UI::ScreenInternalID _connectionErrorScreenID;
  OrvelCore::UI::ScreenInternalID _unknownErrorScreenID;

  float _percentFake = 0;  // caps the progress shown, so that the bar fills evenly
  engine::RoutineHandle _updatePercentRoutine;
  std::optional<DownloadableAssetItem> _currentDownloadingItem;
  std::vector<std::string> _downloadsList;  // in the order of the taps; the first is the current pack
};

}  // namespace Kivo::Common
