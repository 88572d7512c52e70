#include "shell/menu/menu_swipe.h"

#include "framework/screens/screen_signals.h"
#include "tests/support/touch_test.h"

namespace Kivo::Utils::Scroll {
namespace {

using Common::MainMenu::PlacePlatformsSignal;
using OrvelCore::Utils::Signals;
namespace Screens = OrvelCore::UI::ScreensSignals;

class MenuSwipeTest : public TouchTest {
 protected:
  void Visit(int islands, bool fromGames, int lastIsland) {
    MenuSwipe::IsFromGames = fromGames;
    MenuSwipe::LastSelectedIslandId = lastIsland;
    Load("fixtures/menu/" + std::to_string(islands));
    RunFrames();
  }
  static void Open() { Signals::Get<PlacePlatformsSignal>().Dispatch(); }
  static float X(int island) { return engine::FindObject("Island" + std::to_string(island))->Position().x; }

  void TearDown() override {
    MenuSwipe::IsFromGames = false;
    MenuSwipe::LastSelectedIslandId = 0;
    TouchTest::TearDown();
  }
};

// The layout centres one island (the one before it when the count is even), and the opening scroll ends on
// another, at most one and a half seconds later.
TEST_F(MenuSwipeTest, OpensOnTheFirstIslandOrTheOneLastPlayed) {
  struct Case {
    int islands;
    bool fromGames;
    int last;
    int laidOut;
    int target;
  };
  for (const Case& each :
       {Case{17, false, 0, 15, 2}, Case{17, true, 9, 5, 9}, Case{6, false, 0, 2, 2}, Case{6, true, 4, 5, 4}}) {
    SCOPED_TRACE(fmt::format("{} islands, from games {}, last {}", each.islands, each.fromGames, each.last));
    Visit(each.islands, each.fromGames, each.last);
    EXPECT_NEAR(X(each.laidOut), 0, 1e-3);
    Open();
    RunSeconds(1.55f);
    EXPECT_NEAR(X(each.target), 0, 1e-3);
  }
}

// The finger that closes a popup lifts over the islands, and must not stop the opening scroll half way.
TEST_F(MenuSwipeTest, AFingerLiftedFromAPopupLeavesTheOpeningScrollAlone) {
  Visit(17, false, 0);
  Open();
  Signals::Get<Screens::ScreenShowedSignal>().Dispatch();
  Press({640, 360});
  RunSeconds(0.3f);
  Signals::Get<Screens::LastActiveScreenHidedSignal>().Dispatch();
  Release();
  RunSeconds(1.5f);
  EXPECT_NEAR(X(2), 0, 1e-3);
}

}  // namespace
}  // namespace Kivo::Utils::Scroll
