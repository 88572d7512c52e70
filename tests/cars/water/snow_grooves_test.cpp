#include <fmt/format.h>

#include "cars/car/car_wheel.h"
#include "cars/water/car_wheel_sleigh_activator.h"
#include "cars/water/sleigh_track.h"
#include "engine/physics/body.h"
#include "engine/render/shapes/trail_renderer.h"
#include "tests/support/touch_test.h"

namespace {

using Roadvale::CarWheel;
using Roadvale::Cars::CarWheelSleighActivator;

std::vector<engine::Ref<engine::Object>> Segments() {
  std::vector<engine::Ref<engine::Object>> found;
  for (const auto& segment : engine::FindAll<SnowTrack::SleighTrackSegment>()) found.push_back(&segment->Owner());
  return found;
}

int Grooves(const CarWheelSleighActivator& grooves) {
  return static_cast<int>(static_cast<bool>(grooves.frontWheelItem.track)) +
         static_cast<int>(static_cast<bool>(grooves.middleWheelItem.track)) +
         static_cast<int>(static_cast<bool>(grooves.rearWheelItem.track));
}

class SnowGroovesTest : public TouchTest {
 protected:
  // A car with `axles` wheels, the first of them without a round collider when `flat` is set.
  engine::Object& CarWith(int axles, bool flat = false) {
    std::string joints, wheels, bodies;
    for (int i = 0; i < axles; ++i) {
      joints += fmt::format(R"({}{{"type": "WheelJoint", "connectedBody": "W{}", "anchor": [{}, 0]}})", i ? ", " : "",
                            i, 2 * i);
      wheels += fmt::format(R"({}".:WheelJoint:{}")", i ? ", " : "", i);
      const std::string shape = flat && i == 0 ? R"({"type": "BoxCollider", "size": [2, 0.4]})"
                                               : R"({"type": "CircleCollider", "radius": 1.25})";
      bodies += fmt::format(
          R"({}{{"name": "W{}", "position": [{}, 0], "scale": 1.2, "components": [{{"type": "Body"}}, {}]}})",
          i ? ", " : "", i, 2 * i, shape);
    }
    return Build(
        fmt::format(R"({{"name": "Car", "position": [0, 50], "components": [{{"type": "Body", "kind": "Kinematic"}},
        {}, {{"type": "Roadvale.CarWheel", "wheels": [{}]}}], "children": [{}]}})",
                    joints, wheels, bodies));
  }
};

// Three axles plough three grooves; two or four plough two, from the first two joints; one ploughs none.
TEST_F(SnowGroovesTest, EachCarGetsItsGroovesOnceByItsAxles) {
  for (const auto& [axles, grooves] : std::vector<std::pair<int, int>>{{2, 2}, {3, 3}, {4, 2}, {1, 0}}) {
    engine::Object& car = CarWith(axles);
    auto activator = car.Get<CarWheelSleighActivator>();
    ASSERT_TRUE(activator) << "the controller brings its sleigh switch";
    EXPECT_EQ(Grooves(*activator), 0) << "off the snow, nothing is ploughed";
    activator->AddSleighTracks();
    activator->AddSleighTracks();
    EXPECT_EQ(Grooves(*activator), grooves) << axles << " axles";
    EXPECT_EQ(static_cast<int>(car.GetAllInChildren<SnowTrack::SleighTrack>().size()), grooves) << "never twice";
    activator->RemoveSleighTracks();
    RunFrames();
    EXPECT_EQ(Grooves(*activator), 0);
    EXPECT_TRUE(car.GetAllInChildren<SnowTrack::SleighTrack>().empty());
    EXPECT_FALSE(car.FindChild("W0/front")) << "its points go with it";
    engine::Destroy(engine::Ref<engine::Entity>(&car));
    RunFrames();
  }
}

// The lines run at the wheel's middle and below it by its diameter less the offset, as wide as the wheel; a runner
// without a round collider has no width, and its lower line runs just above its middle.
TEST_F(SnowGroovesTest, TheGrooveIsSizedByTheWheel) {
  engine::Object& car = CarWith(2, true);
  auto activator = car.Get<CarWheelSleighActivator>();
  activator->AddSleighTracks();
  RunFrames();
  const auto &round = activator->rearWheelItem, &runner = activator->frontWheelItem;
  const float diameter = 2 * 1.25f * 1.2f;
  EXPECT_NEAR(round.track->TrackWidth(), diameter * 1.05f, 1e-4f);
  EXPECT_NEAR(round.back->Position().y, round.front->Position().y - (diameter - 0.4f), 1e-4f);
  EXPECT_EQ(runner.track->TrackWidth(), 0);
  EXPECT_NEAR(runner.back->Position().y - runner.front->Position().y, 0.4f, 1e-4f);
}

// The roadster on the snow: its grooves run on behind its wheels, break over a gap and start again on landing, and
// the old ones lie on until the car has gone far enough.
TEST_F(SnowGroovesTest, GroovesFollowTheWheelsBreakOverAGapAndAreClearedFarBehind) {
  Load("fixtures/City_Christmas");
  const auto car = CarWheel::instance;
  ASSERT_TRUE(car);
  auto grooves = car->Get<CarWheelSleighActivator>();
  ASSERT_TRUE(RunUntil([&] { return car->canDragCar; }, 2));
  EXPECT_EQ(Grooves(*grooves), 2) << "entering the snow twice does not double them";
  const auto at = [&] { return car->rb2d->Position().x; };
  Press({1200, 400});
  ASSERT_TRUE(RunUntil([&] { return at() > 20; }, 10));
  const auto before = Segments();
  ASSERT_GE(before.size(), 2u) << "a stretch behind each wheel";
  for (const auto& segment : before) {
    EXPECT_TRUE(segment->FindChild("BackLine"));
    EXPECT_TRUE(segment->FindChild("FrontLine"));
  }
  int longest = 0;
  for (const auto& segment : Segments()) {
    longest = std::max(longest, segment->FindChild("FrontLine")->Get<engine::TrailRenderer>()->PointCount());
  }
  EXPECT_GT(longest, 20) << "a wheel on the road draws on and on";
  const auto landedAgain = [&] {
    const auto wheels = engine::FindAll<SnowTrack::SleighOnGround>();
    return at() > 100 && std::ranges::all_of(wheels, [](const auto& wheel) { return wheel->IsOnGround(); });
  };
  ASSERT_TRUE(RunUntil(landedAgain, 15));
  RunSeconds(0.5f);
  // The ramp ends at 72 and the far road begins at 90: each wheel starts a stretch of its own on landing, and no
  // stretch reaches across the gap. (A wheel may also bounce clear of the road before that, as chance has it.)
  int landed = 0;
  for (const auto& segment : Segments()) {
    const engine::Rect bounds = segment->FindChild("FrontLine")->Get<engine::TrailRenderer>()->WorldBounds();
    EXPECT_FALSE(bounds.min.x < 72 && bounds.max.x > 90) << "a jump breaks each groove";
    landed += bounds.min.x > 80;
  }
  EXPECT_GE(landed, 2) << "both wheels plough on from where they land";
  Release();
  RunSeconds(8);
  for (const auto& segment : before) EXPECT_FALSE(segment) << "far behind, the first stretches are gone";
  EXPECT_GE(Segments().size(), 2u) << "the stretches near the car lie on";
}

}  // namespace
