#include <gtest/gtest.h>

#include "boats/camera/link_position_camera.h"

namespace {

using Game::Reusable::LinkPos::LinkPositionCamera;

// A view that must show a stretch of the world whole: it keeps its size and moves aside no more than it must while the
// stretch fits, and otherwise stands back just far enough, with the stretch in its middle.
TEST(FramingTest, ShowsTheStretchWholeWithTheLeastChange) {
  struct Case {
    const char* what;
    float x, size, aspect, left, right;
    float expectedX, expectedSize;
  };
  const Case cases[] = {
      {"already whole: stays", 0, 5, 2, -4, 6, 0, 5},
      {"cut on the left: moves left", 0, 5, 2, -13, -2, -3, 5},
      {"cut on the right: moves right", 0, 5, 2, 4, 12, 2, 5},
      {"exactly as wide: centred on it", 3, 5, 2, -10, 10, 0, 5},
      {"too wide: stands back", 0, 5, 1, -12, 8, -2, 10},
      {"just as wide at the photo's shape", -30, 6, 4.f / 3, -38, -22, -30, 6},
  };
  for (const Case& each : cases) {
    const auto framing = LinkPositionCamera::Fit(each.x, each.size, each.aspect, each.left, each.right);
    EXPECT_FLOAT_EQ(framing.x, each.expectedX) << each.what;
    EXPECT_FLOAT_EQ(framing.size, each.expectedSize) << each.what;
    const float halfWidth = framing.size * each.aspect;
    EXPECT_LE(framing.x - halfWidth, each.left + 1e-4f) << each.what;
    EXPECT_GE(framing.x + halfWidth, each.right - 1e-4f) << each.what;
  }
}

}  // namespace
