/*
 * Drives a two-wheeled cart over roads made of chain colliders and checks that it keeps its speed,
 * its height and its wheels. The fixture's constructor builds the cart and hooks a controller into
 * the physics step; a test then sets the target speed, builds a road and lets time run. Tests that
 * watch for extremes add a second hook, which samples the cart at every step, because a jolt
 * between two checks would otherwise go unseen.
 */
#include "engine/content/addressing.h"
#include "engine/physics/joints.h"
#include "engine/scene/scene.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

constexpr float kWheelRadius = 1.3f;
constexpr float kTopSpeed = 45;

// A car as the game builds and drives it: wheel bodies under the chassis, and the tilt clamped at every step.
class CartTest : public PhysicsTest {
 protected:
  // With the chassis at 2.4 and the wheel centres 1 below it, the tyres start 0.1 above a road at
  // height 0. A test has to build that road before time runs, or the cart falls.
  CartTest() : _chassis(AddBody(Place("Cart", {5, 2.4f}))) {
    _chassis.mass = 15;
    _chassis.centerOfMass = Vec2(0, -1);
    AddBox(_chassis.Owner(), {6, 1.5f});
    // The rear wheel comes first, so _wheels[0] is at -2.2 and _wheels[1] at 2.2; the checks below
    // count on that order.
    for (const float x : {-2.2f, 2.2f}) {
      Object& wheel = Place("Wheel", {x, -1}, _chassis.Owner());
      auto& tyre = wheel.Add<CircleCollider>();
      tyre.SetRadius(kWheelRadius);
      tyre.SetFriction(4);
      _wheels.push_back(&AddBody(wheel));
      auto& joint = _chassis.Owner().Add<WheelJoint>();
      joint.connectedBody = _wheels.back();
      joint.anchor = {x, -1};
      joint.suspension.frequency = 6;
      _joints.push_back(&joint);
    }
    // The closure reads _speed at every step, so a test can change the target in the middle of a
    // run.
    EveryStep([this] {
      _chassis.SetAngle(Clamp(_chassis.Angle(), -47, 47));
      for (WheelJoint* joint : _joints) {
        joint->useMotor = true;
        // Motor speeds are in degrees a second, and negative ones drive to the right. For 45 units
        // a second the target is -45 / 1.3 radians, about -1983 degrees, reached 10 degrees a step
        // in some 4 seconds. A lower _speed takes hold in one step, since max picks the value
        // nearer zero.
        joint->motor = {std::max(joint->motor.speed - 10, -Degrees(_speed / kWheelRadius)), 500};
      }
    });
  }

  // Pieces 30 units long, with a point every half unit. Every `reversedEvery`th is wound from right to left.
  static void BuildRoad(int reversedEvery, const std::function<float(float)>& heightAt) {
    for (int piece = 0; piece < 20; ++piece) {
      const float start = 30.f * static_cast<float>(piece);
      std::vector<Vec2> points;
      // Points are local to the piece while heightAt takes the world's x. Steps of 0.5 are exact
      // in binary, so the loop reaches 30 and the last point coincides with the first of the next
      // piece.
      for (float x = 0; x <= 30; x += 0.5f) points.emplace_back(x, heightAt(start + x));
      // With 1 every piece is reversed, with 2 the odd ones, and with 1000 none of the 20.
      if (piece % reversedEvery == reversedEvery - 1) std::ranges::reverse(points);
      Place("Road", {start, 0}).Add<ChainCollider>().SetPoints(points);
    }
  }

  void ExpectWheelsInPlace() const {
    EXPECT_THAT(_wheels[0]->Owner().LocalPosition(), IsNear(Vec2(-2.2f, -1), 0.15f));
    EXPECT_THAT(_wheels[1]->Owner().LocalPosition(), IsNear(Vec2(2.2f, -1), 0.15f));
  }

  Body& _chassis;
  std::vector<Body*> _wheels;
  std::vector<WheelJoint*> _joints;
  float _speed = kTopSpeed;
};

class CartWindingTest : public CartTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AllAlternateAndNoneReversed, CartWindingTest, testing::Values(1, 2, 1000));

TEST_P(CartWindingTest, CrossesSeamsAtFullSpeedWithoutABump) {
  BuildRoad(GetParam(), [](float) { return 0.f; });
  // Landing and speeding up are over before the hook below starts to measure. After 14 seconds the
  // cart is near x = 545, still on the 600 units of road.
  RunSeconds(8);
  float bump = 0;
  float slowest = kTopSpeed;
  EveryStep([&] {
    for (const Body* wheel : _wheels) bump = std::max(bump, std::abs(wheel->Velocity().y));
    slowest = std::min(slowest, _chassis.Velocity().x);
  });
  RunSeconds(6);
  EXPECT_LT(bump, 0.05f);
  EXPECT_GT(slowest, kTopSpeed - 0.1f);
  EXPECT_GT(_chassis.Position().x, 450);
  ExpectWheelsInPlace();
}

