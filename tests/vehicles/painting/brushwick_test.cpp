/*
 * Checks the painting tools pixel by pixel, on a white body that the camera shows at one screen
 * pixel to one texture pixel. Strokes come in either through BeginStroke() and ContinueStroke(),
 * in body pixels, or as touches through Over(), which turns a body pixel into a screen point. A
 * one-pixel brush makes a stamp a single changed pixel, and Painted() lists the changed ones for
 * comparison. Reset() swaps in a fresh body and leaves the chosen tool as it is, which several
 * tests rely on.
 */
#include "vehicles/painting/brushwick.h"

#include "engine/render/camera/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/touch_test.h"

namespace engine {
void PrintTo(Color32 c, std::ostream* out) { *out << fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }
}  // namespace engine

namespace {

using namespace engine;
using raster::Point;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color32 kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// A white body of 200 by 100 pixels, in the middle of a camera that shows it pixel for pixel.
class BrushwickTest : public TouchTest {
 protected:
  BrushwickTest() {
    Camera& camera = CreateObject("Camera").Add<Camera>();
    camera.Owner().SetPosition(Vec3(0, 0, -10));
    camera.orthographicSize = ScreenSize().y / 200;
    Reset();
  }

  void Reset(Image body = Image(200, 100, kWhite)) { brushwick.SetPaintTexture(MakeAsset<Texture>(std::move(body))); }
  const Image& Body() const { return brushwick.GetPaintTexture()->Pixels(); }
  // The half aims at the middle of a pixel rather than its corner: pixel (100, 50) lies 0.5 right
  // of the screen's middle and 0.5 along y.
  static Vec2 Over(Point pixel) { return ScreenSize() / 2.f + Vec2(pixel - Point(100, 50)) + 0.5f; }
  static Image Dot() { return Image(1, 1, kWhite); }  // as a brush, it shows exactly where each stamp lands

  // Goes row by row, so expected lists are sorted by y and then x: (199, 49) comes before (197,
  // 50). A stamp in the body's own white goes unseen.
  std::vector<Point> Painted() const {
    std::vector<Point> points;
    for (int y = 0; y < Body().height; ++y) {
      for (int x = 0; x < Body().width; ++x) {
        if (Body().At(x, y) != kWhite) points.emplace_back(x, y);
      }
    }
    return points;
  }

