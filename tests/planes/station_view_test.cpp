// A station's game framed at every screen shape: whole, clear of the flight's top corner buttons, and no smaller than
// it must be.
#include "planes/station/station_view.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vec2;
using Kivo::Planes::FrameStation;

constexpr float kCorner = 0.2f;  // of the screen's height: each button's square, from the top and the side
constexpr float kSlack = 1e-4f;

TEST(StationViewTest, AGameIsShownWholeBesideTheButtonsAndAsBigAsItMayBe) {
  struct Case {
    const char* name;
    Rect area;
    float aspect;
    bool between;  // the buttons stand beside the game's top rather than above it
  };
  const Case cases[] = {
      {"a wide game on a narrow screen", Rect::FromSize({-7, -5}, {14, 8}), 4.f / 3, false},
      {"a wide game on a wide screen", Rect::FromSize({-7, -5}, {14, 8}), 16.f / 9, false},
      {"a wide game on the widest screen", Rect::FromSize({-7, -5}, {14, 8}), 21.f / 9, true},
      {"a tall game on a narrow screen", Rect::FromSize({10, 40}, {5, 7}), 4.f / 3, true},
      {"a tall game on the widest screen", Rect::FromSize({10, 40}, {5, 7}), 21.f / 9, true},
      {"a game whose width binds below the buttons", Rect::FromSize({0, 0}, {20, 2}), 4.f / 3, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto framing = FrameStation(each.area, each.aspect);
    const float half = framing.halfHeight;
    const Vec2 extent(each.aspect * half, half);
    const Rect view{framing.centre - extent, framing.centre + extent};
    const float corner = kCorner * 2 * half;

    EXPECT_GE(each.area.min.x, view.min.x - kSlack);
    EXPECT_LE(each.area.max.x, view.max.x + kSlack);
    EXPECT_GE(each.area.min.y, view.min.y - kSlack);
    EXPECT_LE(each.area.max.y, view.max.y + kSlack);
    const bool below = each.area.max.y <= view.max.y - corner + kSlack;
    const bool beside =
        each.area.min.x >= view.min.x + corner - kSlack && each.area.max.x <= view.max.x - corner + kSlack;
    EXPECT_TRUE(below || beside) << "a button stands over the game";
    EXPECT_EQ(beside && !below, each.between);

    // Where the game sits between the buttons it fills the height or the room that they leave; below them, the
    // height under them or the whole width.
    const bool tight = each.between ? std::abs(each.area.Height() - 2 * half) < 1e-3f ||
                                          std::abs(each.area.Width() - (view.Width() - 2 * corner)) < 1e-3f
                                    : std::abs(each.area.Height() - (2 * half - corner)) < 1e-3f ||
                                          std::abs(each.area.Width() - view.Width()) < 1e-3f;
    EXPECT_TRUE(tight) << "the view could come closer";
  }
}

}  // namespace
