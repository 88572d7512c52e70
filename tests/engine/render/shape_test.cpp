#include "engine/physics/collider.h"
#include "engine/render/shapes/shape_renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ShapeTest = EngineTest;

TEST_F(ShapeTest, AColliderFollowsTheRoadWhichBendsGentlyAndEndsLevel) {
  const Object& road = Build(R"({"name": "Road", "components": [
    {"type": "ChainCollider"},
    {"type": "ShapeRenderer", "spline": {"points": [[0, 0], [6, 3], [12, -1], [20, 2]], "levelEnds": true}}]})");
  const std::vector<Vec2>& path = road.Get<ChainCollider>()->Points();
  ASSERT_EQ(path, road.Get<ShapeRenderer>()->Path());
  EXPECT_THAT(path, testing::IsSupersetOf({Vec2(0, 0), Vec2(6, 3), Vec2(12, -1), Vec2(20, 2)}));

  float heading = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const float next = AngleOf(path[i] - path[i - 1]);
    EXPECT_NEAR(next, heading, 6) << "a bump at x = " << path[i].x;
    heading = next;
  }
  EXPECT_NEAR(heading, 0, 3);
}

}  // namespace
}  // namespace engine