  Brushwick& brushwick = CreateObject("Quad").Add<Brushwick>();
};

TEST(Raster, BlendsByFourThousandthsOfTheAlphaAndDropsFractions) {
  struct Case {
    Color32 under, paint, result;
  };
  // The paint's share is alpha * 0.004, at most 1. Alpha 128 gives 0.512, so white's 255 * 0.488 =
  // 124.4 becomes 124; 250 already covers fully, and 249 leaves 255 * 0.004 = 1.02, thus 1. The
  // body keeps its own alpha, and a pixel whose alpha is 0 takes no paint.
  const Case cases[] = {
      {kWhite, {255, 0, 0, 128}, {255, 124, 124, 255}},
      {kWhite, {255, 0, 0, 255}, kRed},
      {kWhite, {255, 0, 0, 250}, kRed},
      {kWhite, {255, 0, 0, 249}, {255, 1, 1, 255}},
      {kWhite, {255, 0, 0, 0}, kWhite},
      {{10, 200, 90, 77}, {110, 100, 91, 1}, {10, 199, 90, 77}},
      {{0, 0, 0, 1}, {200, 100, 51, 125}, {100, 50, 25, 1}},
      {{9, 8, 7, 0}, kRed, {9, 8, 7, 0}},
  };
  for (const Case& each : cases) {
    Image canvas(7, 1, each.under);  // a whole batch of pixels, and a remainder
    raster::Stamp(canvas, Image(7, 1, each.paint), {3, 0});
    EXPECT_THAT(canvas.pixels, testing::Each(each.result));
  }
}

TEST_F(BrushwickTest, StampsAreCentredAndCutOffAtTheEdges) {
  // A brush of 4 by 2 covers -2 to +1 in x and -1 to 0 in y around the pixel hit. The point
  // (199.9, 50.9) falls in pixel (199, 50), so x runs from 197 to 200 and is cut off after 199.
  brushwick.UseBrush(Image(4, 2, kWhite), kRed);
  brushwick.BeginStroke({0, 0});
  brushwick.BeginStroke({199.9f, 50.9f});
  brushwick.BeginStroke({-50, 300});
  EXPECT_THAT(Painted(), ElementsAre(Point(0, 0), Point(1, 0), Point(197, 49), Point(198, 49), Point(199, 49),
                                     Point(197, 50), Point(198, 50), Point(199, 50)));

  Reset();
  brushwick.UsePencil(5);
  brushwick.BeginStroke({50, 50});
  // The disc leaves out its rim: (54, 52) has 16 + 4 = 20 < 25, while (54, 53) has 16 + 9 = 25. Of
  // the 81 pixels within 5, 12 are on the rim, which leaves 69.
  EXPECT_EQ(Painted().size(), 69u);
  EXPECT_EQ(Body().At(54, 52), kRed);
  EXPECT_EQ(Body().At(54, 53), kWhite);  // exactly on the rim
}

TEST_F(BrushwickTest, AMoveLongerThanTheBrushSizeIsFilledAtEveryThirdPixel) {
  // A move of 5 pixels gets no filling, one of 6 does. Counted along the longer axis with the
  // start as the first, pixels 3, 6 and 9 are stamped: from 10 these are 12 and 15, and in the
  // last case y = 8, 5 and 2. Both ends are stamped in any case.
  const std::pair<Point, std::vector<Point>> cases[] = {
      {{15, 10}, {{10, 10}, {15, 10}}},
      {{16, 10}, {{10, 10}, {12, 10}, {15, 10}, {16, 10}}},
      {{6, 1}, {{6, 1}, {6, 2}, {8, 5}, {9, 8}, {10, 10}}},
  };
  brushwick.UseBrush(Dot(), kRed);
  for (const auto& [to, stamps] : cases) {
    Reset();
    brushwick.BeginStroke({10, 10});
    brushwick.ContinueStroke(to);
    EXPECT_EQ(Painted(), stamps);
  }
}

TEST_F(BrushwickTest, NoLineJoinsStrokesOrCrossesWhereTheFingerWasOutside) {
  brushwick.UseBrush(Dot(), kRed);
  Press(Over({10, 10}));
  MoveTo(Over({10, -40}));
  MoveTo(Over({100, 20}));
  Release();
  Press(Over({-30, 30}));
  MoveTo(Over({20, 30}));
  Release();
  Tap(Over({-30, 30}));
  Press(Over({50, 40}));
  MoveTo(Over({56, 40}));
  Release();
  EXPECT_THAT(Painted(), ElementsAre(Point(10, 10), Point(100, 20), Point(20, 30), Point(50, 40), Point(52, 40),
                                     Point(55, 40), Point(56, 40)));
}

// Each finger paints a stroke of its own, with no line from one finger's to another's, and a finger that something
// else has taken paints nothing until it lifts.
TEST_F(BrushwickTest, EveryFingerPaintsItsOwnStrokeAndTheToolRunsWhileOneDoes) {
  brushwick.UseBrush(Dot(), kBlue);
  const Ref<ParticleSystem> particles = brushwick.Owner().GetInChildren<ParticleSystem>();
  const Ref<AudioSource> sound = brushwick.Owner().GetInChildren<AudioSource>();
  Press(Over({10, 10}));
  Press(Over({90, 90}), 1);
  MoveTo(Over({11, 10}));
  EXPECT_TRUE(particles->IsEmitting() && sound->IsPlaying());
  EXPECT_EQ(ToColor32(particles->StartColor()), kBlue);
  Release();
  MoveTo(Over({95, 90}), 1, 1);
  EXPECT_TRUE(particles->IsEmitting() && sound->IsPlaying()) << "the other hand paints on";
  Release(1);
  EXPECT_FALSE(particles->IsEmitting() || sound->IsPlaying());

  Press(Over({30, 30}), 2);
  brushwick.LeaveFinger(0);  // the only finger down
  MoveTo(Over({40, 30}), 1, 2);
  Release(2);
  Tap(Over({50, 30}));

  brushwick.Pause();
  Tap(Over({70, 30}));
  EXPECT_THAT(Painted(),
              ElementsAre(Point(10, 10), Point(11, 10), Point(30, 30), Point(50, 30), Point(90, 90), Point(95, 90)));
}

TEST_F(BrushwickTest, TheQuadFollowsTheVehiclesTilt) {
  brushwick.UseBrush(Dot(), kRed);
  brushwick.Owner().SetAngle(90);
  // Turning the tap back by 90 degrees makes (10.5, 80.5) into (80.5, -10.5), which from the
  // middle (100, 50) is (180.5, 39.5), in pixel (180, 39).
  Tap(ScreenSize() / 2.f + Vec2(10.5f, 80.5f));
  EXPECT_THAT(Painted(), ElementsAre(Point(180, 39)));
}

TEST_F(BrushwickTest, SprayAndScatterWaitForDistanceOrTime) {
  struct Case {
    DrawMode mode;
    int distance;
    float seconds;
    bool stamps;
  };
  const Case cases[] = {
      {DrawMode::Spray, 49, 0.18f, false},   {DrawMode::Spray, 50, 0, true},   {DrawMode::Spray, 0, 0.22f, true},
      {DrawMode::Scatter, 19, 0.13f, false}, {DrawMode::Scatter, 20, 0, true}, {DrawMode::Scatter, 0, 0.17f, true},
  };
  brushwick.UsePencil(100);  // leaves a brush size that no move here exceeds
  for (const Case& each : cases) {
    brushwick.Use(each.mode, Dot());
    // A wait left from the case before runs out here, so the calls below stamp and start the wait
    // anew. Reset() then wipes their paint, and what is found came from the last call.
    RunSeconds(1);
    brushwick.BeginStroke({50, 50});
    brushwick.ContinueStroke({50, 50});
    Reset();
    RunSeconds(each.seconds);
    brushwick.ContinueStroke({50 + each.distance, 50});
    EXPECT_EQ(!Painted().empty(), each.stamps) << EnumName(each.mode) << " " << each.distance;
  }
}

TEST_F(BrushwickTest, SprayAndScatterLandWithinTheirReachAndScatterHasFourShades) {
  const auto reach = [&](DrawMode mode) {
    Reset();
    brushwick.Use(mode, Dot());
    brushwick.SetColor({200, 0, 0, 255});
    for (int i = 0; i < 400; ++i) {
      RunSeconds(0.25f);
      brushwick.ContinueStroke({50, 50});
    }
    return BoxAround(Painted());
  };
  EXPECT_EQ(reach(DrawMode::Spray), (Rect{{47, 47}, {52, 52}}));
  EXPECT_EQ(reach(DrawMode::Scatter), (Rect{{30, 30}, {69, 69}}));
  // The body still holds the scatter's stamps, as reach() wipes before a run and not after. Were
  // the spray run last, these would be its shades.
  std::set<int> shades;
  for (const Point& point : Painted()) shades.insert(Body().At(point.x, point.y).r);
  EXPECT_THAT(shades, ElementsAre(155, 170, 185, 200));
}

TEST_F(BrushwickTest, TheRainbowDriftsFromThePickedColourAndIgnoresALaterOne) {
  brushwick.UseRainbow(Dot());
  brushwick.SetColor(kBlue);
  brushwick.BeginStroke({0, 0});
  Color32 last = Body().At(0, 0);
  EXPECT_THAT(last, testing::AnyOf(Color32{250, 50, 50, 255}, Color32{254, 50, 50, 255}));
  for (int x = 1; x < 200; ++x) {
    brushwick.ContinueStroke({x, 0});
    const Color32 now = Body().At(x, 0);
    for (const auto channel : {&Color32::r, &Color32::g, &Color32::b}) {
      ASSERT_TRUE(now.*channel >= 50 && now.*channel <= 254 && std::abs(now.*channel - last.*channel) <= 5);
    }
    last = now;
  }
  EXPECT_NE(last, Body().At(0, 0));
  EXPECT_EQ(brushwick.GetColor(), kBlue);
}

TEST_F(BrushwickTest, WipesUncoverATileThatLinesUpWithTheBodyWhateverItsSize) {
  Image tile(3, 2);
  tile.At(0, 0) = {100, 1, 2, 255};
  tile.At(1, 0) = {255, 3, 4, 255};
  tile.At(2, 0) = {200, 5, 5, 125};
  // With the colour (240, 10, 10), Rail lays it on flat. Sand scales it by the tile's red: 100
  // halves it, 200 keeps it and 255 brightens it, cut off at 255. Pattern takes the tile's own
  // colours. The third pixel's alpha of 125 is a share of 0.5, so Rail gives (255 + 240) / 2 = 247
  // there.
  const std::pair<DrawMode, std::array<Color32, 3>> cases[] = {
      {DrawMode::Rail, {{{240, 10, 10, 255}, {240, 10, 10, 255}, {247, 132, 132, 255}}}},
      {DrawMode::Sand, {{{120, 5, 5, 255}, {255, 12, 12, 255}, {247, 132, 132, 255}}}},
      {DrawMode::Pattern, {{{100, 1, 2, 255}, {255, 3, 4, 255}, {227, 130, 130, 255}}}},
  };
  for (const auto& [mode, row] : cases) {
    Reset(Image(1, 1));  // the tool is chosen before the vehicle arrives
    brushwick.Use(mode, tile);
    brushwick.SetColor({240, 10, 10, 255});
    Reset();
    brushwick.BeginStroke({10, 11});
    brushwick.BeginStroke({151, 61});
    for (const Point& corner : {Point(0, 0), Point(150, 42)}) {
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(Body().At(corner.x + x, corner.y), row[x]) << EnumName(mode);
        EXPECT_EQ(Body().At(corner.x + x, corner.y + 1), kWhite);
      }
    }
    EXPECT_EQ(Body().At(135, 46), kWhite);  // in the block, but outside its disc
  }
}

