/*
 * Plays through the screens as a user would, with taps, the back key and signals, and reads the
 * result as the list of screens on view from back to front. The fixture loads a menu, hands two
 * screen sets to the controller and remembers their ids by object name. Since opening and closing
 * take time, the helpers run the clock before they return; tests that care about the moments in
 * between call TapOn or FeedBack steps themselves.
 */
#include <set>

#include "framework/connection.h"
#include "framework/screens/gate/parent_gate_screen.h"
#include "framework/screens/processing_screen.h"
#include "framework/screens/screen_controller.h"
#include "framework/screens/screen_signals.h"
#include "tests/support/touch_test.h"

namespace OrvelCore::UI {
namespace {

using namespace ScreensSignals;
using engine::FindObject;
using testing::ElementsAre;
using testing::IsEmpty;
using Utils::Signals;

// Answers a check only when the test says so.
struct SlowConnection final : engine::Component, Utils::InternetConnection::IConnection {
  // Keeps the listener and calls nothing, which leaves the check pending until the test calls
  // answer. A second check replaces the first listener.
  void CheckConnection(engine::Listener<bool> onConnectionAction) override { answer = onConnectionAction; }
  void InvokeOnConnection(engine::Listener<>) override {}
  bool IsInternetAvailable() const override { return true; }
  engine::Listener<bool> answer;
};
ENGINE_COMPONENT(SlowConnection);

class ScreensTest : public TouchTest {
 protected:
  // The framework's own screens and the fixture's: those of the later folders are not linked into this test.
  ScreensTest() {
    Load("fixtures/screens/menu");
    for (const char* address : {"common/screens/set", "fixtures/screens/set"}) {
      const auto set = engine::RequireAsset<ScreenSet>(address);
      engine::Find<ScreenController>()->AddScreenSet(set);
      // Maps the prefab's object name to the screen's id, since ShowScreenSignal takes the id and
      // the tests speak in names.
      for (const ScreenData& data : set->ScreenDatas()) _ids[data.ScreenPrefab()->Owner().Name()] = data.ID();
    }
  }

  void Settle() { RunSeconds(0.6f); }
  void Open(const std::string& name) {
    Signals::Get<ShowScreenSignal>().Dispatch(_ids.at(name));
    Settle();
  }
  void Back() {
    engine::FeedBack();
    Settle();
  }
  // Reads the two addends as single digits at positions 0 and 2, so "3+4" gives the sum "7". The
  // search compares "is this the sum" with rightly: true finds the correct label, false the first
  // wrong one. A label that fits must exist, as the result is dereferenced at once.
  void Answer(bool rightly) {
    const std::string question = FindObject("Question")->Get<engine::Text>()->Content();
    const std::string sum = std::to_string(question[0] - '0' + question[2] - '0');
    const auto labels = FindObject("Answers")->GetAllInChildren<engine::Text>();
    TapOn((*std::ranges::find(labels, rightly, [&](const auto& label) { return label->Content() == sum; }))->Owner());
    Settle();
  }
  // From back to front.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const engine::Ref<BaseScreen>& screen : engine::FindAll<BaseScreen>()) {
      // Cuts the name at the first bracket, which drops a suffix added to a copy. Without a
      // bracket, find returns npos and the whole name is kept.
      names.push_back(screen->Owner().Name().substr(0, screen->Owner().Name().find('(')));
    }
    return names;
  }

  std::map<std::string, int> _ids;
};

TEST_F(ScreensTest, OnlyTheRightAnswerOpensAGuardedScreen) {
  std::string heard;
  Signals::Get<ScreenShowedSignal>().AddListener([&] { heard += "shown "; });
  Signals::Get<LastActiveScreenHidedSignal>().AddListener([&] { heard += "empty "; });
  for (const bool rightly : {false, true}) {
    EXPECT_THAT(Shown(), IsEmpty());
    TapOn("Parents");
    Settle();
    EXPECT_THAT(Shown(), ElementsAre("ParentGate"));
    Answer(rightly);
  }
  EXPECT_THAT(Shown(), ElementsAre("Guarded"));
  // The wrong answer gives "shown empty" as the gate opens and closes. The right one gives the
  // same again, then "shown" for the guarded screen: the gate is gone before its successor
  // appears.
  EXPECT_EQ(heard, "shown empty shown empty shown ");
}

