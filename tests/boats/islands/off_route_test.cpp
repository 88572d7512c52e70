/*
 * Generates ducks along a strip while two stretches are marked as islands, then checks how many
 * came and where. The stretches are set on a shared static instance, so the object that provides
 * it is built and filled before generation is called.
 */
#include "boats/islands/island_edges.h"
#include "boats/islands/random_generation_off_islands.h"
#include "tests/support/engine_test.h"

namespace {

using Game::Games::Boats::Water::IslandsPositionsAndSizes;
using Game::Reusable::RandomGenerationOffIslands;

class OffRouteTest : public EngineTest {};

// Kinds with nothing to place, or nothing left to place, are done at once, and the others still find open water.
TEST_F(OffRouteTest, KindsWithNoTemplatesOrNoCountAreDoneAndTheRestKeepClearOfTheIslands) {
  Build(R"({"name": "Edges", "components": [{"type": "Game.Games.Boats.Water.IslandsPositionsAndSizes"}]})");
  IslandsPositionsAndSizes::instance->IslandsInfo = {{20, 30}, {55, 70}};
  engine::Object& sea = Build(R"({"name": "Sea", "children": [
      {"name": "Duck", "active": false},
      {"name": "Strip", "components": [{"type": "Game.Reusable.RandomGenerationOffIslands", "_distance": 100,
        "_intervalMinMax": [2, 6], "_generablObjects": [
          {"prefab": [], "maxCountOnTrack": 5},
          {"prefab": ["../Duck"], "maxCountOnTrack": 0},
          {"prefab": ["../Duck"], "maxCountOnTrack": -2},
          {"prefab": ["../Duck"], "maxCountOnTrack": 4}]}]}]})");
  engine::Object& strip = *sea.FindChild("Strip");

  strip.Get<RandomGenerationOffIslands>()->GenerateOffIslands();
  // The empty template list, the count of 0 and the count of -2 add no duck, so 0 + 0 + 0 + 4 = 4.
  ASSERT_EQ(strip.ChildCount(), 4);
  for (const auto& duck : strip.Children()) {
    // Both ends belong to the island: 30 fails, 30.1 passes.
    const float x = duck->Position().x;
    EXPECT_FALSE((x >= 20 && x <= 30) || (x >= 55 && x <= 70)) << x;
  }
}

}  // namespace
