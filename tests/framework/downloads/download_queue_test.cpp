/*
 * Runs the download queue against a local pack server and checks what it announces, which popups
 * it raises and what stays on disk. Restart starts the app, builds the download components and
 * listens to their signals, which fill states, progress and popups. A test asks for packs by
 * label, then runs frames until a condition holds, steering failures through the server, the
 * connection or the device. Restart may be called again within a test to see what a new start
 * finds on disk; it does not clear the records.
 */
#include <gmock/gmock.h>

#include "engine/content/document.h"
#include "engine/content/store.h"
#include "engine/platform/fake_device.h"
#include "engine/ui/controls/control.h"
#include "framework/downloads/addressable_asset_prefs.h"
#include "framework/downloads/asset_download.h"
#include "framework/downloads/asset_manager.h"
#include "framework/downloads/asset_master.h"
#include "framework/screens/screen_signals.h"
#include "tests/support/fake_connection.h"
#include "tests/support/pack_server.h"

namespace Kivo::Common {
namespace {

using namespace Utils::AssetManagement;
using testing::ElementsAre;
using testing::IsEmpty;
using Utils::Messaging::Signals;

// These must match the screen ids that Restart gives to the AssetDownload component, since popups
// records those ids.
constexpr int kNoSpace = 1, kNoConnection = 2, kUnknownError = 3;

class DownloadQueue : public testing::Test {
 protected:
  DownloadQueue() { Restart(); }

  void Restart() {
    server.StartApp(runtime);
    connection = Build(R"({"name": "Downloads", "components": [{"type": "FakeConnection"}, {"type": "AssetManager"},
      {"type": "Kivo.Common.AssetDownload", "_diskSpaceAlertScreenID": {"_id": 1},
       "_connectionErrorScreenID": {"_id": 2}, "_unknownErrorScreenID": {"_id": 3}}]})")
                     .Get<FakeConnection>();
    Signals::Get<ItemStateChangedSignal>().AddListener([this](const std::string& label, ItemState state) {
      const std::string line = fmt::format("{} {}", label, engine::EnumName(state));
      // A state announced twice in a row is kept once, so the tests compare changes and not the
      // number of announcements.
      if (states.empty() || states.back() != line) states.push_back(line);
    });
    Signals::Get<ItemDownloadingSignal>().AddListener([this](float part) { progress.push_back(part); });
    OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::ShowScreenSignal>().AddListener(
        [this](int id) { popups.push_back(id); });
  }

  static engine::Object& Build(std::string_view json) {
    return engine::BuildObject(engine::RawValue::Parse(json).Read());
  }
  static void Ask(const std::string& label) { Signals::Get<StartDownloadAssetSignal>().Dispatch(label); }
  static ItemState StateOf(const std::string& label) { return AssetDownload::GetItemState(label); }

  bool RunUntil(const std::function<bool()>& condition) { return test::RunOnlineUntil(*runtime, condition); }
  bool AwaitPopup() {
    // The count is taken when the wait begins, so a popup that is already there does not end it.
    return RunUntil([&, before = popups.size()] { return popups.size() > before; });
  }
  bool AwaitComplete(const std::string& label) {
    return RunUntil([&] { return StateOf(label) == ItemState::Complete; });
  }

  test::PackServer server;
  std::vector<std::string> states;
  std::vector<float> progress;
  std::vector<int> popups;
  // Declared after the server and the records, so it is destroyed before them, while what its
  // listeners write to still exists.
  std::optional<engine::Runtime> runtime;
  engine::Ref<FakeConnection> connection;
};

TEST_F(DownloadQueue, PacksComeOneAtATimeWithABarThatNeverRunsAhead) {
  server.holdAt = 40'000;
  // The second "city" must add nothing. Its "Processing" would show up in states, as the line for
  // "zoo" stands between the two.
  for (const char* label : {"city", "zoo", "city"}) Ask(label);
  ASSERT_TRUE(RunUntil([&] { return progress.size() == 20; }));
  EXPECT_LE(progress.front(), 0.01f);
  EXPECT_NEAR(progress.back(), 0.1f, 0.001f);
  EXPECT_EQ(StateOf("city"), ItemState::IsLoading);
  EXPECT_EQ(StateOf("zoo"), ItemState::Processing);
  // One request while both are queued shows that "zoo" waits for "city" to end.
  EXPECT_EQ(server.requests, 1);

  server.holdAt = server.kNever;
  ASSERT_TRUE(AwaitComplete("zoo"));
  EXPECT_THAT(states, ElementsAre("city Processing", "zoo Processing", "city IsLoading", "city Complete",
                                  "zoo IsLoading", "zoo Complete"));
  EXPECT_THAT(popups, IsEmpty());
  Restart();
  // The new app finds the pack from before, without being asked to download it.
  EXPECT_EQ(StateOf("city"), ItemState::Complete);
}

