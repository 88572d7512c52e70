/*
 * Loads two fixtures, lets the canvas lay out or draw them, and compares the result with
 * hand-worked positions and pixels. The figures assume a screen of 1280 by 720. The layout tests
 * read boxes through BoxOf, while the drawing test reads one captured picture.
 */
#include "engine/render/drawing.h"
#include "engine/ui/text.h"
#include "tests/support/touch_test.h"

namespace engine {
namespace {

using CanvasTest = TouchTest;

RectTransform& BoxOf(std::string_view name) { return *FindObject(name)->Get<RectTransform>(); }

TEST_F(CanvasTest, BoxesKeepToTheirAnchorsWhenTheScreenChanges) {
  Load("fixtures/ui/boxes");
  EXPECT_EQ(FindObject("Corner")->Position2D(), Vec2(1210, 650));
  EXPECT_EQ(BoxOf("Page").WorldCorners()[0], Vec3(10, 20, 0));
  EXPECT_EQ(BoxOf("Page").WorldCorners()[2], Vec3(1250, 680, 0));

  FindObject("Corner")->Move({-100, 0, 0});
  EXPECT_EQ(BoxOf("Corner").AnchoredPosition(), Vec2(-170, -70));
  SetScreenSize(1920, 1440);
  RunFrames();
  // The height doubles while the width grows by half, and the offset from the top right doubles
  // too: 170 becomes 340 and 70 becomes 140.
  EXPECT_EQ(FindObject("Corner")->Position2D(), Vec2(1920 - 340, 1440 - 140));
  SetScreenSize(1280, 720);
}

TEST_F(CanvasTest, AColumnGrowsAroundItsWrappedTextInOnePass) {
  Load("fixtures/ui/boxes");
  BoxOf("Page").SetSize({400, 600});
  Find<Canvas>()->Rebuild();

  const TextLayout& words = FindObject("Words")->Get<Text>()->Layout();
  EXPECT_GT(words.lines.size(), 8u);
  // Five units of padding at either end, the text, a gap of ten and a row of fifty.
  EXPECT_FLOAT_EQ(BoxOf("Column").Size().y, 5 + words.size.y + 10 + 50 + 5);
  EXPECT_FLOAT_EQ(BoxOf("Item0").WorldCorners()[1].y, BoxOf("Words").WorldCorners()[0].y - 10);
  EXPECT_EQ(FindObject("Item2")->Position2D() - FindObject("Item1")->Position2D(), Vec2(60, 0));
}

TEST_F(CanvasTest, DrawsGroupsMasksFillsAndSharpLetters) {
  Load("fixtures/ui/picture");
  const Image screen = CaptureScreen();
  EXPECT_NEAR(screen.At(240, 360).r, 128, 2);
  EXPECT_EQ(screen.At(490, 360).r, 255);
  EXPECT_EQ(screen.At(490, 430).r, 0) << "outside the mask";
  EXPECT_EQ(screen.At(800, 420).r, 255);
  EXPECT_EQ(screen.At(800, 300).r, 0);
  EXPECT_EQ(screen.At(680, 420).r, 0);

  int solid = 0, blurred = 0;
  for (int x = 940; x < 1140; ++x) {
    const int light = screen.At(x, 360).r;
    solid += light == 255;
    blurred += light > 0 && light < 255;
  }
  // Crisp strokes give many full pixels along the row, with in-between shades at their edges only.
  EXPECT_GT(solid, 15);
  EXPECT_LE(blurred, 4);
}

}  // namespace
}  // namespace engine
