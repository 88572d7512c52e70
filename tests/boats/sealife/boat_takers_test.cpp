#include <fmt/format.h>

#include "boats/boat/boat_drag.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Object;
using engine::Vec2;
using Game::Games::Boats::BoatDrag;

// A bare boat that floats in no water, and the zones that take hold of it.
class BoatTakersTest : public EngineTest {
 protected:
  BoatTakersTest() {
    Object& boat = Build(R"({"name": "Boat", "tag": "Boat", "position": [-20, 0], "components": [
        {"type": "Body", "gravityScale": 0, "linearDrag": 0.8, "freezeRotation": true},
        {"type": "BoxCollider", "size": [2, 1]}, {"type": "TargetJoint", "enabled": false, "autoTarget": false},
        {"type": "Game.Games.Boats.BoatDrag", "_centerOfMass": ".", "heroPosition": ".", "ropePosition": "."}]})");
    BoatDrag::instance = boat.Get<BoatDrag>();
  }

  static BoatDrag& Boat() { return *BoatDrag::instance; }
  // Puts the boat at `x` with a speed along x that nothing slows.
  void Sail(float x, float vx) {
    Boat().rigid->linearDrag = 0;
    Boat().Owner().SetPosition(Vec2(x, 0));
    Boat().rigid->SetVelocity({vx, 0});
  }
};

// The ramp pushes only a boat that came up it from its foot, moves right faster than 0.1 and is not held.
TEST_F(BoatTakersTest, TheRampLaunchesOnlyAFreeBoatThatComesUpItToTheRight) {
  Object& ramp = Build(R"({"name": "Ramp", "children": [
      {"name": "Push", "active": false},
      {"name": "Entry", "components": [{"type": "BoxCollider", "size": [40, 10]},
        {"type": "Game.Games.Boats.TramplineEffectorActivator"}]},
      {"name": "Lip", "position": [30, 0], "components": [{"type": "BoxCollider", "size": [2, 10]},
        {"type": "Game.Games.Boats.TramplineEffectorDisabler"}]},
      {"name": "Controller", "components": [{"type": "BoxCollider", "size": [40, 10]},
        {"type": "Game.Games.Boats.TramplineEffectorController", "tramplineEffector": "Push",
         "effectorActivator": "Entry", "effectorDisabler": "Lip"}]}]})");
  const struct {
    float vx;
    bool held, launches;
  } cases[] = {{0.1f, false, false}, {0.11f, false, true}, {-3, false, false}, {3, true, false}, {3, false, true}};
  for (const auto& each : cases) {
    Sail(0, each.vx);
    Boat().isDraging = each.held;
    RunFrames(6);
    EXPECT_EQ(ramp.FindChild("Push")->IsActiveSelf(), each.launches) << each.vx << (each.held ? " held" : "");
    // Out of the zones, the push stops at once.
    Sail(-60, 0);
    RunFrames(3);
    EXPECT_FALSE(ramp.FindChild("Push")->IsActiveSelf());
  }
  // The lip ends a launch on the step that the boat reaches it.
  Boat().isDraging = false;
  Sail(20, 3);
  RunFrames(4);
  ASSERT_TRUE(ramp.FindChild("Push")->IsActiveSelf());
  Sail(30, 3);
  RunFrames(3);
  EXPECT_FALSE(ramp.FindChild("Push")->IsActiveSelf());
}

// A slow boat is drawn in for a second and then drifts; a fast one only slows. Whichever way it leaves, held by the
// child or not, it has its own drag back.
TEST_F(BoatTakersTest, TheWhaleHoldsASlowBoatForASecondAndAlwaysGivesItsDragBack) {
  Build(
      R"({"name": "Whale", "position": [0, 0], "components": [{"type": "BoxCollider", "size": [8, 10], "isTrigger": true},
      {"type": "WhaleBoat"}]})");
  const struct {
    float vx;
    bool pulled, leavesHeld;
  } cases[] = {{6, false, false}, {4, true, false}, {4, true, true}};
  for (const auto& each : cases) {
    Sail(-4.5f, each.vx);
    Boat().rigid->linearDrag = 0.8f;
    Boat().isDraging = false;
    RunFrames(3);
    Boat().rigid->SetVelocity({0, 0});
    EXPECT_FLOAT_EQ(Boat().rigid->linearDrag, 1) << each.vx;
    EXPECT_EQ(Boat().joint->IsEnabled(), each.pulled) << each.vx;
    RunSeconds(1.2f);
    EXPECT_FALSE(Boat().joint->IsEnabled()) << each.vx;

    Boat().isDraging = each.leavesHeld;
    Boat().Owner().SetPosition(Vec2(-30, 0));
    RunFrames(3);
    EXPECT_FLOAT_EQ(Boat().rigid->linearDrag, 0.8f) << each.vx << (each.leavesHeld ? " held" : "");
  }
}

}  // namespace
