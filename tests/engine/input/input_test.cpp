#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/input_feed.h"
#include "engine/platform/disk.h"
#include "engine/runtime.h"

namespace engine {
namespace {

class Touching : public testing::Test {
 protected:
  // Runs a frame and gives its touches, each as id, phase and x.
  std::string Frame() {
    runtime.RunFrame();
    std::string text;
    for (const Touch& touch : Touches()) {
      text +=
          fmt::format("{}{} {} {}", text.empty() ? "" : ", ", touch.fingerId, EnumName(touch.phase), touch.position.x);
    }
    return text;
  }

  Runtime runtime{{}};
};

TEST_F(Touching, ADoubleClickWithinOneFrameIsSpreadOverFour) {
  for (const float x : {10.f, 20.f}) {
    FeedPress(kMousePointer, {x, 0});
    FeedMove(kMousePointer, {x + 1, 0});
    FeedRelease(kMousePointer);
  }
  EXPECT_EQ(Frame(), "0 Began 10");
  EXPECT_EQ(Frame(), "0 Ended 11");
  EXPECT_EQ(Frame(), "0 Began 20");
  EXPECT_EQ(Frame(), "0 Ended 21");
  EXPECT_EQ(Frame(), "");
}

TEST_F(Touching, FingersTakeTheLowestFreeSlotAndOnlyAMouseAlwaysMoves) {
  FeedPress(kMousePointer, {1, 0});
  FeedPress(71, {2, 0});
  Frame();
  EXPECT_EQ(Frame(), "0 Moved 1, 1 Stationary 2");
  FeedRelease(kMousePointer);
  FeedPress(72, {3, 0});
  FeedMove(71, {5, 0});
  FeedMove(71, {9, 0});
  EXPECT_EQ(Frame(), "0 Ended 1, 1 Moved 9, 2 Began 3");
  EXPECT_EQ(FindTouch(1)->delta, Vec2(7, 0));
  FeedPress(73, {4, 0});
  EXPECT_EQ(Frame(), "0 Began 4, 1 Stationary 9, 2 Stationary 3");

  for (int palm = 100; palm < 120; ++palm) FeedPress(palm, {});
  Frame();
  EXPECT_EQ(std::ssize(Touches()), kMaxFingers);
}

TEST_F(Touching, WithoutMultiTouchTheNewestFingerTakesThePlaceOfAHeldOne) {
  SetMultiTouch(false);
  const float kAbove = 0.5f * static_cast<float>(ScreenHeight());
  FeedPress(1, {1, kAbove});
  FeedPress(2, {2, kAbove});
  EXPECT_EQ(Frame(), "0 Began 1");
  EXPECT_EQ(Frame(), "0 Canceled 1");
  // The finger that lost its place is ignored until it lifts, and comes back only with a new press.
  FeedMove(1, {5, kAbove});
  FeedRelease(1);
  EXPECT_EQ(Frame(), "0 Began 2");
  FeedPress(1, {6, kAbove});
  FeedRelease(1);
  EXPECT_EQ(Frame(), "0 Canceled 2");
  EXPECT_EQ(Frame(), "0 Began 6");
  EXPECT_EQ(Frame(), "0 Ended 6");
  FeedRelease(2);
  EXPECT_EQ(Frame(), "");
}

TEST_F(Touching, WithoutMultiTouchAWristOnTheBottomEdgeWaitsForTheHeldFingerToLiftAndTheNextOneTakesItsPlace) {
  SetMultiTouch(false);
  ASSERT_GT(ScreenHeight(), 0);
  const float wrist = 0.02f * static_cast<float>(ScreenHeight()), hand = 0.5f * static_cast<float>(ScreenHeight());
  FeedPress(1, {1, hand});
  EXPECT_EQ(Frame(), "0 Began 1");
  FeedPress(2, {2, wrist});
  EXPECT_EQ(Frame(), "0 Stationary 1");
  FeedMove(1, {3, hand});
  EXPECT_EQ(Frame(), "0 Moved 3");
  FeedRelease(1);
  EXPECT_EQ(Frame(), "0 Ended 3");
  EXPECT_EQ(Frame(), "0 Began 2");
  FeedPress(4, {4, hand});
  EXPECT_EQ(Frame(), "0 Canceled 2");
  EXPECT_EQ(Frame(), "0 Began 4");
}

// Each frame gives the x of the finger that holds, or "-" for none.
TEST_F(Touching, TheHoldingFingerKeepsItsHoldUntilItLiftsAndOnlyAWristGivesItUp) {
  const float wrist = 0.02f * static_cast<float>(ScreenHeight()), hand = 0.5f * static_cast<float>(ScreenHeight());
  HoldingFinger holding;
  const auto held = [&] {
    Frame();
    const Touch* touch = holding.Find();
    return touch ? fmt::format("{}", touch->position.x) : std::string("-");
  };
  FeedPress(1, {1, hand});
  EXPECT_EQ(held(), "1");
  FeedPress(2, {2, hand});  // a tap of the other hand
  EXPECT_EQ(held(), "1");
  FeedRelease(1);
  EXPECT_EQ(held(), "-");  // the hold ends before the next begins
  EXPECT_EQ(held(), "2");
  FeedPress(3, {3, hand});  // takes the slot that the first finger left
  EXPECT_EQ(held(), "2");
  FeedRelease(2);
  FeedRelease(3);
  EXPECT_EQ(held(), "-");
  FeedPress(4, {4, wrist});
  EXPECT_EQ(held(), "4");
  FeedPress(5, {5, hand});
  EXPECT_EQ(held(), "-");
  EXPECT_EQ(held(), "5");
  FeedRelease(5);
  EXPECT_EQ(held(), "-");
  EXPECT_EQ(held(), "4");
}

// A finger that carries something else is never held, and one that comes to carry something ends its hold.
TEST_F(Touching, TheHoldingFingerPassesOverTakenFingers) {
  const float hand = 0.5f * static_cast<float>(ScreenHeight());
  HoldingFinger holding;
  std::vector<int> taken;
  const auto held = [&] {
    Frame();
    const Touch* touch = holding.Find(taken);
    return touch ? fmt::format("{}", touch->position.x) : std::string("-");
  };
  FeedPress(1, {1, hand});
  taken = {0};
  EXPECT_EQ(held(), "-");
  FeedPress(2, {2, hand});
  EXPECT_EQ(held(), "2");
  taken = {0, 1};
  EXPECT_EQ(held(), "-");
  taken = {1};
  EXPECT_EQ(held(), "1");
}

TEST_F(Touching, AHoldCancelsEveryFingerLosesItsTapsAndLetsAFingerStillDownBeginAfterIt) {
  const float hand = 0.5f * static_cast<float>(ScreenHeight());
  FeedPress(1, {1, hand});
  Frame();
  SetTouchesHeld(true);
  FeedPress(2, {2, hand});
  FeedBack();
  EXPECT_EQ(Frame(), "0 Canceled 1");
  EXPECT_FALSE(WasBackPressed());
  FeedRelease(2);
  FeedPress(3, {3, hand});
  EXPECT_EQ(Frame(), "");
  EXPECT_FALSE(IsAnyFingerDown());
  FeedRelease(1);
  Frame();
  SetTouchesHeld(false);
  EXPECT_EQ(Frame(), "2 Began 3");
  EXPECT_TRUE(IsAnyFingerDown());
  FeedRelease(3);
  EXPECT_EQ(Frame(), "2 Ended 3");
}

// What a control that waits for a press, and what a watch for a child at play, make of a wrist and of a hand.
TEST_F(Touching, AWristRestingOnTheBottomEdgeIsNoPressAndKeepsNoChildBusy) {
  const float wrist = 0.02f * static_cast<float>(ScreenHeight()), hand = 0.5f * static_cast<float>(ScreenHeight());
  const auto seen = [&] {
    Frame();
    return fmt::format("{} {}", IsAnyFingerDown() ? "down" : "-", IsTouching() ? "touching" : "-");
  };
  FeedPress(1, {1, wrist});
  EXPECT_EQ(seen(), "- -");
  EXPECT_EQ(seen(), "- -");
  FeedPress(2, {2, hand});
  EXPECT_EQ(seen(), "down touching");
  FeedMove(2, {2, wrist});  // a hand that slides down onto the edge rests there
  EXPECT_EQ(seen(), "- -");
  FeedMove(2, {2, hand});
  EXPECT_EQ(seen(), "down touching");
  FeedRelease(2);
  EXPECT_EQ(seen(), "- touching");  // in the frame it lifts
  EXPECT_EQ(seen(), "- -");
  FeedRelease(1);
  EXPECT_EQ(seen(), "- -");
}

struct PauseSaver final : Component {
  void OnAppPause(bool paused) override { SaveFile(DataFolder() / "state", paused ? "paused" : "resumed"); }
};
ENGINE_COMPONENT(PauseSaver);

TEST_F(Touching, APauseCancelsTouchesAndWritesWhatItsListenersSave) {
  CreateObject("Saver").Add<PauseSaver>();
  FeedPress(1, {1, 0});
  Frame();
  FeedFocus(false);
  EXPECT_EQ(Frame(), "0 Canceled 1");
  EXPECT_TRUE(IsSuspended());
  EXPECT_EQ(ReadWholeFile(DataFolder() / "state"), "paused");

  FeedFocus(true);
  EXPECT_FALSE(IsSuspended());
  FeedMove(1, {2, 0});
  EXPECT_EQ(Frame(), "");
  EXPECT_EQ(LoadFile(DataFolder() / "state"), "resumed");
}

}  // namespace
}  // namespace engine
