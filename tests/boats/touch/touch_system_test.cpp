#include "boats/touch/touch_system.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "services/touch/drag_touchable.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Vec2;

std::string heard;

class Grabbed final : public engine::Component, public Game::Reusable::Touchable::IDragTouchable {
  void OnTouchBegan(Vec2, int) override { Note("began"); }
  void OnTouchMoved(Vec2, int) override {}
  void OnTouchEnded(Vec2, int) override { Note("ended"); }
  void OnClick() override { Note("click"); }
  bool IsEnabled() const override { return Component::IsEnabled(); }
  void Note(const char* what) { heard += fmt::format("{}.{} ", Owner().Name(), what); }
};
ENGINE_COMPONENT(Grabbed);

// A camera that shows ten units from bottom to top, a duck on the left that can be dragged, and a rock on the right
// that cannot.
class TouchSystemTest : public EngineTest {
 protected:
  TouchSystemTest() {
    heard.clear();
    Build(R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    Build(R"({"name": "Touch", "components": [{"type": "Game.Reusable.Touchable.TouchSystem", "touchMask": "all"}]})");
    Build(R"({"name": "Duck", "position": [-4, 0, 0], "components": [
        {"type": "BoxCollider", "size": [2, 2]}, {"type": "Grabbed"}]})");
    Build(R"({"name": "Rock", "position": [4, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2]}]})");
    RunFrames();
  }

  static constexpr Vec2 kDuck{352, 360}, kRock{928, 360}, kSea{640, 650};
};

// A finger put down on what cannot be dragged takes nothing, and leaves every other finger as it was: one lifted in the
// same frame, wherever that finger comes in the frame's list, and one that lands on the duck beside it.
TEST_F(TouchSystemTest, AFingerLiftedWhileAnotherLandsOnTheRockIsStillServed) {
  engine::FeedPress(1, kDuck);
  RunFrames();
  engine::FeedPress(2, kRock);
  engine::FeedRelease(1);
  RunFrames(2);
  EXPECT_EQ(heard, "Duck.began Duck.ended Duck.click ");
  engine::FeedRelease(2);
  RunFrames();

  // Now the rock's finger takes the lower id, and so comes before the duck's in the frame.
  heard.clear();
  engine::FeedPress(3, kSea);
  engine::FeedPress(4, kDuck);
  RunFrames();
  engine::FeedRelease(3);
  RunFrames();
  engine::FeedPress(5, kRock);
  engine::FeedRelease(4);
  RunFrames(2);
  EXPECT_EQ(heard, "Duck.began Duck.ended Duck.click ");
  engine::FeedRelease(5);
  RunFrames();

  heard.clear();
  engine::FeedPress(6, kRock);
  engine::FeedPress(7, kDuck);
  RunFrames();
  EXPECT_EQ(heard, "Duck.began ");
  engine::FeedRelease(6);
  engine::FeedRelease(7);
  RunFrames();
}

// A hand that comes to rest on the sea while the other carries the duck, or lifts from it again, leaves the duck with
// its finger: it is let go only when that finger lifts.
TEST_F(TouchSystemTest, TheDuckStaysWithItsFingerWhileAnotherHandRestsAndLifts) {
  engine::FeedPress(1, kDuck);
  RunFrames(15);  // held past a tap
  engine::FeedPress(2, kSea);
  RunFrames(2);
  engine::FeedMove(1, kDuck + Vec2(40, 0));
  engine::FeedRelease(2);
  RunFrames(2);
  EXPECT_EQ(heard, "Duck.began ");
  engine::FeedRelease(1);
  RunFrames();
  EXPECT_EQ(heard, "Duck.began Duck.ended ");
}

// A second finger that comes down on the duck while the first carries it waits, and takes it up once the first lifts;
// a tap of it meanwhile neither drops the duck nor sends it anywhere.
TEST_F(TouchSystemTest, TheDuckGoesWithOneFingerAtATime) {
  engine::FeedPress(1, kDuck);
  RunFrames(15);
  engine::FeedPress(2, kDuck);
  RunFrames();
  engine::FeedRelease(2);
  RunFrames();
  EXPECT_EQ(heard, "Duck.began ");
  engine::FeedPress(3, kDuck + Vec2(10, 0));
  RunFrames(15);
  engine::FeedRelease(1);
  RunFrames();
  EXPECT_EQ(heard, "Duck.began Duck.ended Duck.began ");
  RunFrames(15);
  engine::FeedRelease(3);
  RunFrames();
  EXPECT_EQ(heard, "Duck.began Duck.ended Duck.began Duck.ended ");
}

// The duck is a fifth of the screen across; a small child's finger that lands beside it still means it, but one that
// lands beside the rock, which cannot be dragged, takes nothing.
TEST_F(TouchSystemTest, AFingerBesideTheDuckTakesItAndOneFartherOffTakesNothing) {
  const struct {
    Vec2 at;
    const char* heard;
  } cases[] = {
      {kDuck + Vec2(100, 0), "Duck.began Duck.ended Duck.click "},
      {kDuck + Vec2(0, -110), "Duck.began Duck.ended Duck.click "},
      {kDuck + Vec2(130, 0), ""},
      {kRock - Vec2(100, 0), ""},
  };
  for (const auto& each : cases) {
    heard.clear();
    engine::FeedPress(1, each.at);
    RunFrames();
    engine::FeedRelease(1);
    RunFrames();
    EXPECT_EQ(heard, each.heard) << each.at.x << ", " << each.at.y;
  }
}

}  // namespace