TEST_F(ScreensTest, PassingAnotherGateDoesNotOpenWhatWaitedBehindAClosedOne) {
  Open("Guarded");
  Back();
  Signals::Get<ShowRateSignal>().Dispatch();
  Settle();
  // This gate stays open after a wrong answer, so both failures and the right answer fall on the
  // same one.
  Answer(false);
  Answer(false);
  EXPECT_EQ(engine::Find<ParentGateScreen>()->FailTriesCount(), 2);
  Answer(true);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ScreensTest, TheBackKeyUnwindsTheStackThenAsksToLeaveButNotWhileBusy) {
  Open("SoonIsland");
  Open("ConnectionAlert");
  EXPECT_THAT(Shown(), ElementsAre("SoonIsland", "ConnectionAlert"));
  Signals::Get<ShowProcessingSignal>().Dispatch(true);
  // Has to be ignored while the overlay is busy. Otherwise this press would close ConnectionAlert
  // and the next one SoonIsland, leaving nothing on view.
  Back();
  Signals::Get<ShowProcessingSignal>().Dispatch(false);
  Back();
  EXPECT_THAT(Shown(), ElementsAre("SoonIsland"));
  Back();
  Back();
  EXPECT_THAT(Shown(), ElementsAre("Exit"));
  TapOn("Leave");
  EXPECT_TRUE(engine::IsQuitRequested());
}

TEST_F(ScreensTest, AScreenReopenedOnItsWayOutStaysAndCanBeClosedAgain) {
  // The number of frames between the tap on Stay and the next back key, so the screen is reopened
  // at once or some way into its closing. The 0 comes twice because the single frame at the end of
  // a round shifts the second try to the other phase.
  for (const int frames : {0, 0, 6}) {
    Back();
    TapOn("Stay");
    RunFrames(frames);
    Back();
    ASSERT_THAT(Shown(), ElementsAre("Exit"));
    TapOn("Stay");
    Settle();
    ASSERT_THAT(Shown(), IsEmpty());
    RunFrames();  // the next round meets the other phase of the queues
  }
}

TEST_F(ScreensTest, AScreenThatNeedsTheInternetWaitsForTheCheck) {
  auto& connection = engine::CreateObject("Connection").Add<SlowConnection>();
  Open("Online");
  EXPECT_THAT(Shown(), IsEmpty());
  connection.answer(false);
  Settle();
  EXPECT_THAT(Shown(), ElementsAre("ConnectionAlert"));

  Open("Online");
  // Closes the alert that is still open from the first check, and with it drops the waiting
  // screen. The late answer below must then find nothing to open.
  Back();
  connection.answer(true);
  Settle();
  EXPECT_THAT(Shown(), IsEmpty()) << "closing a screen gives up the wait";

  Open("Online");
  connection.answer(true);
  Settle();
  EXPECT_THAT(Shown(), ElementsAre("Online"));
  EXPECT_EQ(FindObject("Content")->LocalPosition(), engine::Vec3(0));
}

TEST_F(ScreensTest, TheBusyOverlayHoldsTouchesBackUntilItHasFadedOut) {
  // The overlay is inactive until it is shown, so a plain search would miss it.
  const auto busy = engine::Find<::ProcessingScreen>(engine::Search::IncludeInactive);
  int completions = 0;
  busy->Show([&] { ++completions; });
  TapOn("Parents");
  Settle();
  EXPECT_EQ(completions, 1);
  busy->Hide(0.3f, 0);
  // Comes right after Hide, while the overlay is still fading, and must be swallowed like the tap
  // before it.
  TapOn("Parents");
  Settle();
  EXPECT_THAT(Shown(), IsEmpty());
  TapOn("Parents");
  Settle();
  EXPECT_THAT(Shown(), ElementsAre("ParentGate"));
}

TEST(ParentGateNumbersTest, AnswersDifferAndExactlyOneIsTheSum) {
  // The upper bound is exclusive, so with 2 both addends stay below 2. Nine answers are asked for
  // there and four distinct ones come, the sum among them.
  for (const auto& [highest, asked, given] : {std::tuple(9, 4, 4u), std::tuple(2, 9, 4u)}) {
    ParentGateNumbers numbers(1, highest, 1, highest);
    for (int round = 0; round < 200; ++round) {
      const std::vector<int> answers = numbers.GenerateValues(asked);
      ASSERT_EQ(std::set(answers.begin(), answers.end()).size(), given);
      ASSERT_EQ(std::ranges::count(answers, numbers.FirstNumber() + numbers.SecondNumber()), 1);
      ASSERT_LT(std::max(numbers.FirstNumber(), numbers.SecondNumber()), highest);
    }
  }
}

}  // namespace
}  // namespace OrvelCore::UI