TEST_F(BrushwickTest, ThePasterKeepsItsColoursAndStampsOnlyWhenAsked) {
  brushwick.UsePaster(Image(1, 1, kBlue), false);
  brushwick.SetColor({1, 2, 3, 255});
  Tap(Over({10, 10}));
  brushwick.Paster({5, 0, 0});
  // At 100 pixels to a unit this is 20.5 right of the middle and -10.5 along y, so pixel (120,
  // 39). The call before, at 500 pixels, misses the body.
  brushwick.Paster({0.205f, -0.105f, 0});

  brushwick.UsePaster(Image(1, 1, kBlue), true);
  Press(Over({30, 60}));
  MoveTo(Over({90, 60}), 3);
  Release();
  EXPECT_THAT(Painted(), ElementsAre(Point(120, 39), Point(30, 60)));
  EXPECT_EQ(Body().At(120, 39), kBlue);
  EXPECT_EQ(brushwick.GetColor(), kRed);
}

TEST_F(BrushwickTest, ClearingAndTheMaskLeaveWhatIsOutsideAlone) {
  brushwick.SetOutAreaFromTex(Image(201, 100));
  EXPECT_THAT(Painted(), IsEmpty());

  Image shape(200, 100);
  shape.Paste(Image(30, 20, kWhite), 50, 40);
  shape.At(60, 50) = {};  // a hole that the outside does not reach
  brushwick.SetOutAreaFromTex(shape);
  brushwick.Clear({0, 0, 255, 7});
  // The hole counts as inside, hence the full 600 pixels, and the 7 given as alpha does not show.
  EXPECT_EQ(std::ranges::count(Body().pixels, kBlue), 30 * 20);
  EXPECT_EQ(Body().At(49, 40), (Color32{255, 255, 255, 0}));

  brushwick.Clear();
  EXPECT_EQ(std::ranges::count(Body().pixels, kWhite), 30 * 20);
}

