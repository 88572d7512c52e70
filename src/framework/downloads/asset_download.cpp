/*
 * Works through a queue of packs and reports their states by signal. A request passes the
 * connection check into _downloadsList, and CheckDownload makes the front the current item. Once
 * its size is known, Download checks the space and starts it. Success moves on to the next pack;
 * failure either keeps everything and waits for the connection, or clears the queue. While
 * _currentDownloadingItem is set no other pack starts, and the steps that follow Download rely on
 * it.
 */
#include "framework/downloads/asset_download.h"

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "framework/connection.h"
#include "framework/downloads/addressable_asset_prefs.h"
#include "framework/screens/screen_signals.h"

namespace Kivo::Common {
namespace {

using namespace Utils::AssetManagement;
using OrvelCore::UI::ScreenInternalID;
using OrvelCore::Utils::InternetConnection::Connection;
using Utils::Messaging::Signals;

constexpr std::int64_t kSpareMegabytes = 10;
constexpr float kProgressDelay = 0.4f;  // seconds
constexpr float kProgressPerTick = 0.01f;
constexpr float kTickSecondsPerMegabyte = 0.005f;
constexpr float kShortestTick = 0.01f;

void Announce(const std::string& label, ItemState state) {
  Signals::Get<ItemStateChangedSignal>().Dispatch(label, state);
}

void ShowPopup(const ScreenInternalID& popup) {
  OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::ShowScreenSignal>().Dispatch(popup.ID());
}

}  // namespace

void AssetDownload::Describe(engine::Type<AssetDownload>& type) {
  type.Field("_diskSpaceAlertScreenID", &AssetDownload::_diskSpaceAlertScreenID, engine::Required)
      .Field("_connectionErrorScreenID", &AssetDownload::_connectionErrorScreenID, engine::Required)
      .Field("_unknownErrorScreenID", &AssetDownload::_unknownErrorScreenID, engine::Required)
      .Field("_downloadsList", &AssetDownload::_downloadsList, engine::ReadOnly)
      .Action("StartDownload", &AssetDownload::StartDownload);
}

void AssetDownload::OnEnable() {
  Signals::Get<StartDownloadAssetSignal>().AddListener(this, &AssetDownload::StartDownload);
}

void AssetDownload::OnDisable() {
  Signals::Get<StartDownloadAssetSignal>().RemoveListener(this, &AssetDownload::StartDownload);
  // Stops the progress display only; the current item and the queue stay.
  _updatePercentRoutine.Stop();
}

ItemState AssetDownload::GetItemState(const std::string& label) {
  if (IsAssetDownloaded(label)) return ItemState::Complete;
  // Asked before the queue, because the current pack is still in that list and would otherwise
  // count as Processing.
  if (AddressableAssetPrefs::GetDownloadStatusOfAddressebles(label) == AssetDownloadStatus::Downloading) {
    return ItemState::IsLoading;
  }
  const bool isQueued = Instance && std::ranges::count(Instance->_downloadsList, label) > 0;
  return isQueued ? ItemState::Processing : ItemState::CanDownload;
}

bool AssetDownload::IsAssetDownloaded(std::string_view label) { return AddressableAssetPrefs::IsDownloaded(label); }

std::optional<std::string> AssetDownload::GetAssetNameByLabel(std::string label) {
  return engine::IsKnownKey(label) ? std::optional(std::move(label)) : std::nullopt;
}

void AssetDownload::StartDownload(std::string label) {
  // The answer comes in a later frame, so the callback holds its own copy of the label.
  Connection()->CheckConnection({this, [this, label](bool online) { OnConnectionChecked(label, online); }});
}

void AssetDownload::OnConnectionChecked(const std::string& label, bool online) {
  // Duplicates are caught here and not at the request, since two taps on one item may both be
  // waiting for their answer. The second is dropped without a signal.
  if (std::ranges::count(_downloadsList, label) > 0) return;
  if (!online) {
    ShowPopup(_connectionErrorScreenID);
    return Announce(label, ItemState::Error);
  }
  _downloadsList.push_back(label);
  Announce(label, ItemState::Processing);
  CheckDownload();
}

void AssetDownload::CheckDownload() {
  // Returns while a pack is in hand, so it can be called after any change to the queue. The front
  // stays listed while it is loading, which is how a repeated request for it is recognised.
  if (_downloadsList.empty() || _currentDownloadingItem) return;
  _currentDownloadingItem.emplace(_downloadsList.front())
      .OnGetDownloadSizeComplete.AddListener(this, &AssetDownload::Download);
}

// Runs when the size is known, and again when a lost connection is back.
void AssetDownload::Download() {
  // The item may have been released while this call was waiting for the size or the connection.
  if (!_currentDownloadingItem) return;
  if (!_currentDownloadingItem->IsSized()) return DownloadFail("Its size is not known");
  if (!HasSpace()) {
    OnDownloadFail.Dispatch();
    return OnErrorReleaseDownloads(_diskSpaceAlertScreenID);
  }
  Announce(_currentDownloadingItem->NameAsset(), ItemState::IsLoading);
  _currentDownloadingItem->StartDownload({this, &AssetDownload::OnDownloadComplete});
  ShowDownloadProgress();
}

bool AssetDownload::HasSpace() const {
  try {
    const std::int64_t freeMegabytes = engine::CurrentDevice().SpaceAt(engine::DataFolder()).freeBytes >> 20;
    // The free space is rounded down to whole megabytes. A pack of 40 needs 50 of them.
    return _currentDownloadingItem->DownloadSizeMegaBytes() + kSpareMegabytes <= freeMegabytes;
  } catch (const engine::DeviceError& error) {
    engine::LogWarning("The free space is not known: {}", error.what());
    return true;  // a disk that is really full will refuse the bytes
  }
}

void AssetDownload::ShowDownloadProgress() {
  if (!Owner().IsActive()) return;
  // After a retry an older routine may still be running, and two would both push _percentFake up.
  _updatePercentRoutine.Stop();
  _updatePercentRoutine = Start(UpdatePercent());
  Announce(_currentDownloadingItem->NameAsset(), ItemState::IsLoading);
}

engine::Routine AssetDownload::UpdatePercent() {
  // Held by the routine itself, as the item may be released while it is suspended.
  const engine::Operation download = _currentDownloadingItem->DownloadOperation();
  const auto megabytes = static_cast<float>(_currentDownloadingItem->DownloadSizeMegaBytes());
  // A pack of 10 megabytes ticks every 0.05 seconds, so the cap takes about 5 seconds to reach 1.
  // One megabyte would give 0.005, which is raised to 0.01: about 1 second.
  const float tick = std::max(kShortestTick, megabytes * kTickSecondsPerMegabyte);

  co_await engine::Seconds(kProgressDelay);
  while (!download.IsDone()) {
    _percentFake += kProgressPerTick;
    // The lower value is shown. After 30 ticks the cap is about 0.3: real progress of 0.8 shows as
    // 0.3, and 0.1 as 0.1.
    Signals::Get<ItemDownloadingSignal>().Dispatch(std::min(_percentFake, download.Progress()));
    co_await engine::RealSeconds(tick);
  }
}

void AssetDownload::OnDownloadComplete() {
  if (!_currentDownloadingItem) return;
  _updatePercentRoutine.Stop();
  const engine::Operation& download = _currentDownloadingItem->DownloadOperation();
  download.Succeeded() ? DownloadSuccess() : DownloadFail(download.Error());
}

void AssetDownload::DownloadSuccess() {
  // A copy, because the label is still needed after the item is released.
  const std::string label = _currentDownloadingItem->NameAsset();
  AddressableAssetPrefs::SetStatusOfAddressables(label, true);
  AddressableAssetPrefs::SetDownloadStatusOfAddressables(label, AssetDownloadStatus::Downloaded);
  OnDownloadSuccess.Dispatch();
  Announce(label, ItemState::Complete);
  // Both the release and the removal must come before CheckDownload: it returns while an item is
  // set, and it would take the same pack again if that were still at the front.
  ReleaseCurrentDownloadingItem();
  std::erase(_downloadsList, label);
  CheckDownload();
}

// The text of the error decides what follows. A receive failure keeps the item and the queue for
// another try; a write failure blames the disk, and anything else counts as unknown. Both of these
// end the queue.
void AssetDownload::DownloadFail(std::string error) {
  const std::string label = _currentDownloadingItem->NameAsset();
  engine::LogWarning("Cannot download '{}': {}", label, error);
  AddressableAssetPrefs::SetDownloadStatusOfAddressables(label, AssetDownloadStatus::None);
  OnDownloadFail.Dispatch();

  const auto says = [&](std::string_view text) { return error.find(text) != std::string::npos; };
  if (!says(engine::kReceiveFailure)) {
    return OnErrorReleaseDownloads(says(engine::kWriteFailure) ? _diskSpaceAlertScreenID : _unknownErrorScreenID);
  }
  Announce(label, ItemState::Error);
  ShowPopup(_connectionErrorScreenID);
  // The item stays set meanwhile, so no other pack starts. _percentFake is kept too, and the cap
  // goes on from where it stood.
  Connection()->InvokeOnConnection({this, &AssetDownload::Download});
}

void AssetDownload::OnErrorReleaseDownloads(const ScreenInternalID& popup) {
  // Copied before the release below destroys the item.
  const std::string current = _currentDownloadingItem->NameAsset();
  ShowPopup(popup);
  for (const std::string& label : _downloadsList) Announce(label, ItemState::CanDownload);
  // Must follow the loop, which covers the current pack as well. With A loading and B waiting,
  // both are announced as CanDownload, and then A ends as Error.
  Announce(current, ItemState::Error);
  ReleaseCurrentDownloadingItem();
  // CheckDownload is not called after this, so nothing starts until the next request.
  _downloadsList.clear();
}

void AssetDownload::ReleaseCurrentDownloadingItem() {
  _updatePercentRoutine.Stop();
  // The next pack's cap has to start from zero.
  _percentFake = 0;
  _currentDownloadingItem.reset();
}

ENGINE_COMPONENT(AssetDownload);

}  // namespace Kivo::Common
