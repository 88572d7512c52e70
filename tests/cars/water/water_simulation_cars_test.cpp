/*
 * Drops crates and drives a wheel through a small pool, and checks floating depth, waves,
 * splashes, sound and moving edges. Each test builds its pool from a piece of JSON settings, lets
 * the simulation run, then reads the mesh's surface columns and the pool's child count. The water
 * line starts at y = 0, so a column's height there is also its wave height. The tests that loop
 * over settings destroy one pool before they build the next.
 */
#include "cars/water/sound_mud_water.h"
#include "tests/support/engine_test.h"
#include "vehicles/water/water_body.h"

namespace {

using engine::Body;
using engine::Object;
using engine::Vec2;
using Kivo::Water::WaterMesh;

class PoolTest : public EngineTest {
 protected:
  // Ten units wide and three deep, with its water line through the origin.
  void BuildPool(std::string_view settings = "") {
    // The settings are pasted in as raw JSON members ahead of others, so a piece that is not empty
    // must end with a comma.
    _pool =
        Build(fmt::format(R"({{"name": "Pool", "children": [{{"name": "Left", "position": [-5, 0]}}, {{"name": "Top"}}],
        "components": [{{"type": "Kivo.Water.WaterMesh"}}, {{"type": "WaterSimulationCars", {}
        "particleS": "@common/splashes/water", "splashSound": "common/sounds/splash"}}]}})",
                          settings));
  }
  Body& Drop(Vec2 position, float mass) {
    Object& crate = engine::CreateObject("Crate");
    crate.SetPosition(position);
    crate.Add<engine::BoxCollider>().SetSize({2, 1});
    Body& body = crate.Add<Body>();
    body.mass = mass;
    body.linearDrag = 1;
    return body;
  }

  const WaterMesh& Mesh() const { return *_pool->Get<WaterMesh>(); }
  float HighestWave() const {
    float highest = 0;
    for (const Vec2& column : Mesh().surface) highest = std::max(highest, std::abs(column.y - Mesh().top));
    return highest;
  }
  // The pool is built with two children, Left and Top; whatever it has beyond those counts as a
  // splash still present.
  int Splashes() const { return _pool->ChildCount() - 2; }

  engine::Ref<Object> _pool;
};

TEST_F(PoolTest, ThingsFloatAtTheDepthThatCarriesThem) {
  const struct {
    std::string_view settings;
    std::string tag;
    // The crate is 1 high, so a centre at 0.25 puts its bottom at -0.25: 2 x 0.25 = 0.5 of its
    // area is under water, which matches its mass of 0.5.
    float restingY;
  } cases[] = {
      {"", "Untagged", 0.25f},
      {R"("clippingMethod": "Complex",)", "Untagged", 0.25f},
      {R"("waterDisplacement": true,)", "Untagged", 0.25f + 0.5f / 12},
      {R"("buoyantForceMode": "Linear", "forceScale": 0.5,)", "Untagged", 0},
      {"", "Player", 0.5f - 0.5f / 3},
  };
  for (const auto& each : cases) {
    BuildPool(fmt::format(R"({} "interactionTime": 100, "interactionTimeCount": 0,)", each.settings));
    Body& crate = Drop({1, 1}, 0.5f);
    crate.Owner().SetTag(each.tag);
    crate.linearDrag = 6;  // or it would go on bobbing on its own waves
    RunSeconds(20);
    EXPECT_NEAR(crate.Position().y, each.restingY, 0.01f) << each.settings << each.tag;
    engine::DestroyNow(crate.Owner());
    RunSeconds(0.1f);
    engine::DestroyNow(_pool);
  }
}

TEST_F(PoolTest, AFallMakesOneSplashAndWavesThatSpreadAndThenSleep) {
  for (const std::string_view mode : {"RaycastBased", "BoundsBased"}) {
    BuildPool(fmt::format(R"("collisionDetectionMode": "{}",)", mode));
    Body& stone = Drop({-3, 4}, 20);
    ASSERT_TRUE(RunUntil([&] { return stone.Position().y < -1; }));
    EXPECT_EQ(Splashes(), 1);
    EXPECT_GT(HighestWave(), 0.2f);
    EXPECT_TRUE(RunUntil([&] { return std::abs(Mesh().surface.back().y) > 0.02f; }, 2));

    RunSeconds(5);
    const std::vector<Vec2> asleep = Mesh().surface;
    RunSeconds(1);
    // Compared exactly, without a tolerance: the columns must stand still, not just move very
    // little.
    EXPECT_EQ(Mesh().surface, asleep);
    EXPECT_LT(HighestWave(), 0.01f);
    EXPECT_EQ(Splashes(), 0);
    engine::DestroyNow(_pool);
  }
}

TEST_F(PoolTest, OnlyFastWheelsSprayAndMudNeedsNoSoundPlayer) {
  BuildPool(R"("isMud": true,)");
  Body& car = Build(R"({"name": "Car", "position": [-20, 0], "components": [{"type": "Body", "kind": "Kinematic"}],
      "children": [{"name": "FrontWheel", "components": [{"type": "CircleCollider"}]}]})")
                  .GetOrAdd<Body>();
  // A pass runs from 2 units before the pool to 1 unit beyond it, about 0.65 s at speed 20. The
  // wait comes first, so that splashes of an earlier pass have time to go before the count.
  const auto splashesAt = [&](float speed) {
    RunSeconds(1.1f);
    car.SetPosition({-7, 0});
    car.SetVelocity({speed, 0});
    EXPECT_TRUE(RunUntil([&] { return car.Position().x > 6; }));
    return Splashes();
  };
  EXPECT_EQ(splashesAt(19), 0);
  EXPECT_THAT(splashesAt(20), testing::AllOf(testing::Ge(5), testing::Le(6)));

  auto& sounds = engine::CreateObject("Sounds").Add<Roadvale::SoundMudWater>();
  splashesAt(20);
  EXPECT_TRUE(sounds.Get<engine::AudioSource>()->IsPlaying());
}

TEST_F(PoolTest, EdgesFollowTheirMarkersAndKeepTheWavesAndTheArea) {
  BuildPool(R"("animationMethod": "Follow", "leftEdge": "Left", "topEdge": "Top", "constantWaterArea": true,
               "surfaceWaves": "SineWaves",)");
  RunSeconds(1);
  _pool->FindChild("Left")->SetPosition(Vec2(-10, 0));
  RunFrames(2);
  // The pool is now 15 wide: 46 columns leave 45 gaps, three to a unit. The area stays 10 x 3 =
  // 30, so the height falls to 30 / 15 = 2.
  EXPECT_EQ(Mesh().surface.size(), 46u);
  EXPECT_NEAR(Mesh().Height(), 2, 1e-4f);
  EXPECT_THAT(HighestWave(), testing::AllOf(testing::Gt(0.05f), testing::Lt(1.f)));

  _pool->FindChild("Top")->SetPosition(Vec2(0, 4));
  RunFrames(2);
  const engine::Rect trigger = _pool->Get<engine::Collider>()->WorldBounds();
  EXPECT_NEAR(trigger.min.x, -10, 1e-3f);
  EXPECT_NEAR(trigger.max.y, 3.5f, 1e-3f);
}

}  // namespace