TEST_F(BrushwickTest, AFrameOfPaintIsOneUploadAndAFrameWithoutIsNone) {
  brushwick.Owner().Add<SpriteRenderer>().sprite = MakeAsset<Sprite>(brushwick.GetPaintTexture());
  // Draws once first, so that the upload of the new texture is not counted below.
  DrawFrame();
  brushwick.BeginStroke({0, 0});
  brushwick.ContinueStroke({199, 99});
  EXPECT_EQ(DrawFrame().textureUploads, 1);
  RunFrames();
  EXPECT_EQ(DrawFrame().textureUploads, 0);
}

TEST_F(BrushwickTest, TheSampleButtonsWorkIt) {
  Object& row = Build(R"({"name": "Row", "position": [0, 2], "children": [
    {"name": "Pencil", "position": [-4, 0], "components": [{"type": "CircleCollider"}, {"type": "BrushwickBrush"}]},
    {"name": "Blue", "position": [-2, 0], "components": [{"type": "CircleCollider"}, {"type": "BrushwickColor"},
                                                         {"type": "SpriteRenderer", "color": "#0000ff"}]},
    {"name": "Fill", "position": [2, 0], "components": [{"type": "CircleCollider"},
                                                        {"type": "ClearByClolor", "_ClearColor": "#ff0000"}]},
    {"name": "Undo", "position": [4, 0], "components": [{"type": "CircleCollider"}, {"type": "ClearByTexture"}]}]})");
  const auto press = [&](std::string_view name) {
    Tap(Camera::Main()->WorldToScreen(row.FindChild(name)->Position()));
  };
  brushwick.UsePaster({}, false);
  RunFrames();
  // The paster ignores a picked colour, so Pencil has to come before Blue. Fill comes before the
  // tap, since it covers the whole body.
  for (const char* name : {"Fill", "Pencil", "Blue"}) press(name);
  Tap(Over({10, 10}));
  EXPECT_EQ(Body().At(10, 10), kBlue);
  EXPECT_EQ(Body().At(90, 10), kRed);
  press("Undo");
  EXPECT_THAT(Painted(), IsEmpty());
}

}  // namespace