TEST_F(DownloadQueue, ADroppedConnectionKeepsTheQueueAndResumesByItself) {
  server.dropAt = 100'000;
  Ask("city");
  Ask("zoo");
  runtime->RunFrame();
  // Being offline is what makes the break a lost connection; the same break while online would not
  // be told apart by the server alone.
  connection->online = false;
  ASSERT_TRUE(AwaitPopup());
  EXPECT_EQ(states.back(), "city Error");
  // The listeners heard an error, yet the pack still counts as queued, so nobody has to ask for it
  // again.
  EXPECT_EQ(StateOf("city"), ItemState::Processing);

  server.dropAt = server.kNever;
  connection->online = true;
  ASSERT_TRUE(AwaitComplete("zoo"));
  EXPECT_THAT(popups, ElementsAre(kNoConnection));
  // The total is exact, so the bytes that came before the break were not sent a second time.
  EXPECT_EQ(server.bytesSent, server.SizeOf("city") + server.SizeOf("zoo"));
}

TEST_F(DownloadQueue, EveryOtherFailureGivesUpTheQueueAndBlocksNoLaterDownload) {
  // Queues "zoo" behind a pack that will fail, and expects "zoo" to be released first and the
  // failed pack to be free to ask for again. An ASSERT in here leaves only the lambda, and the
  // test goes on with the next case.
  const auto expectGivesUp = [&](const std::string& label, int popup) {
    Ask(label);
    Ask("zoo");
    ASSERT_TRUE(AwaitPopup());
    EXPECT_EQ(popups.back(), popup);
    EXPECT_THAT(std::span(states).last(2), ElementsAre("zoo CanDownload", label + " Error"));
    EXPECT_EQ(StateOf(label), ItemState::CanDownload);
  };
  engine::FakeDevice& device = engine::InstallFakeDevice();
  // One byte under 10 MiB is too little. With exactly 10 MiB the space check passes, and "harbour"
  // then fails for another reason, still without a request.
  device.space.freeBytes = (10 << 20) - 1;
  expectGivesUp("city", kNoSpace);
  device.space.freeBytes = 10 << 20;
  expectGivesUp("harbour", kUnknownError);
  EXPECT_EQ(server.requests, 0);
  {
    // The block ends the full disk before the next case, which must fail by its corrupt data
    // alone.
    const test::FullDisk full(100'000);
    expectGivesUp("city", kNoSpace);
  }
  server.corrupts = true;
  expectGivesUp("city", kUnknownError);

  server.corrupts = false;
  Ask("city");
  EXPECT_TRUE(AwaitComplete("city"));
  engine::SetLocationRewrite([](const std::string&) { return "http://127.0.0.1:1/"; });
  Ask("zoo");
  ASSERT_TRUE(AwaitPopup());
  // The connection was never set offline here, so a pack that cannot be reached counts as an
  // unknown error.
  EXPECT_EQ(popups.back(), kUnknownError);
}

TEST_F(DownloadQueue, DeletingRemovesOnlyWhatWasDownloaded) {
  Ask("city");
  Ask("zoo");
  ASSERT_TRUE(AwaitComplete("zoo"));
  AssetMaster::DeleteByPath("");
  EXPECT_EQ(server.CachedFiles().size(), 2u);

  // With the list switched on, the single reference to "zoo" is ignored. "base" is listed but was
  // never downloaded here, so it must stay complete.
  const auto button = Build(R"({"name": "Bin", "components": [
    {"type": "Button", "onClick": [{"target": ".", "action": "ClearCache"}]},
    {"type": "DeleteAction", "isAssetLabelReferencesList": true, "assetLabelReferenceList": ["base", "city"],
     "assetLabelReference": "zoo"}]})")
                          .Get<engine::Button>();
  EXPECT_TRUE(button->interactable);
  button->onClick.Dispatch();
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(StateOf("base"), ItemState::Complete);
  EXPECT_EQ(StateOf("city"), ItemState::CanDownload);
  EXPECT_EQ(StateOf("zoo"), ItemState::Complete);

  std::filesystem::remove(server.CachedFiles().at(0));
  Restart();
  EXPECT_TRUE(AddressableAssetPrefs::GetStatusOfAddressebles("zoo"));
  // The stored flag still says downloaded, but the file is gone, and the state goes by the file.
  EXPECT_EQ(StateOf("zoo"), ItemState::CanDownload);
}

TEST_F(DownloadQueue, TheRegistryHoldsADownloadUntilItEnds) {
  const auto asset = AssetManager::Instance->TryGetAsset("zoo");
  // Asking again while the download is held gives the same object, not a second download.
  EXPECT_EQ(AssetManager::Instance->TryGetAsset("zoo"), asset);
  std::int64_t remaining = 0;
  asset->GetRemainSize([&](std::int64_t bytes) { remaining = bytes; });
  bool downloaded = false;
  // Set before Download starts, so the end cannot be missed. It asks the manager from inside the
  // callback, when the pack must already count as downloaded.
  asset->onDownloadComplete = [&] { AssetManager::AssetIsDownloaded("zoo", [&](bool is) { downloaded = is; }); };
  asset->Download();
  EXPECT_TRUE(RunUntil([&] { return downloaded; }));
  EXPECT_EQ(remaining, server.SizeOf("zoo"));
  EXPECT_THAT(AssetManager::Instance->allLoadingAssets, IsEmpty());
}

}  // namespace
}  // namespace Kivo::Common
