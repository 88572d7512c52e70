/*
 * Drives the items of a fixture with signals, taps and simulated time, then checks which child of
 * their States object is active, how faded the group is and how many downloads were asked for.
 * Item signals pass through the Kivo hub and screen signals through the OrvelCore one, so a test
 * has to dispatch on the hub that the item listens to.
 */
#include "framework/downloads/island_button.h"
#include "framework/downloads/settings_menu_item.h"
#include "framework/screens/screen_signals.h"
#include "tests/support/touch_test.h"

struct CountingIslandButton final : engine::Component, IIslandButton {
  void PressButton() override { ++presses; }
  int presses = 0;
};
ENGINE_COMPONENT(CountingIslandButton);

namespace {

using namespace Kivo::Utils::AssetManagement;
using engine::FindObject;
using Kivo::Utils::Messaging::Signals;
namespace ScreensSignals = OrvelCore::UI::ScreensSignals;

class MenuItems : public TouchTest {
 protected:
  MenuItems() {
    Load("fixtures/island_item");
    island = FindObject("Island");
    Signals::Get<StartDownloadAssetSignal>().AddListener([this](const std::string&) { ++requests; });
  }

  static void Announce(ItemState state) { Signals::Get<ItemStateChangedSignal>().Dispatch("absent", state); }
  bool Shows(const std::string& state) const { return island->FindChild("States/" + state)->IsActive(); }
  float Alpha() const { return island->GetInChildren<engine::CanvasGroup>()->alpha; }

  engine::Ref<engine::Object> island;
  int requests = 0;
};

TEST_F(MenuItems, TheLookChangesWhileItIsFadedOutAndOnlyALoadingItemShowsProgress) {
  EXPECT_TRUE(Shows("CanDownload"));
  Announce(ItemState::IsLoading);
  RunSeconds(0.4f);
  Announce(ItemState::IsLoading);  // does not begin the fade again
  EXPECT_TRUE(Shows("CanDownload"));
  // This is 0.52 s after the first announcement but 0.12 s after the second, so a fade that began
  // again would still show CanDownload.
  RunSeconds(0.12f);
  EXPECT_TRUE(Shows("IsLoading") && !Shows("CanDownload"));
  EXPECT_LT(Alpha(), 0.2f);
  RunSeconds(0.5f);
  EXPECT_EQ(Alpha(), 1);

  // The fraction comes without a label, so each item has to go by its own state: Island takes 0.25
  // and Other, which is not loading, stays at 0.
  Signals::Get<ItemDownloadingSignal>().Dispatch(0.25f);
  const auto bar = [](const char* item) {
    return FindObject(item)->FindChild("States/IsLoading/Progress")->Get<engine::UiImage>()->fillAmount;
  };
  EXPECT_EQ(bar("Island"), 0.25f);
  EXPECT_EQ(bar("Other"), 0);
  TapOn("Island");
  EXPECT_EQ(requests, 0);
}

TEST_F(MenuItems, AnIslandTakesNoTapWhileAScreenIsOpen) {
  OrvelCore::Utils::Signals::Get<ScreensSignals::ScreenShowedSignal>().Dispatch();
  TapOn("Island");
  EXPECT_EQ(requests, 0);
  OrvelCore::Utils::Signals::Get<ScreensSignals::LastActiveScreenHidedSignal>().Dispatch();
  TapOn("Island");
  EXPECT_EQ(requests, 1);
}

TEST_F(MenuItems, ADownloadedIslandsItemFadesAwayAndThenOpensTheIsland) {
  // From here on its label is that of a pack that is on the device.
  *static_cast<std::string*>(engine::LocateField(*island->Get<SettingsMenuItem>(), "_assetLabelReference")->value) =
      "screens";
  Signals::Get<ItemStateChangedSignal>().Dispatch("screens", ItemState::Complete);
  RunSeconds(0.9f);
  TapOn("Island");
  EXPECT_TRUE(Shows("Complete"));
  RunSeconds(0.7f);
  EXPECT_FALSE(Shows("Complete"));
  EXPECT_EQ(Alpha(), 0);
  TapOn("Island");
  // The count is read after both taps, so 1 means that the tap made while Complete was on view did
  // not open the island as well.
  EXPECT_EQ(engine::Find<CountingIslandButton>()->presses, 1);
  EXPECT_EQ(requests, 0);
}

}  // namespace
