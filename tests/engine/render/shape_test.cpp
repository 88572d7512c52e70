#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/painter.h"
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

// A view of 1000 by 500 pixels, each `pixel` units wide, centred on `middle`.
View ViewOf(Vec2 middle, float pixel) {
  const Vec2 size(1000, 500);
  Mat4 worldToClip(1);
  worldToClip[0][0] = 2 / (size.x * pixel);
  worldToClip[1][1] = 2 / (size.y * pixel);
  worldToClip[3] = Vec4(-middle * Vec2(worldToClip[0][0], worldToClip[1][1]), 0, 1);
  return {worldToClip, size};
}

// How far a point lies from a path that runs toward +x, measured from the piece of it that spans the point's x.
float DistanceFrom(const std::vector<Vec2>& path, Vec2 point) {
  const auto after = std::ranges::upper_bound(path, point.x, {}, &Vec2::x);
  if (after == path.begin() || after == path.end())
    return Distance(point, after == path.end() ? path.back() : path.front());
  const Vec2 a = *(after - 1), b = *after;
  const float t = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
  return Distance(point, a + (b - a) * t);
}

// The far hills behind a road cover a wide stretch of the picture at a few pixels to the unit, and a hill's outline
// drawn in pieces much shorter than a pixel is mostly slivers, which a software driver is slow to set up. Each view
// draws it in pieces that stray from its curve by well under a pixel, so the further it is the fewer, while the
// collider keeps to the finest path whatever is drawn. Near, far and back again, so that it is built anew both ways.
TEST_F(ShapeTest, AHillIsDrawnInAsFewPiecesAsItsPixelsNeedWhileItsColliderKeepsTheFinestPath) {
  std::string points;
  for (int k = 0; k <= 20; ++k) {
    const float x = static_cast<float>(k);
    points += fmt::format("{}[{}, {}]", k > 0 ? ", " : "", 20 * k - 200,
                          19 + 9 * std::sin(kPi * 3 * x / 20) + 3 * std::sin(kPi * 7 * x / 20));
  }
  Object& hill = Build(fmt::format(R"({{"name": "Hill", "components": [{{"type": "ChainCollider"}},
    {{"type": "ShapeRenderer", "bottom": -90, "spline": {{"points": [{}], "levelEnds": true}}}}]}})",
                                   points));
  auto& shape = *hill.Get<ShapeRenderer>();
  const std::vector<Vec2> finest = hill.Get<ChainCollider>()->Points();

  struct Case {
    float pixel;         // units
    float fewestPixels;  // that a piece of the outline spans, on average
  };
  for (const auto& [pixel, fewestPixels] : {Case{0.45f, 6}, Case{0.03f, 30}, Case{0.1f, 15}, Case{0.45f, 6}}) {
    DrawList list;
    {
      Painter painter(list, ViewOf({0, 10}, pixel));
      shape.Draw(painter);
    }
    std::vector<Vec2> outline;
    for (const DrawVertex& vertex : list.vertices) {
      if (vertex.color.a == 255 && vertex.position.y > -80) outline.emplace_back(vertex.position);
    }
    std::ranges::sort(outline, {}, &Vec2::x);
    outline.erase(std::ranges::unique(outline).begin(), outline.end());

    float stray = 0, length = 0;
    for (Vec2 point : finest) stray = std::max(stray, DistanceFrom(outline, point));
    for (size_t i = 1; i < outline.size(); ++i) length += Distance(outline[i - 1], outline[i]);
    EXPECT_LT(stray, pixel / 2) << pixel;
    const float pixelsAPiece = length / static_cast<float>(outline.size() - 1) / pixel;
    EXPECT_GT(pixelsAPiece, fewestPixels) << pixel;
  }
  EXPECT_EQ(shape.Path(), finest);
}

}  // namespace
}  // namespace engine
