#include "cars/water/sleigh_track.h"
#include "engine/physics/body.h"
#include "engine/render/camera/camera.h"
#include "tests/support/touch_test.h"

namespace {

using SnowTrack::MovementDirrection;
using SnowTrack::SleighDirection;

// The sleigh of its own scene: a tap on the side it travels to pushes it, a tap behind it brakes it, and a finger on
// it carries it.
class SleighControlsTest : public TouchTest {
 protected:
  void SetUp() override {
    Load("fixtures/sleigh");
    _sleigh = engine::FindObject("Sleigh");
    ASSERT_TRUE(_sleigh);
    _body = _sleigh->Get<engine::Body>();
    _direction = _sleigh->Get<SleighDirection>();
    RunSeconds(0.5f);
  }
  float Speed() const { return _body->Velocity().x; }

  engine::Ref<engine::Object> _sleigh;
  engine::Ref<engine::Body> _body;
  engine::Ref<SleighDirection> _direction;
};

TEST_F(SleighControlsTest, PushesUpToItsTopSpeedBrakesAndTurnsRoundOnlyWhileBrakingAtRest) {
  Press({1100, 360});
  float fastest = 0;
  ASSERT_TRUE(RunUntil([&] { return (fastest = std::max(fastest, Speed())) > 9; }, 15));
  RunSeconds(2);
  EXPECT_LT(std::max(fastest, Speed()), 11.5f) << "the push stops at its top speed";
  EXPECT_EQ(_direction->Direction(), MovementDirrection::forward);
  Release();

  Press({150, 360});
  ASSERT_TRUE(RunUntil([&] { return std::abs(Speed()) <= 0.5f; }, 15)) << "a tap behind it brakes";
  const MovementDirrection first = _direction->Direction();
  RunFrames();
  EXPECT_NE(_direction->Direction(), first) << "braking at rest, it turns round every frame";
  Release();
  RunFrames(2);
  const MovementDirrection settled = _direction->Direction();
  RunFrames(5);
  EXPECT_EQ(_direction->Direction(), settled) << "and stops turning once the finger lifts";
}

TEST_F(SleighControlsTest, AFingerOnItCarriesItAndLetsItFall) {
  const auto camera = engine::Camera::Main();
  const engine::Vec2 on = camera->WorldToScreen(_sleigh->Position());
  const float ground = _body->Position().y;
  Press(on);
  MoveTo(on + engine::Vec2(0, 200), 30);
  RunSeconds(1);
  EXPECT_GT(_body->Position().y, ground + 2) << "carried up";
  EXPECT_LE(std::abs(_body->Angle()), 90.01f);
  Release();
  ASSERT_TRUE(RunUntil([&] { return _body->Position().y < ground + 0.3f; }, 5)) << "and dropped back onto the snow";
}

// A wrist resting on the bottom edge, the other hand's taps and a second finger on the sleigh leave each finger its own
// work: the hand that comes down beside the wrist decides, and the finger that carries keeps the sleigh until it lifts.
TEST_F(SleighControlsTest, EveryFingerKeepsItsOwnWork) {
  engine::FeedPress(1, {1100, 20});  // a wrist, on the side it travels to
  RunFrames();
  ASSERT_TRUE(RunUntil([&] { return Speed() > 3; }, 10));
  Press({150, 360}, 2);
  EXPECT_TRUE(RunUntil([&] { return std::abs(Speed()) <= 0.5f; }, 15)) << "the hand beside the wrist brakes";
  Release(2);
  engine::FeedRelease(1);
  RunFrames();

  const auto camera = engine::Camera::Main();
  const float ground = _body->Position().y;
  engine::FeedPress(3, {1100, 360});  // the other hand holds the way on
  RunFrames();
  const engine::Vec2 on = camera->WorldToScreen(_sleigh->Position());
  const float x = _body->Position().x;
  Press(on, 4);
  MoveTo(on + engine::Vec2(0, 200), 30, 4);
  Press(camera->WorldToScreen(_sleigh->Position()), 5);  // a second finger taps the carried sleigh
  Release(5);
  RunSeconds(1);
  EXPECT_GT(_body->Position().y, ground + 2) << "carried up by its own finger";
  EXPECT_NEAR(_body->Position().x, x, 1) << "straight up with its finger, not towards the one that holds the way";
  const float carried = _body->Position().y;
  Release(4);
  EXPECT_TRUE(RunUntil([&] { return _body->Position().y < carried - 1; }, 5)) << "let go as its finger lifts";
  engine::FeedRelease(3);
  RunFrames();
}

}  // namespace
