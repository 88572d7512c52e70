// The set pieces that take the car out of the child's hands for a moment: loops, trampolines, goo and chasers, each
// beside the test road's roadster.
#include "cars/car/car_wheel.h"
#include "cars/cars_signals.h"
#include "cars/goo/goo_segment.h"
#include "engine/content/action_event.h"
#include "engine/input/input_feed.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "framework/transition/scene_transition.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Vec2;
using Roadvale::CarWheel;

class SetPieceTest : public EngineTest {
 protected:
  void SetUp() override {
    Load("fixtures/drive");
    _car = CarWheel::instance;
    ASSERT_TRUE(_car);
    SceneTransition::onCarsTrackLoaded.Dispatch();
    RunSeconds(1);
  }

  engine::Body& Body() const { return *_car->rb2d; }
  Vec2 CarAt() const { return Body().Position(); }

  engine::Ref<CarWheel> _car;
};

struct LoopWatch {
  std::vector<bool> seen;
  void Heard(bool inLoop) { seen.push_back(inLoop); }
};

// The loop takes the car only when it comes forward and free: then the motors and the finger stop until it leaves.
TEST_F(SetPieceTest, ALoopTakesAForwardCarRoundAndGivesItBack) {
  engine::Object& loop = Build(R"({"name": "Loop", "position": [30, 0], "components": [
      {"type": "Roadvale.LoopScript", "firstPc": "Inner:PolygonCollider", "secondPc": "Outer:PolygonCollider"}],
    "children": [
      {"name": "Inner", "components": [{"type": "PolygonCollider", "enabled": false, "points": [[0, 0], [4, 0], [4, 4]]}]},
      {"name": "Outer", "components": [{"type": "PolygonCollider", "enabled": false, "points": [[0, 0], [4, 4], [0, 4]]}]}]})");
  const auto call = [&](std::string_view action) { engine::BoundAction(loop, action, std::nullopt).Invoke(); };
  const auto inner = loop.FindChild("Inner")->Get<engine::Collider>();
  const auto outer = loop.FindChild("Outer")->Get<engine::Collider>();

  LoopWatch watch;
  auto& signal = Kivo::Utils::Messaging::Signals::Get<Kivo::Utils::Messaging::CarsSignals::CarOnLoopSignal>();
  signal.AddListener(&watch, &LoopWatch::Heard);

  Body().SetVelocity({-6, 0});  // rolling back: it passes
  call("EnterLoop");
  EXPECT_TRUE(_car->IsEnabled());
  EXPECT_FALSE(inner->IsEnabled());
  call("ExitLoop");
  EXPECT_TRUE(watch.seen.empty()) << "leaving a loop it never entered says nothing";

  Body().SetVelocity({2, 0});  // slow: stopped and kicked round
  for (const auto& wheel : _car->wheels) wheel->useMotor = true;
  call("EnterLoop");
  EXPECT_FALSE(_car->IsEnabled());
  EXPECT_TRUE(inner->IsEnabled());
  EXPECT_FALSE(outer->IsEnabled());
  for (const auto& wheel : _car->wheels) EXPECT_FALSE(wheel->useMotor);
  RunFrames(2);
  EXPECT_GT(Body().Velocity().x, 2) << "the kick of (50, -100)";

  call("ChangeCollider");
  EXPECT_FALSE(inner->IsEnabled());
  EXPECT_TRUE(outer->IsEnabled());
  call("ExitLoop");
  EXPECT_TRUE(_car->IsEnabled());
  EXPECT_FALSE(outer->IsEnabled());
  EXPECT_FALSE(_car->accelerate);
  EXPECT_EQ(watch.seen, (std::vector<bool>{true, false}));

  Body().SetVelocity({0, 0});  // standing still counts as forward
  call("EnterLoop");
  EXPECT_FALSE(_car->IsEnabled());
  loop.SetActive(false);  // switched off with the car inside: the car is given back
  EXPECT_TRUE(_car->IsEnabled());
  signal.RemoveListener(&watch, &LoopWatch::Heard);
}

// A car too slow to get round is given back and not taken again on this pass, so that it drives on under the loop:
// whether it rolls back out of the mouth, or rocks to and fro at the foot of the climb and is never still.
TEST_F(SetPieceTest, ALoopGivesBackACarThatCannotGetRoundAndLetsItBy) {
  const auto rock = [&](float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Body().SetVelocity({frame % 40 < 20 ? 6.f : -6.f, 0});
      RunFrames(1);
    }
  };
  for (const bool rollsOut : {true, false}) {
    SCOPED_TRACE(rollsOut ? "rolls back out" : "rocks inside");
    engine::Object& loop = Build(R"({"name": "Loop", "position": [30, 0], "components": [
        {"type": "Roadvale.LoopScript", "firstPc": "Inner:PolygonCollider", "secondPc": "Outer:PolygonCollider"}],
      "children": [
        {"name": "Inner", "components": [{"type": "PolygonCollider", "enabled": false, "points": [[0, 0], [4, 0], [4, 4]]}]},
        {"name": "Outer", "components": [{"type": "PolygonCollider", "enabled": false, "points": [[0, 0], [4, 4], [0, 4]]}]}]})");
    const auto call = [&](std::string_view action) { engine::BoundAction(loop, action, std::nullopt).Invoke(); };
    Body().SetVelocity({8, 0});
    call("EnterLoop");
    ASSERT_FALSE(_car->IsEnabled());
    rock(3);
    EXPECT_FALSE(_car->IsEnabled()) << "a car on its way round is left alone";
    if (rollsOut) {
      call("ExitLoop");
    } else {
      rock(1.5f);
    }
    EXPECT_TRUE(_car->IsEnabled());
    Body().SetVelocity({8, 0});
    call("EnterLoop");
    EXPECT_TRUE(_car->IsEnabled()) << "it is not taken again";
    EXPECT_FALSE(loop.FindChild("Inner")->Get<engine::Collider>()->IsEnabled()) << "it drives on under the loop";
    loop.SetActive(false);
  }
}

