/*
 * Asks the physics world what lies at a point, in a shape or along a ray, and checks the answers
 * and their order. Most tests place colliders and query them without running a step, so the
 * queries have to take in pending changes themselves. The last test needs no world and checks the
 * splitting of polygons on its own.
 */
#include "engine/physics/queries.h"

#include "engine/render/sprite_renderer.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using QueriesTest = PhysicsTest;

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
  std::vector<std::string> names;
  for (const Ref<Collider>& collider : colliders) names.push_back(collider->Owner().Name());
  return names;
}

TEST_F(QueriesTest, PicksAreNearestFirstAndSeeThisFramesChanges) {
  Object& sea = Place("Sea", {0, 0});
  AddBox(sea, {100, 100}, true);
  sea.SetPosition(Vec3(0, 0, 10));
  sea.SetLayer(4);
  Body& crate = Crate({30, 0});
  RunSeconds(0.1f);

  // No time runs from here on. The smaller z is the nearer one: the crate at -1, the ball at 0,
  // the sea at 10.
  crate.Owner().SetPosition(Vec3(2, 0, -1));
  Object& ball = Place("Ball", {0, 0});
  ball.Add<CircleCollider>();
  EXPECT_THAT(Names(CollidersAt({2, 0})), ElementsAre("Crate", "Sea"));
  ball.SetLocalScale(5);
  EXPECT_THAT(Names(CollidersAt({2, 0})), ElementsAre("Crate", "Ball", "Sea"));
  EXPECT_THAT(Names(CollidersAt({2, 0}, {1 << 4})), ElementsAre("Sea"));
  EXPECT_THAT(Names(CollidersInCircle({0, 3}, 1)), ElementsAre("Ball", "Sea"));
  // Turned by 90 degrees the box is a thin upright strip at x = 2 from y = 0 to 10, which reaches
  // the crate and the ball. Unturned it would touch the sea alone.
  EXPECT_THAT(Names(CollidersInBox({2, 5}, {10, 0.1f}, 90)), ElementsAre("Crate", "Ball", "Sea"));
  // The line gains as much x as z: it passes the crate's depth at x = 2, a hit, the ball's at x =
  // 3, outside its radius, and the sea's at x = 13.
  EXPECT_THAT(Names(CollidersOnSightLine({{-7, 0, -10}, {1, 0, 1}})), ElementsAre("Crate", "Sea"));
}

TEST_F(QueriesTest, RaysHitChainsFromBothSidesAndWhatTheyStartIn) {
  Place("Road", {0, 0}).Add<ChainCollider>().SetPoints({{-5, 0}, {0, 0}, {5, 0}});
  AddBox(Place("Cloud", {1, 4}), {2, 2}, true);

  // The ray starts inside the cloud, hence a distance of 0 there. Its direction has length 3,
  // while distances are still in world units.
  const std::vector<RayHit> down = CastRayAll({{1, 4}, {0, -3}});
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0].distance, 0);
  EXPECT_THAT(down[1].point, IsNear(Vec2(1, 0), 0.002f));
  EXPECT_THAT(down[1].normal, IsNear(Vec2(0, 1), 0.001f));
  EXPECT_NEAR(CastRay({{1, -2}, {0, 1}}).value().distance, 2, 0.002f);
  EXPECT_FALSE(CastRay({{1, -2}, {0, 1}, 1.9f}));
  // Without a direction the ray finds just what it starts in.
  EXPECT_EQ(CastRayAll({{1, 4}, {0, 0}}).size(), 1u);
}

TEST_F(QueriesTest, AColliderAnswersInTheWorldEvenWhenMirroredAndDisabled) {
  Object& object = Place("Plank", {10, 0});
  // The box covers 0.5 to 1.5 in local x; scaled by -2 and moved to 10 that becomes 7 to 9. The
  // outline must still run counterclockwise, hence the positive area below.
  object.SetLocalScale(Vec3(-2, 1, 1));
  BoxCollider& box = AddBox(object, {1, 2});
  box.SetOffset({1, 0});
  box.SetEnabled(false);
  EXPECT_THAT(box.WorldBounds().min, IsNear(Vec2(7, -1), 0.001f));
  EXPECT_THAT(box.ClosestPoint({20, 0.5f}), IsNear(Vec2(9, 0.5f), 0.001f));
  EXPECT_NEAR(SignedArea(box.WorldOutline()), 4, 0.001f);
}

TEST_F(QueriesTest, APolygonWithoutPointsTakesItsSpritesOutlineAsItIsShown) {
  Object& sail = Place("Sail", {0, 0});
  auto& renderer = sail.Add<SpriteRenderer>();
  renderer.sprite =
      MakeAsset<Sprite>(MakeAsset<Texture>(200, 200), SpriteSettings{.outline = {{0, 0}, {1, 0}, {0, 1}}});
  renderer.flipX = true;
  sail.Add<PolygonCollider>();
  // The flipped triangle has corners (0, 0), (-1, 0) and (0, 1), so this point is inside and the
  // next is beyond its long side.
  EXPECT_THAT(Names(CollidersAt({-0.3f, 0.3f})), ElementsAre("Sail"));
  EXPECT_THAT(Names(CollidersAt({-0.7f, 0.7f})), ElementsAre());
}

TEST(PolygonTest, SplittingAJaggedOutlineKeepsItsAreaInConvexParts) {
  Polygon star;
  for (int i = 0; i < 200; ++i) {
    // 200 turns of -1.8 degrees make one full clockwise round, with radii jumping between 3 and 7.
    // Clockwise means a negative area, which is why the sign is changed at the end.
    star.push_back(Direction(-1.8f * static_cast<float>(i)) * static_cast<float>(3 + i * 7 % 5));
  }
  const std::vector<Polygon> untangled = Untangle(star);
  ASSERT_EQ(untangled.size(), 1u);

  float area = 0;
  for (const Polygon& part : SplitConvex(untangled[0], 8)) {
    area += SignedArea(part);
    ASSERT_LE(part.size(), 8u);
    for (std::size_t i = 0; i < part.size(); ++i) {
      // Three corners in a row never turn right, so the part is convex.
      EXPECT_GE(SignedArea(Polygon{part[i], part[(i + 1) % part.size()], part[(i + 2) % part.size()]}), 0);
    }
  }
  EXPECT_NEAR(area, -SignedArea(star), 0.02f);
}

}  // namespace
}  // namespace engine
