// The snowmen's game: one snowman up at a time, never from the hole that was used last.
#include "engine/content/action_event.h"
#include "engine/content/type_info.h"
#include "tests/support/engine_test.h"

namespace {

constexpr std::string_view kItem = "Kivo.Boats.MiniGames.SnowmanHit.SnowmanHitItem";

class SnowmenTest : public EngineTest {
 protected:
  engine::Object& Island(int snowmen) {
    std::string items, holes;
    for (int i = 0; i < snowmen; ++i) {
      const std::string name = "Snowman" + std::to_string(i);
      items += (i ? ", \"" : "\"") + name + "\"";
      holes += fmt::format(
          R"(, {{"name": "{}", "position": [{}, 0, 0], "components": [{{"type": "{}", "_moveOffset": [0, -2],
          "_moveUpTime": 0.2, "_moveDownTime": 0.2}}]}})",
          name, 3 * i, kItem);
    }
    return Build(fmt::format(R"({{"name": "Island", "children": [{{"name": "Spawn", "components": [
        {{"type": "Kivo.Boats.MiniGames.SnowmanHit.SnowmanHitSpawn", "_items": [{}]}}]}}{}]}})",
                             items, holes));
  }
  static std::vector<int> Up(engine::Object& island) {
    std::vector<int> up;
    for (int i = 1; i < static_cast<int>(island.ChildCount()); ++i) {
      if (FieldOf(island.Child(i), kItem, "IsActive") == "true") up.push_back(i - 1);
    }
    return up;
  }
};

TEST_F(SnowmenTest, ATappedSnowmanSinksAndAnotherRisesFromADifferentHole) {
  engine::Object& island = Island(4);
  RunFrames(1);
  CallAction(island.Child(1), "Tap");  // before the game starts: nothing
  EXPECT_TRUE(Up(island).empty());
  EXPECT_EQ(island.Child(1).LocalPosition().y, 0);

  CallAction(island.Child(0), "Init");
  for (int round = 0; round < 24; ++round) {
    RunSeconds(0.3f);
    const std::vector<int> up = Up(island);
    ASSERT_EQ(up.size(), 1u) << round;
    EXPECT_NEAR(island.Child(up[0] + 1).LocalPosition().y, 0, 1e-4f) << round;
    CallAction(island.Child(up[0] + 1), "Tap");
    RunSeconds(0.1f);
    CallAction(island.Child(up[0] + 1), "Tap");  // again while it sinks: it starts sinking again from where it is
    EXPECT_EQ(Up(island), up) << "the next rises only when the sinking is over";
    RunSeconds(0.3f);
    const std::vector<int> next = Up(island);
    ASSERT_EQ(next.size(), 1u) << round;
    EXPECT_NE(next[0], up[0]) << round;
  }

  CallAction(island.Child(0), "Exit");  // every snowman back at rest, and taps do nothing
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(island.Child(i).LocalPosition().y, 0) << i;
  CallAction(island.Child(1), "Tap");
  RunSeconds(0.5f);
  EXPECT_TRUE(Up(island).empty());
  EXPECT_EQ(island.Child(1).LocalPosition().y, 0);
}

// One snowman up at a time needs at least three of them; with two the game stays idle.
TEST_F(SnowmenTest, TooFewSnowmenLeaveTheGameIdle) {
  engine::Object& island = Island(2);
  RunFrames(1);
  CallAction(island.Child(0), "Init");
  RunSeconds(1);
  EXPECT_TRUE(Up(island).empty());
  EXPECT_FALSE(island.Child(0).Components().front()->IsEnabled());
}

}  // namespace
