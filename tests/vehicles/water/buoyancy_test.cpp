/*
 * Applies the water's forces to a square raft and reads the change of velocity, with gravity and
 * rotation off so that nothing else alters it.
 */
#include "vehicles/water/buoyancy.h"

#include "tests/support/engine_test.h"

namespace Kivo::Water {
namespace {

using engine::Vec2;

class BuoyancyTest : public EngineTest {
 protected:
  BuoyancyTest() {
    _body.gravityScale = 0;
    _body.freezeRotation = true;
  }

  // The change of velocity that one step of the water's forces makes.
  Vec2 Push(const engine::Polygon& submerged, Vec2 velocity) {
    _body.SetPosition(Vec2(0));
    _body.SetVelocity(velocity);
    _water.ApplyPhysicsForces(_body, submerged, 0);
    RunFrames(2);
    return _body.Velocity() - velocity;
  }

  const engine::Polygon _square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  engine::Body& _body = engine::CreateObject("Raft").Add<engine::Body>();
  Buoyancy _water;
};

TEST_F(BuoyancyTest, OnlyTheLeadingEdgeDragsAndNeverBeyondTheLimit) {
  // Drag is speed squared times edge length times 0.4: 25 * 2 * 0.4 = 20. At a speed of 90 that
  // would be 6480, so the limit of 500 holds.
  EXPECT_NEAR(Push(_square, {5, 0}).x, -25 * 2 * 0.4f * engine::kPhysicsStepSeconds, 1e-3f);
  EXPECT_NEAR(Push(_square, {0, -90}).y, 500 * engine::kPhysicsStepSeconds, 1e-3f);
}

TEST_F(BuoyancyTest, ACurrentCarriesTheWayItIsNamed) {
  _water.waterFlow = true;
  for (const auto& [direction, expected] :
       {std::pair{FlowDirection::Right, Vec2(0.2f, 0)}, {FlowDirection::Down, Vec2(0, -0.2f)}}) {
    _water.flowDirection = direction;
    EXPECT_NEAR(engine::Distance(Push(_square, Vec2(0)), expected), 0, 1e-4f);
  }
}

TEST_F(BuoyancyTest, AnOutlineThatOnlyTouchesTheWaterLineIsLeftAlone) {
  // Clipping at -1 leaves at most the bottom edge, which has no area, so even a moving raft gets
  // no push.
  EXPECT_EQ(Push(ClipBelow(_square, -1), {3, -3}), Vec2(0));
}

}  // namespace
}  // namespace Kivo::Water