// A trampoline throws only a car over its middle, once per arming, and its animation arms it again.
TEST_F(SetPieceTest, ATrampolineThrowsTheCarOncePerArming) {
  const float x = CarAt().x;
  engine::Object& pad = Build(fmt::format(R"({{"name": "Trampoline", "position": [{}, 0], "components": [
      {{"type": "BoxCollider", "isTrigger": true, "size": [1.5, 6]}}, {{"type": "Roadvale.Trampline", "force": 8000}}]}})",
                                          x + 0.2f));
  const auto trigger = pad.Get<engine::Collider>();
  ASSERT_TRUE(RunUntil([&] { return Body().Velocity().y > 5; }, 2)) << "thrown up";
  EXPECT_FALSE(trigger->IsEnabled()) << "fired, and disarmed until its animation arms it";
  ASSERT_TRUE(RunUntil([&] { return _car->CheckWheelOnRoad(); }, 5)) << "landed";
  Body().Halt();  // it came down rolling on its way
  for (const auto& joint : _car->wheels) joint->connectedBody->Halt();
  RunSeconds(0.5f);

  pad.SetPosition(Vec2(CarAt().x + 1.1f, 0));  // armed again, between the body and the front wheel
  engine::BoundAction(pad, "SwitchOnCollider", std::nullopt).Invoke();
  RunSeconds(0.3f);
  EXPECT_TRUE(trigger->IsEnabled()) << "a car off the middle is not thrown";
  pad.SetPosition(Vec2(CarAt().x, 0));
  ASSERT_TRUE(RunUntil([&] { return !trigger->IsEnabled(); }, 2)) << "over the middle it fires";
}

// A car that stops on a trampoline or a jelly is thrown on its way and comes down beside it, armed again as its
// animation arms it: thrown straight up, it came down onto it and hopped there for as long as it was armed.
TEST_F(SetPieceTest, ACarStoppedOnATrampolineOrAJellyIsThrownOffIt) {
  const struct {
    const char* component;
    Vec2 size, offset;
  } pieces[] = {
      {R"({"type": "Roadvale.Trampline", "force": 5500})", {2.2f, 1.8f}, {0, 1.7f}},
      {R"({"type": "Roadvale.Jelly", "force": 160})", {2.6f, 2.2f}, {0, 1.4f}},
  };
  for (const auto& each : pieces) {
    SCOPED_TRACE(each.component);
    const float road = _car->wheels[0]->connectedBody->Position().y - 1.25f;
    engine::Object& pad =
        Build(fmt::format(R"({{"name": "Pad", "position": [{}, {}], "components": [
        {{"type": "BoxCollider", "isTrigger": true, "size": [{}, {}], "offset": [{}, {}]}}, {}]}})",
                          CarAt().x, road, each.size.x, each.size.y, each.offset.x, each.offset.y, each.component));
    const auto trigger = pad.Get<engine::Collider>();
    int throws = 0;
    for (int second = 0; second < 3; ++second) {
      const float end = engine::Time() + 1;
      while (engine::Time() < end) {
        const bool armed = trigger->IsEnabled();
        RunFrames();
        throws += armed && !trigger->IsEnabled();
      }
      engine::BoundAction(pad, "SwitchOnCollider", std::nullopt).Invoke();
    }
    EXPECT_EQ(throws, 1);
    EXPECT_TRUE(_car->CheckWheelOnRoad());
    for (const auto& collider : _car->collider2Ds) {
      if (!collider->IsTrigger()) EXPECT_FALSE(collider->WorldBounds().Overlaps(trigger->WorldBounds())) << "on it";
    }
    engine::Destroy(pad);
    _car->Owner().SetPosition(Vec2(0, 2));
    Body().SetVelocity(Vec2(0));
    ASSERT_TRUE(RunUntil([&] { return _car->CheckWheelOnRoad() && std::abs(Body().Velocity().x) < 0.1f; }, 5));
  }
}

