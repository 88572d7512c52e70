/*
 * Pins down the edge cases of the maths helpers, the curves and the random numbers. Most checks
 * call plain functions, but the last two tests use the one shared generator and therefore seed it
 * themselves before they compare draws.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(MathTest, TheEdgesAreAsTheGamesExpect) {
  // Both interpolations clamp: 1.5 would give 5 and stops at 4, and 0 would give -1 and stops at
  // 0. An empty range, which would divide zero by zero, gives 0.
  EXPECT_EQ(Lerp(2.f, 4.f, 1.5f), 4);
  EXPECT_EQ(InverseLerp(2, 4, 0), 0);
  EXPECT_EQ(InverseLerp(2, 2, 2), 0);
  EXPECT_EQ(Sign(0), 1);
  EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
  EXPECT_EQ(Modulo(-1, 3), 2);
  // A half does not always go up: 2.5 becomes 2.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(MathTest, EulerAnglesComeBack) {
  for (const Vec3& angles : {Vec3(0, 0, 200), Vec3(0, 180, 0), Vec3(0, 180, 30), Vec3(20, 300, 100), Vec3(90, 40, 0)}) {
    // The angles themselves must return, not just an equal rotation: (0, 180, 0) may not come back
    // as (180, 0, 180), which turns an object the same way.
    EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.1f) << angles.x << " " << angles.y << " " << angles.z;
  }
}

TEST(MathTest, AWholeTurnComesBackExactlyAndAHeadingUpHasNoSide) {
  for (const float angle : {0.f, 25.f, 90.f, 155.f, 180.f, 210.f, 270.f, 330.f, 359.f, -90.f}) {
    // Compared without tolerance, and negative angles wrap: -90 comes back as 270.
    EXPECT_EQ(ToEuler(FromAngle(angle)).z, Repeat(angle, 360)) << angle;
  }
  EXPECT_NEAR(ToEuler(FromAngle(154.99f)).z, 154.99f, 1e-4f);
  // Plain float sine and cosine leave a tiny remainder at these angles, so exact zeros need care
  // in Heading and Direction.
  for (const auto& [angle, heading] : {std::pair(90.f, Vec2(0, 1)), std::pair(270.f, Vec2(0, -1)),
                                       std::pair(180.f, Vec2(-1, 0)), std::pair(450.f, Vec2(0, 1))}) {
    EXPECT_EQ(Heading(FromAngle(angle)), heading) << angle;
    EXPECT_EQ(Direction(angle), heading) << angle;
  }
}

TEST(MathTest, ACurveNeverOvershootsItsKeys) {
  // The nearly flat stretch between two steep ones is where a smooth curve would bulge above 1.1.
  // The loop also samples half a unit before the first key and after the last.
  const Curve curve = Curve::Through({{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}});
  for (float t = -0.5f; t < 1.5f; t += 0.01f) EXPECT_EQ(curve.Evaluate(t), Clamp(curve.Evaluate(t), 0, 1.1f)) << t;
  // Time 0.5 is a quarter of the way from 0 to 2, so the value is 2 + 2 * 0.25 = 2.5.
  EXPECT_FLOAT_EQ(Curve::Linear({0, 2}, {2, 4}).Evaluate(0.5f), 2.5f);
}

TEST(MathTest, AWholeNumberRangeExcludesItsTop) {
  Random random(7);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
  EXPECT_EQ(drawn, std::set({-1, 0, 1}));
  EXPECT_EQ(random.Range(3, 3), 3);
}

// A stream is what lets a prop be tapped at will without changing the road that the shared generator lays.
TEST(MathTest, AStreamOfItsOwnLeavesTheSharedGeneratorAlone) {
  Random::Seed(11);
  const std::uint64_t first = Random::Shared().Next();
  Random::Seed(11);
  Random owl = Random::Stream("owl");
  for (int i = 0; i < 10; ++i) owl.Next();
  EXPECT_EQ(Random::Shared().Next(), first);

  // A stream made again under the same name starts from the same number, and both the name and the
  // seed decide which one.
  EXPECT_EQ(Random::Stream("owl").Next(), Random::Stream("owl").Next());
  EXPECT_NE(Random::Stream("owl").Next(), Random::Stream("crab").Next());
  const std::uint64_t seeded = Random::Stream("owl").Next();
  Random::Seed(12);
  EXPECT_NE(Random::Stream("owl").Next(), seeded);
}

// The one sea scene serves every island: each island's first ride is the same whatever was ridden before it, two
// islands' rides differ, and a second ride of one island is a new one.
TEST(MathTest, ASceneLoadedForSomethingDrawsItsOwnChance) {
  const auto firstDraw = [](std::string_view loadedFor) {
    Random::BeginScene("Boats", loadedFor);
    return Random::Shared().Next();
  };
  Random::Seed(5);
  const std::uint64_t pirate = firstDraw("BoatPirate");
  Random::Seed(5);
  const std::uint64_t christmas = firstDraw("BoatChristmas");
  // Seeding again has also forgotten the earlier ride to BoatPirate, so this counts as its first.
  // The next one below is its second and must differ.
  const std::uint64_t pirateAfterChristmas = firstDraw("BoatPirate");
  EXPECT_EQ(pirateAfterChristmas, pirate);
  EXPECT_NE(christmas, pirate);
  EXPECT_NE(firstDraw("BoatPirate"), pirate);
  EXPECT_NE(firstDraw(""), pirate);
}

}  // namespace
}  // namespace engine
