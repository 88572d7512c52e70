/*
 * Builds a sea 40 units wide around x 100, with its origin at y -2, and checks the height it
 * reports, how it settles and how it splashes. Surface columns are relative to the sea object, so
 * the tests add 100 to x and take 2 from y to compare them with world values.
 */
#include "boats/water/water_simulation.h"

#include "engine/particles/particle_system.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Vec2;

class SeaTest : public EngineTest {
 protected:
  // Must stay declared first: the two references below are initialised from it.
  engine::Object& _object = Build(R"({"name": "Sea", "position": [100, -2], "components": [
      {"type": "Kivo.Water.WaterMesh", "left": -20, "right": 20},
      {"type": "WaterSimulation", "surfaceWaves": "SineWaves", "minSoundVolume": 0.1,
       "particleS": "@common/splashes/sea", "splashSound": "common/sounds/splash"}]})");
  WaterSimulation& _sea = *_object.Get<WaterSimulation>();
  const std::vector<Vec2>& _surface = _object.Get<Kivo::Water::WaterMesh>()->surface;
};

TEST_F(SeaTest, ThePeakIsKnownFromEndToEndAlsoRightOnAColumn) {
  _sea.GenerateWave({100, 0, 0}, 1.5f, 5);
  RunSeconds(0.1f);
  EXPECT_GT(_sea.GetWaterPeak(100).value(), -1.6f);
  for (const Vec2& column : _surface) EXPECT_NEAR(_sea.GetWaterPeak(100 + column.x).value(), column.y - 2, 1e-4f);
  // Halfway between two neighbouring columns the height must be their average, so the peak is
  // interpolated linearly.
  const Vec2 between = (_surface[57] + _surface[58]) / 2.f;
  EXPECT_NEAR(_sea.GetWaterPeak(100 + between.x).value(), between.y - 2, 1e-4f);
  // The sea spans 100 - 20 = 80 to 100 + 20 = 120; just past either end there is no value.
  EXPECT_FALSE(_sea.GetWaterPeak(79.99f));
  EXPECT_FALSE(_sea.GetWaterPeak(120.01f));
}

TEST_F(SeaTest, CalmingItAgainAndAgainNeverBlowsItUp) {
  for (const float pause : {0.1f, 0.1f, 1.f, 1.f}) {
    _sea.Dumping(true);
    RunSeconds(pause);
    for (const Vec2& column : _surface) ASSERT_LT(std::abs(column.y), 0.2f);
  }
}

TEST_F(SeaTest, WhatFallsInSplashesByItsSpeedAndTheSeaBedDoesNot) {
  std::vector<float> volumes;
  _sea.OnPlaySplashSound.AddListener(
      [&](const engine::Asset<engine::AudioClip>&, float volume) { volumes.push_back(volume); });
  Build(R"({"name": "Sand", "position": [100, -4], "components": [{"type": "BoxCollider"}]})");
  // Without gravity it keeps its speed of 10, so its centre covers the 2 units down to the sea's
  // height in 0.2 seconds, within the 0.3 run below.
  Build(
      R"({"name": "Apple", "position": [90, 0], "components": [{"type": "Body", "gravityScale": 0}, {"type": "CircleCollider"}]})")
      .Get<engine::Body>()
      ->SetVelocity({0, -10});
  RunSeconds(0.3f);

  // Exactly one sound may be heard, so one from the sand would fail here too.
  EXPECT_THAT(volumes, testing::ElementsAre(testing::FloatNear(0.5f, 1e-4f)));
  ASSERT_EQ(_object.ChildCount(), 1);
  EXPECT_EQ(_object.Child(0).Position2D(), Vec2(90, -2));
  EXPECT_EQ(_object.Child(0).Get<engine::ParticleSystem>()->Count(), 30);
}

}  // namespace