// A strand's end sticks to the rear wheel, stretches behind the car, lets go past its length and is ready again;
// after its last let-go it goes back to how it was made.
TEST_F(SetPieceTest, GooSticksStretchesLetsGoAndIsReadyAgain) {
  const Vec2 car = CarAt();
  engine::Object& strand = Build(fmt::format(R"({{"name": "Goo", "position": [{}, 0], "components": [
      {{"type": "Roadvale.Goo.GooSegment", "_startStickTrigger": "Start", "_endStickTrigger": "End",
        "_width": 1, "_unstickDistance": 5, "_unsticksToDestroy": 2,
        "_normalCurve": [[0, 1], [0.5, 1], [1, 1]], "_stretchedCurve": [[0, 1], [0.5, 0.3], [1, 1]]}}],
    "children": [
      {{"name": "Start", "position": [-1, 0], "components": [
        {{"type": "CircleCollider", "isTrigger": true, "radius": 0.3}},
        {{"type": "Roadvale.Goo.GooStickTrigger", "_isActive": false}}]}},
      {{"name": "End", "position": [0, 0.5], "components": [
        {{"type": "CircleCollider", "isTrigger": true, "radius": 0.6}},
        {{"type": "Roadvale.Goo.GooStickTrigger", "_isActive": true, "targetStickObject": "RearWheel"}}]}}]}})",
                                             car.x - 2));
  const auto segment = strand.Get<Roadvale::Goo::GooSegment>();
  engine::Object& end = segment->EndPoint();

  // Push the car back over the end so that its rear wheel meets it.
  Body().SetVelocity({-4, 0});
  ASSERT_TRUE(RunUntil([&] { return !segment->EndStickTriggerActive(); }, 3)) << "stuck";
  EXPECT_TRUE(end.Parent()->Name().starts_with("RearWheel"));
  EXPECT_TRUE(segment->IsConnectedToWheel());

  Body().SetVelocity({12, 0});
  ASSERT_TRUE(RunUntil([&] { return segment->UnsticksCounter() == 1; }, 4)) << "let go past its length";
  EXPECT_TRUE(segment->EndStickTriggerActive()) << "armed again";
  EXPECT_EQ(end.Parent()->Name(), "Goo");
  EXPECT_NEAR(end.LocalPosition().x, 0, 0.01f);
}

// A chaser follows what woke it for its hunt time and then runs off; eyes stay in their sockets.
TEST_F(SetPieceTest, AChaserFollowsTheCarForAWhileAndHides) {
  const Vec2 car = CarAt();
  engine::Object& ghost = Build(fmt::format(R"({{"name": "Ghost", "position": [{}, {}], "components": [
      {{"type": "CircleCollider", "isTrigger": true, "radius": 3}},
      {{"type": "Roadvale.StalkAndHide", "_huntTime": 1, "_speed": 10, "_Offset": [-2, 3],
        "_hideOffset": [0, 50], "_hideDuration": 1}}]}})",
                                            car.x, car.y + 1));
  RunFrames(3);
  ASSERT_TRUE(ghost.Get<engine::Collider>());
  EXPECT_FALSE(ghost.Get<engine::Collider>()->IsEnabled()) << "no second wake-up while chasing";
  RunSeconds(0.8f);
  EXPECT_NEAR(ghost.Position().x, CarAt().x - 2, 0.5f);
  RunSeconds(1.5f);
  EXPECT_GT(ghost.Position().y, CarAt().y + 20) << "ran off";
}

// A ball that the car has rolled over and holds between its wheels answers a finger all the same: it cannot hop up
// there, so it slips out from under the car, and the car meets it again once it is clear.
TEST_F(SetPieceTest, ABallHeldUnderTheCarSlipsOutAtATap) {
  const Vec2 car = CarAt();
  engine::Object& ball = Build(fmt::format(R"({{"name": "Ball", "position": [{}, -0.2], "components": [
      {{"type": "Body", "mass": 0.5}}, {{"type": "CircleCollider", "radius": 0.42}}],
    "children": [{{"name": "Reach", "layer": "Fingers", "position": [0, 0, -2], "components": [
      {{"type": "BoxCollider", "isTrigger": true, "size": [2.6, 2.6]}}, {{"type": "Roadvale.TapHop"}}]}}]}})",
                                           car.x));
  RunSeconds(0.5f);
  const auto carBody = _car->rb2d->Owner().Get<engine::Collider>();
  const auto isUnder = [&] {
    const engine::Rect over = carBody->WorldBounds();
    return ball.Position().x > over.min.x + 0.3f && ball.Position().x < over.max.x - 0.3f;
  };
  ASSERT_TRUE(isUnder()) << "the car stands over the ball";

  const Vec2 at(engine::Camera::Main()->WorldToScreen({ball.Position().x, ball.Position().y, -2}));
  engine::FeedPress(1, at);
  RunFrames(2);
  engine::FeedRelease(1);
  EXPECT_TRUE(RunUntil([&] { return !isUnder(); }, 2)) << "still under the car at x " << ball.Position().x;
  const auto own = ball.Get<engine::Collider>();
  EXPECT_TRUE(RunUntil([&] { return !own->Ignores(*carBody); }, 2)) << "the car meets it again";
}

}  // namespace