TEST_P(CartWindingTest, StaysOnTopOfHills) {
  // The road starts in a trough at x = 5, right under the cart, and rises to 8. Its steepest slope
  // is 4 / 15, about 15 degrees.
  const auto hills = [](float x) { return 4 * (1 - std::cos((x - 5) / 15)); };
  BuildRoad(GetParam(), hills);
  float lowest = kWheelRadius;
  EveryStep([&] {
    for (const Body* wheel : _wheels) lowest = std::min(lowest, wheel->Position().y - hills(wheel->Position().x));
  });
  RunSeconds(14);
  EXPECT_GT(lowest, kWheelRadius - 0.05f);
  EXPECT_GT(_chassis.Position().x, 300);
}

TEST_F(CartTest, DoesNotBreakThroughTheRoadAfterALongFall) {
  _speed = 0;
  BuildRoad(2, [](float) { return 0.f; });
  _chassis.SetPosition({30, 100});
  _chassis.SetAngle(20);
  RunSeconds(9);
  for (const Body* wheel : _wheels) EXPECT_NEAR(wheel->Position().y, kWheelRadius, 0.03f);
  ExpectWheelsInPlace();
}

TEST_F(CartTest, AFreeEndOfAChainIsSolid) {
  _speed = 3;
  BuildRoad(2, [](float) { return 0.f; });
  // The ledge begins at x = 15, level with the middle of the chassis, whose front is 3 ahead of
  // its centre. The cart should stop near 12; unhindered it would get to almost 17.
  Place("Ledge", {15, 2.4f}).Add<ChainCollider>().SetPoints({{0, 0}, {10, 0}});
  RunSeconds(4);
  EXPECT_LT(_chassis.Position().x, 12.5f);
}

// A barrel standing on the road, the foot of its outline settled a little past the road's line: the car knocks it on
// and drives on, rather than being flung back as from a wall.
TEST_F(CartTest, KnocksOnAPropWhoseFootHasSettledIntoTheRoad) {
  BuildRoad(2, [](float) { return 0.f; });
  Body& barrel = AddBody(Place("Barrel", {160, 0}));
  barrel.mass = 2;
  AddBox(barrel.Owner(), {1.6f, 1.6f}).SetOffset({0, 0.8f});
  // The foot reaches from 0.06 below the road's line up to the line itself, where the barrel's
  // main box begins.
  AddBox(Place("Foot", {0, -0.03f}, barrel.Owner()), {0.4f, 0.06f});
  RunSeconds(4);
  // The measuring has to start before the cart meets the barrel at 160.
  ASSERT_LT(_chassis.Position().x, 150);
  float slowest = kTopSpeed;
  float highest = 0;
  EveryStep([&] {
    slowest = std::min(slowest, _chassis.Velocity().x);
    highest = std::max(highest, _chassis.Position().y);
  });
  RunSeconds(3);
  EXPECT_GT(slowest, 30);
  EXPECT_LT(highest, 4);
  EXPECT_GT(barrel.Position().x, _chassis.Position().x);
}

TEST_F(CartTest, TakesItsWheelsAlongWhenTeleportedAtSpeed) {
  BuildRoad(2, [](float) { return 0.f; });
  RunSeconds(8.05f);
  _chassis.Owner().SetPosition(Vec2(20, _chassis.Position().y));
  // Read before any further frame runs: the wheels must move together with the chassis, not catch
  // up later. 20 + 2.2 gives 22.2.
  EXPECT_NEAR(_wheels[1]->Position().x, 22.2f, 0.02f);
  RunSeconds(1);
  EXPECT_NEAR(_chassis.Position().x, 20 + kTopSpeed, 1);
  ExpectWheelsInPlace();
}

TEST_F(CartTest, IsKeptHiddenThroughASceneChangeAndDrivesOn) {
  BuildRoad(2, [](float) { return 0.f; });
  _chassis.Owner().KeepAcrossScenes();
  RunSeconds(3);
  _chassis.Owner().SetActive(false);
  const SceneLoad load = LoadScene("fixtures/animation/puppet", {.mode = SceneMode::Single});
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  ASSERT_FALSE(FindObject("Road"));
  RunSeconds(1);

  BuildRoad(1, [](float) { return 50.f; });
  // The same 2.4 above the road as at the start, now that the road is at 50.
  _chassis.Owner().SetPosition(Vec2(5, 52.4f));
  _chassis.Owner().SetActive(true);
  EXPECT_EQ(_chassis.Velocity(), Vec2(0));
  _speed = 10;
  RunSeconds(4);
  EXPECT_NEAR(_chassis.Velocity().x, 10, 0.1f);
  EXPECT_NEAR(_wheels[0]->Position().y, 50 + kWheelRadius, 0.03f);
  ExpectWheelsInPlace();
}

}  // namespace
}  // namespace engine
