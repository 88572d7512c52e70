#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/render/camera/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/shapes/trail_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Drivers round and filter a little differently.
int CountDifferences(const Image& a, const Image& b) {
  int count = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Color32 p = a.pixels[i], q = b.pixels[i];
    count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}) > 16;
  }
  return count;
}

class ReferencePictureTest : public EngineTest, public testing::WithParamInterface<std::string> {};

TEST_P(ReferencePictureTest, Matches) {
  SetScreenSize(640, 360);
  Load("fixtures/render/" + GetParam());
  const Image picture = CaptureScreen();
  const auto file = std::filesystem::path("tests/engine/render/pictures") / (GetParam() + ".png");
  if (std::getenv("KIVO_UPDATE_PICTURES")) SavePng(picture, file);

  const std::optional<Image> reference = DecodePng((std::ostringstream() << std::ifstream(file).rdbuf()).str());
  ASSERT_TRUE(reference && reference->Area() == picture.Area()) << file;
  EXPECT_LE(CountDifferences(picture, *reference), 60)
      << "see it with: preview fixtures/render/" << GetParam() << " out.png";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferencePictureTest, testing::Values("sprites", "masks", "shapes"),
                         [](const auto& scene) { return scene.param; });

// A black screen of 100 by 100 pixels that shows 10 by 10 units.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    SetScreenSize(100, 100);
    camera.Owner().SetPosition(Vec3(0, 0, -10));
    camera.background = Color::Black();
  }

  static SpriteRenderer& Box(Color32 color, Ref<Object> parent = {}) {
    return CreateObject("Box", parent).Add<SpriteRenderer>([&](SpriteRenderer& box) {
      box.color = ToColor(color);
      box.size = {4, 4};
    });
  }
  static Color32 Middle() { return CaptureScreen().At(50, 50); }

  Camera& camera = CreateObject("Camera").Add<Camera>();
};

TEST_F(PictureTest, SortsByLayerThenOrderThenDepthThenTree) {
  SpriteRenderer& red = Box(kRed);
  SpriteRenderer& green = Box(kGreen);
  EXPECT_EQ(Middle(), kGreen);
  red.Owner().SetSiblingIndex(99);
  EXPECT_EQ(Middle(), kRed);
  green.Owner().SetPosition(Vec3(0, 0, -1));
  EXPECT_EQ(Middle(), kGreen);
  green.sortingOrder = -1;
  EXPECT_EQ(Middle(), kRed);
  red.sortingLayer = SortingLayer::Named("Sky");
  EXPECT_EQ(Middle(), kGreen);
}

TEST_F(PictureTest, NestedGroupsSortAsOne) {
  SortingGroup& outer = CreateObject("Outer").Add<SortingGroup>();
  SortingGroup& inner = CreateObject("Inner", outer.Owner()).Add<SortingGroup>();
  Box(kRed, inner.Owner()).sortingOrder = 100;
  Box(kGreen, outer.Owner()).sortingOrder = 10;
  Box(kBlue).sortingOrder = 1;
  EXPECT_EQ(Middle(), kBlue);
  outer.sortingOrder = 2;
  EXPECT_EQ(Middle(), kGreen);
  inner.SetEnabled(false);
  EXPECT_EQ(Middle(), kRed);
}

TEST_F(PictureTest, LaterCamerasDrawTheirLayersOverEarlierOnes) {
  Box(kRed).sortingOrder = 1;
  SpriteRenderer& green = Box(kGreen);
  green.Owner().SetLayer(1);
  green.size = {1, 1};
  Camera& second = CreateObject("Second").Add<Camera>();
  second.depth = 1;
  second.cullingMask = {1 << 1};
  second.background = ToColor(kBlue);
  EXPECT_EQ(Middle(), kGreen);
  EXPECT_EQ(CaptureScreen().At(60, 50), kBlue);
  second.clear = ClearMode::Nothing;
  EXPECT_EQ(CaptureScreen().At(60, 50), kRed);
}

TEST_F(PictureTest, ACameraNarrowedToSomeObjectsDrawsOnlyTheirsAndStillSeesTheRest) {
  Object& game = CreateObject("Game");
  Object& sky = CreateObject("Sky");
  Box(kBlue, sky).sortingLayer = SortingLayer::Named("Sky");
  Box(kGreen, CreateObject("Inner", game));
  SpriteRenderer& bee = Box(kRed);
  bee.sortingOrder = 1;
  EXPECT_EQ(Middle(), kRed);

  camera.drawnOnly = {game, sky};
  EXPECT_EQ(Middle(), kGreen);
  game.SetActive(false);
  EXPECT_EQ(Middle(), kBlue);
  RunFrames(2);
  EXPECT_TRUE(bee.IsVisible());

  camera.drawnOnly.clear();
  EXPECT_EQ(Middle(), kRed);
}

TEST_F(PictureTest, PaintedPixelsShowAtOnceAndAlphaMayComeLater) {
  const Asset<Texture> texture = MakeAsset<Texture>(Image(100, 100, kRed));
  CreateObject("Body").Add<SpriteRenderer>().sprite = MakeAsset<Sprite>(texture, SpriteSettings{.pixelsPerUnit = 10});
  EXPECT_EQ(Middle(), kRed);

  Image painted = texture->Pixels();
  painted.At(10, 20) = kGreen;
  painted.At(80, 70) = {255, 255, 255, 0};
  texture->SetPixels(painted.pixels);
  texture->Edit({5, 90, 1, 1}).At(5, 90) = kBlue;

  painted.At(5, 90) = kBlue;
  painted.At(80, 70) = kBlack;
  EXPECT_EQ(CountDifferences(CaptureScreen(), painted), 0);
}

TEST_F(PictureTest, AShrunkTextureShowsTheMeanOfItsPixelsAlsoAfterPainting) {
  // Eight texels to a pixel. A checkerboard of single texels comes out grey where the sides halve evenly; where they
  // do not, linear filtering beats with it, so that texture is plain grey.
  constexpr Color32 kGrey{128, 128, 128, 255}, kWhite{255, 255, 255, 255};
  for (const int side : {128, 125}) {
    Image pixels(side, side, kGrey);
    for (int y = 0; y < side && side % 2 == 0; ++y) {
      for (int x = 0; x < side; ++x) pixels.At(x, y) = (x + y) % 2 ? kBlack : kWhite;
    }
    const Asset<Texture> texture = MakeAsset<Texture>(pixels);
    SpriteRenderer& board = CreateObject("Board").Add<SpriteRenderer>();
    board.sprite = MakeAsset<Sprite>(texture, SpriteSettings{.pixelsPerUnit = side / 1.6f});  // 16 pixels wide
    const auto grey = [](Color32 pixel) { return std::abs(pixel.r - 128) < 24 && pixel.r == pixel.b; };
    EXPECT_TRUE(grey(Middle())) << side;

    // The bottom left quarter turns red, and so do the smaller levels under it, but nothing else.
    Image& painted = texture->Edit({0, 0, side / 2, side / 2});
    for (int y = 0; y < side / 2; ++y) {
      for (int x = 0; x < side / 2; ++x) painted.At(x, y) = kRed;
    }
    const Image picture = CaptureScreen();
    EXPECT_EQ(picture.At(45, 45), kRed) << side;
    EXPECT_TRUE(grey(picture.At(55, 55)) && grey(picture.At(45, 55)) && grey(picture.At(55, 45))) << side;
    DestroyNow(board.Owner());
  }
}

TEST_F(PictureTest, ABakedTextureDrawnSmallLooksTheSameAndIsWholeAgainWhenDrawnLargeOrPainted) {
  // Single texels of three colours, which only the largest level shows apart. Baked, the texture may be held from its
  // second level down while it is drawn small; one made from pixels is always held whole.
  Image pixels(128, 128);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) pixels.At(x, y) = (x + y) % 2 ? kBlack : (x < y ? kRed : kGreen);
  }
  const Asset<Texture> baked = Texture::FromPng(EncodePng(pixels));
  const Asset<Texture> made = MakeAsset<Texture>(pixels);
  SpriteRenderer& board = CreateObject("Board").Add<SpriteRenderer>();
  const auto draw = [&](const Asset<Texture>& texture, float pixelsPerUnit) {
    board.sprite = MakeAsset<Sprite>(texture, SpriteSettings{.pixelsPerUnit = pixelsPerUnit});
    return CaptureScreen();
  };

  for (const float pixelsPerUnit : {40.f, 20.f, 10.f}) {  // four, two and one texel to a pixel
    EXPECT_EQ(CountDifferences(draw(baked, pixelsPerUnit), draw(made, pixelsPerUnit)), 0) << pixelsPerUnit;
  }
  // Painting a texture that is held halved brings back all of it.
  const Asset<Texture> painted = Texture::FromPng(EncodePng(pixels));
  draw(painted, 40);
  painted->Edit({60, 60, 8, 8}).At(64, 64) = kBlue;
  made->Edit({60, 60, 8, 8}).At(64, 64) = kBlue;
  EXPECT_EQ(CountDifferences(draw(painted, 10), draw(made, 10)), 0);
  EXPECT_EQ(draw(painted, 10).At(50, 50), kBlue);
}

// A soft picture drawn smaller than its own size is held only as large as the draw shows it, along its finer side, and
// looks as it would whole; drawn at its own size once more, it is whole again.
TEST_F(PictureTest, ABakedTextureIsHeldAsLargeAsItsDrawsShowIt) {
  Image pixels(128, 128);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) pixels.At(x, y) = {uint8_t(x * 2), uint8_t(y * 2), 128, 255};
  }
  const std::int64_t whole = std::int64_t{4} * pixels.width * pixels.height;
  struct Case {
    const char* what;
    float pixelsPerUnit;  // ten is a texel to a screen pixel
    float squash;         // across only
    bool smaller;
  };
  for (const auto& [what, pixelsPerUnit, squash, smaller] :
       {Case{"at its own size", 10, 1, false}, Case{"at two thirds", 15, 1, true}, Case{"at a quarter", 40, 1, true},
        Case{"squashed across", 10, 0.66f, false}}) {
    SpriteRenderer& board = CreateObject("Board").Add<SpriteRenderer>();
    board.Owner().SetLocalScale(Vec3(squash, 1, 1));
    const auto draw = [&](const Asset<Texture>& texture, float perUnit) {
      board.sprite = MakeAsset<Sprite>(texture, SpriteSettings{.pixelsPerUnit = perUnit});
      return CaptureScreen();
    };
    const Image made = draw(MakeAsset<Texture>(pixels), pixelsPerUnit);
    board.sprite = {};
    const std::int64_t before = DrawFrame().textureBytesHeld;
    const Asset<Texture> baked = Texture::FromPng(EncodePng(pixels));
    board.sprite = MakeAsset<Sprite>(baked, SpriteSettings{.pixelsPerUnit = pixelsPerUnit});
    const std::int64_t held = DrawFrame().textureBytesHeld - before;
    EXPECT_EQ(held < whole * 6 / 10, smaller) << what << ": " << held << " bytes";
    EXPECT_EQ(CountDifferences(CaptureScreen(), made), 0) << what;
    EXPECT_EQ(CountDifferences(draw(baked, 10), draw(MakeAsset<Texture>(pixels), 10)), 0) << what;
    DestroyNow(board.Owner());
  }
}

// A picture that pops up, shown larger each frame, is decoded again at each step up: just after its upload it goes
// straight to its whole, while one that has stood for a while grows only as far as the finer draw needs.
TEST_F(PictureTest, APictureGrowingInIsUploadedTwiceWhileOneThatHasStoodGrowsOnlyAsFarAsNeeded) {
  DrawFrame();  // which makes the texture that the screen is drawn into
  const Image pixels(128, 128, {200, 120, 40, 255});
  const std::int64_t whole = std::int64_t{4} * pixels.width * pixels.height;
  SpriteRenderer& board = CreateObject("Board").Add<SpriteRenderer>();
  const auto show = [&](const Asset<Texture>& texture, float pixelsPerUnit) {  // ten is a texel to a screen pixel
    board.sprite = MakeAsset<Sprite>(texture, SpriteSettings{.pixelsPerUnit = pixelsPerUnit});
    return DrawFrame();
  };

  {
    const Asset<Texture> popping = Texture::FromPng(EncodePng(pixels));
    int uploads = 0;
    for (const float pixelsPerUnit : {40.f, 30.f, 20.f, 15.f, 12.f, 10.f}) {
      uploads += show(popping, pixelsPerUnit).textureUploads;
    }
    EXPECT_EQ(uploads, 2);
    board.sprite = {};
  }
  DrawFrame();  // which lets go of its copy
  const std::int64_t none = DrawFrame().textureBytesHeld;

  const Asset<Texture> standing = Texture::FromPng(EncodePng(pixels));
  show(standing, 40);
  for (int i = 0; i < gl::kGrowingInFrames; ++i) DrawFrame();
  const DrawStats grown = show(standing, 15);
  EXPECT_EQ(grown.textureUploads, 1);
  EXPECT_LT(grown.textureBytesHeld - none, whole) << "with its mipmaps, which a whole copy would be a third above";
}

// Letters are kept as shapes alone, a quarter of the bytes: tinted, at their own size and drawn small, they show as
// the same white picture with that alpha does.
TEST_F(PictureTest, ATextureOfShapesShowsAsWhiteWithItsAlpha) {
  Image shape(64, 64, {255, 255, 255, 0});
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x)
      shape.At(x, y).a = uint8_t(std::min((x - 32) * (x - 32) + (y - 32) * (y - 32), 255));
  }
  const Asset<Texture> shapes = MakeAsset<Texture>(64, 64, Texture::Channels::Alpha);
  shapes->PasteAlpha(shape, 0, 0);
  EXPECT_THROW(shapes->Edit(shapes->Area()), std::logic_error);
  SpriteRenderer& board = CreateObject("Board").Add<SpriteRenderer>();
  board.color = ToColor(Color32{255, 160, 0, 255});
  for (const float pixelsPerUnit : {6.4f, 25.6f}) {  // a texel to a pixel, and four
    board.sprite = MakeAsset<Sprite>(MakeAsset<Texture>(shape), SpriteSettings{.pixelsPerUnit = pixelsPerUnit});
    const Image white = CaptureScreen();
    board.sprite = MakeAsset<Sprite>(shapes, SpriteSettings{.pixelsPerUnit = pixelsPerUnit});
    const Image shown = CaptureScreen();
    EXPECT_EQ(CountDifferences(shown, white), 0) << pixelsPerUnit;
    EXPECT_NE(shown.At(50, 50), shown.At(58, 50)) << pixelsPerUnit;
  }
}

TEST_F(PictureTest, OwnMaterialLeavesTheSharedOneAlone) {
  SpriteRenderer& back = Box({255, 255, 255, 255});
  SpriteRenderer& front = Box({255, 255, 255, 255});
  front.size = {1, 1};
  back.material = front.material = MakeAsset<Material>();
  back.material->SetColor("_Color", ToColor(kRed));
  EXPECT_EQ(Middle(), kRed);
  front.OwnMaterial().SetColor("_Color", ToColor(kGreen));
  EXPECT_EQ(Middle(), kGreen);
  EXPECT_EQ(CaptureScreen().At(60, 50), kRed);
}

TEST_F(PictureTest, APhotoIsBlankUntilTheRunDraws) {
  Box(kRed).Owner().SetPosition(Vec2(0, 3));
  EXPECT_EQ(camera.Photograph(40, 30)->Pixels().At(20, 25), kBlack);
  AllowOffscreenDrawing();
  const Image photo = camera.Photograph(40, 30)->Pixels();
  EXPECT_EQ(photo.At(20, 25), kRed);
  EXPECT_EQ(photo.At(20, 5), kBlack);
}

// A part of the screen, given in its pixels from the bottom left, fills the whole photo.
TEST_F(PictureTest, APhotoOfAPartOfTheScreenShowsOnlyThatPart) {
  AllowOffscreenDrawing();
  Box(kRed).Owner().SetPosition(Vec2(0, 3));  // pixels 30 to 70 across, 60 to 100 up
  struct Case {
    PixelRect part;
    std::array<Color32, 3> seen;  // at the photo's left bottom, right bottom and right top
  };
  for (const auto& [part, seen] :
       {Case{{40, 70, 20, 20}, {kRed, kRed, kRed}}, Case{{0, 0, 20, 20}, {kBlack, kBlack, kBlack}},
        Case{{20, 50, 20, 20}, {kBlack, kBlack, kRed}}}) {
    const Image photo = camera.Photograph(40, 40, part)->Pixels();
    EXPECT_EQ(photo.At(5, 5), seen[0]) << part.x << ", " << part.y;
    EXPECT_EQ(photo.At(35, 5), seen[1]) << part.x << ", " << part.y;
    EXPECT_EQ(photo.At(35, 35), seen[2]) << part.x << ", " << part.y;
  }
}

TEST_F(PictureTest, ATrailHasGapsAndExpires) {
  TrailRenderer& trail = CreateObject("Star").Add<TrailRenderer>();
  trail.color = ToColor(kRed);
  trail.width = 0.5f;
  for (int x = -40; x <= 40; x += 2) {
    trail.emitting = std::abs(x) > 10;
    trail.Owner().SetPosition(Vec2(x, 0) / 10.f);
    RunFrames();
  }
  const auto shown = [] {
    const Image picture = CaptureScreen();
    return std::array{picture.At(20, 50), picture.At(50, 50), picture.At(80, 50)};
  };
  EXPECT_EQ(shown(), (std::array{kRed, kBlack, kRed}));
  RunSeconds(0.7f);
  EXPECT_EQ(shown(), (std::array{kBlack, kBlack, kRed}));
  RunSeconds(0.4f);
  EXPECT_EQ(shown(), (std::array{kBlack, kBlack, kBlack}));
}

TEST_F(PictureTest, BakedTexturesFirstDrawnTogetherShowTheirOwnPixelsAndADamagedOneIsClear) {
  // Left to right, then one off the screen, which is damaged too but never drawn and so never decoded.
  const std::array<Color32, 4> colors{kRed, kGreen, kBlue, kGreen};
  const std::array<float, 4> places{-3, 0, 3, 20};
  for (size_t i = 0; i < colors.size(); ++i) {
    const std::string png = EncodePng(Image(16, 16, colors[i]));
    const Asset<Texture> texture = Texture::FromPng(i == 1 || i == 3 ? png.substr(0, 45) : png);
    SpriteRenderer& thing = CreateObject("Thing").Add<SpriteRenderer>();
    thing.sprite = MakeAsset<Sprite>(texture, SpriteSettings{.pixelsPerUnit = 8});  // two units wide
    thing.Owner().SetPosition(Vec2(places[i], 0));
  }
  for (int frame = 0; frame < 2; ++frame) {
    const Image picture = CaptureScreen();
    EXPECT_EQ(picture.At(20, 50), kRed);
    EXPECT_EQ(picture.At(50, 50), kBlack);
    EXPECT_EQ(picture.At(80, 50), kBlue);
  }
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));
}

TEST_F(PictureTest, AnAtlasIsOneCallAndWhatIsOffScreenIsLeftOut) {
  for (int i = 0; i < 20; ++i) {
    SpriteRenderer& thing = CreateObject("Thing").Add<SpriteRenderer>();
    thing.sprite = LoadAsset<Sprite>(i % 2 ? "fixtures/render/art#flag" : "fixtures/render/art#disc");
    thing.Owner().SetPosition(Vec2(i < 12 ? 0 : 20, 0));
    if (i % 3 == 0) thing.OwnMaterial().shading = Shading::Additive;
  }
  const DrawStats stats = DrawFrame();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.triangles, 24);
}

// A run joins the last call of its texture past calls of others that cover none of its part of the picture; what
// overlaps keeps its order.
TEST_F(PictureTest, ARunJoinsAnEarlierCallOfItsTexturePastWhatItDoesNotOverlap) {
  const Asset<Sprite> red = MakeAsset<Sprite>(MakeAsset<Texture>(Image(4, 4, kRed)));
  const Asset<Sprite> blue = MakeAsset<Sprite>(MakeAsset<Texture>(Image(4, 4, kBlue)));
  struct Case {
    float apart;  // units between the middles of red, blue and red again, each 2 across
    int calls;
    Color32 middle;
  };
  for (const auto& [apart, calls, middle] : {Case{3, 2, kBlue}, Case{1, 3, kRed}}) {
    std::vector<Ref<Object>> boxes;
    for (int i = 0; i < 3; ++i) {
      SpriteRenderer& box = Box(ToColor32(Color::White()));
      box.sprite = i == 1 ? blue : red;
      box.size = {2, 2};
      box.sortingOrder = i;
      box.Owner().SetPosition(Vec2(static_cast<float>(i - 1) * apart, 0));
      boxes.push_back(&box.Owner());
    }
    EXPECT_EQ(DrawFrame().drawCalls, calls) << apart;
    const Image picture = CaptureScreen();
    EXPECT_EQ(picture.At(50, 50), middle) << apart;
    EXPECT_EQ(picture.At(static_cast<int>(45 - 10 * apart), 50), kRed) << apart;  // the first red, left of blue
    for (const Ref<Object>& box : boxes) DestroyNow(box);
  }

  // A thin thing turned across the screen covers only itself, not all of the box around it.
  const auto add = [&](const Asset<Sprite>& sprite, Vec2 at, Vec2 size, int order) -> SpriteRenderer& {
    SpriteRenderer& box = Box(ToColor32(Color::White()));
    box.sprite = sprite;
    box.size = size;
    box.sortingOrder = order;
    box.Owner().SetPosition(at);
    return box;
  };
  add(red, {-2, 2}, {1, 1}, 0);
  add(blue, {0, 0}, {8, 0.5f}, 1).Owner().SetEuler({0, 0, 45});
  add(red, {2, -2}, {1, 1}, 2);
  EXPECT_EQ(DrawFrame().drawCalls, 2);
  const Image picture = CaptureScreen();
  EXPECT_EQ(picture.At(50, 50), kBlue);
  EXPECT_EQ(picture.At(70, 30), kRed);
}

// A row of baked pictures far longer than the view, as the menu's islands are, holds on the card only what it shows; a
// picture painted on, which no PNG could give again, keeps its copy however long it is out of view.
TEST_F(PictureTest, ABakedPictureLongOutOfViewLetsGoOfItsCopyAndIsUploadedAgainWhenSeen) {
  SpriteRenderer& baked = CreateObject("Baked").Add<SpriteRenderer>();
  baked.sprite = LoadAsset<Sprite>("fixtures/render/art#flag");
  SpriteRenderer& painted = CreateObject("Painted").Add<SpriteRenderer>();
  const Asset<Texture> canvas = MakeAsset<Texture>(4, 4);
  canvas->Edit(canvas->Area()).At(0, 0) = kGreen;
  painted.sprite = MakeAsset<Sprite>(canvas, SpriteSettings{.pixelsPerUnit = 1});
  EXPECT_GE(DrawFrame().textureUploads, 2);
  const Image shown = CaptureScreen();

  const auto away = [&](int frames) {
    baked.Owner().SetPosition(Vec2(40, 0));
    painted.Owner().SetPosition(Vec2(40, 0));
    for (int i = 0; i < frames; ++i) EXPECT_EQ(DrawFrame().textureUploads, 0);
    baked.Owner().SetPosition(Vec2(0, 0));
    painted.Owner().SetPosition(Vec2(0, 0));
    return DrawFrame().textureUploads;
  };
  EXPECT_EQ(away(gl::kUnseenFramesKept / 2), 0);
  EXPECT_EQ(away(gl::kUnseenFramesKept + 2), 1);  // the baked one only
  EXPECT_EQ(CountDifferences(CaptureScreen(), shown), 0);
  EXPECT_EQ(DrawFrame().textureUploads, 0);
}

// Pictures that the menu's opening glides past leave the card as soon as more than kUnseenBytesKept lie unseen, the
// longest unseen first, while what stays within that waits out kUnseenFramesKept.
TEST_F(PictureTest, BakedPicturesOutOfViewBeyondABudgetLetGoOfTheLongestUnseenAtOnce) {
  SetScreenSize(1024, 1024);  // each picture below shows a texel to a pixel, and so is held whole: 4 MiB
  DrawFrame();                // which makes the texture that the screen is drawn into
  const auto picture = [&](const char* name, Color32 color) -> Object& {
    SpriteRenderer& sprite = CreateObject(name).Add<SpriteRenderer>();
    sprite.sprite = MakeAsset<Sprite>(Texture::FromPng(EncodePng(Image(1024, 1024, color))),
                                      SpriteSettings{.pixelsPerUnit = 102.4f});
    return sprite.Owner();
  };
  Object& first = picture("First", kRed);
  Object& second = picture("Second", kBlue);
  static_assert(gl::kUnseenBytesKept >= 4 << 20 && gl::kUnseenBytesKept < 8 << 20);
  EXPECT_EQ(DrawFrame().textureUploads, 2);
  first.SetPosition(Vec2(40, 0));
  DrawFrame();
  second.SetPosition(Vec2(40, 0));
  DrawFrame();
  EXPECT_EQ(DrawFrame().textureUploads, 0);  // the first goes here, as the second joins it unseen
  first.SetPosition(Vec2(0, 0));
  second.SetPosition(Vec2(0, 0));
  EXPECT_EQ(DrawFrame().textureUploads, 1);
  EXPECT_EQ(CaptureScreen().At(512, 512), kBlue);
}

// A baked picture that a later batch shows smaller than an earlier one needs mipmaps that the first did not: it is
// still decoded and uploaded once, with them.
TEST_F(PictureTest, APictureShownLargeAndThenSmallIsUploadedOnce) {
  DrawFrame();  // which makes the texture that the screen is drawn into
  const Asset<Texture> red = Texture::FromPng(EncodePng(Image(16, 16, kRed)));
  const Asset<Texture> blue = Texture::FromPng(EncodePng(Image(16, 16, kBlue)));
  for (const auto& [texture, x, scale] : {std::tuple{red, -3.f, 1.f}, {blue, 0.f, 1.f}, {red, 3.f, 0.1f}}) {
    SpriteRenderer& thing = CreateObject("Thing").Add<SpriteRenderer>();
    thing.sprite = MakeAsset<Sprite>(texture, SpriteSettings{.pixelsPerUnit = 8});  // two units wide
    thing.Owner().SetPosition(Vec2(x, 0));
    thing.Owner().SetLocalScale(Vec3(scale));
  }
  EXPECT_EQ(DrawFrame().textureUploads, 2);
  const Image picture = CaptureScreen();
  EXPECT_EQ(picture.At(20, 50), kRed);
  EXPECT_EQ(picture.At(50, 50), kBlue);
  EXPECT_EQ(picture.At(80, 50), kRed);
}

TEST_F(PictureTest, TrianglesBeyondOneSideOfTheViewAreLeftOut) {
  // A strip of ten squares, five units wide, from x = -7: the first three reach into the view, which spans -5 to 5.
  std::string vertices, triangles;
  for (int i = 0; i <= 10; ++i) {
    vertices += fmt::format("{}[{}, -1], [{}, 1]", i ? ", " : "", -7 + 5 * i, -7 + 5 * i);
    if (i < 10)
      triangles += fmt::format("{}{}, {}, {}, {}, {}, {}", i ? ", " : "", 2 * i, 2 * i + 2, 2 * i + 3, 2 * i, 2 * i + 3,
                               2 * i + 1);
  }
  Build(fmt::format(
      R"({{"name": "Strip", "components": [{{"type": "MeshRenderer", "color": [1, 0, 0, 1], "smoothEdges": false,
    "mesh": {{"vertices": [{}], "triangles": [{}]}}}}]}})",
      vertices, triangles));
  // Its corners lie beyond different sides, yet it covers the view.
  Build(R"({"name": "Spanning", "components": [{"type": "MeshRenderer", "color": [0, 0, 1, 1], "smoothEdges": false,
    "mesh": {"vertices": [[-100, 2], [100, 2], [0, 100]], "triangles": [0, 1, 2]}}]})");
  RunFrames();

  EXPECT_EQ(DrawFrame().triangles, 3 * 2 + 1);
  const Image picture = CaptureScreen();
  for (const int x : {0, 50, 99}) {
    EXPECT_EQ(picture.At(x, 50), kRed) << x;
    EXPECT_EQ(picture.At(x, 80), kBlue) << x;
  }
}

TEST_F(PictureTest, TheInsideOfALargeSmoothedShapeIsACallOfItsOwn) {
  // Smoothed squares, each the inside and a rim: the inside of a large one draws without blending, apart from the
  // rims, while small ones stay together in one call.
  struct Case {
    int count;
    float side;  // units, of the ten across the screen
    int calls;
  };
  for (const auto& [count, side, calls] : {Case{2, 4, 4}, Case{10, 1, 1}}) {
    std::vector<Ref<Object>> squares;
    for (int i = 0; i < count; ++i) {
      squares.push_back(Build(fmt::format(R"({{"name": "Square", "components": [{{"type": "MeshRenderer",
        "color": [1, 0, 0, 1], "mesh": {{"vertices": [[0, 0], [{0}, 0], [{0}, {0}], [0, {0}]],
        "triangles": [0, 1, 2, 0, 2, 3]}}}}]}})",
                                          side)));
      squares.back()->SetPosition(Vec2(-5 + i * (10.f / count), -side / 2));
    }
    RunFrames();
    EXPECT_EQ(DrawFrame().drawCalls, calls) << count;
    EXPECT_EQ(CaptureScreen().At(static_cast<int>(5 * side), 50), kRed) << count;
    for (const Ref<Object>& square : squares) DestroyNow(square);
  }
}

TEST_F(PictureTest, DegenerateThingsDrawNothing) {
  Box(kRed).Owner().SetLocalScale(0);
  Box(kRed).size.x = std::nanf("");
  Build(R"({"name": "Nothing", "components": [
    {"type": "LineRenderer", "points": [[1, 1], [1, 1]]},
    {"type": "MeshRenderer", "mesh": {"vertices": [[0, 0], [3, 0]], "triangles": [0, 1, 7, 0]}},
    {"type": "ShapeRenderer", "spline": {"points": [[0, 0], [0, 0], [0, 0]], "closed": true}, "strips": [{"width": 1}]},
    {"type": "ShapeRenderer", "strips": [{}]},
    {"type": "SpriteRenderer", "sprite": "fixtures/render/art#panel", "fit": "Tiled", "size": [0, -3]}]})");
  RunFrames();
  EXPECT_EQ(CountDifferences(CaptureScreen(), Image(100, 100, kBlack)), 0);
}

// Paints the whole screen red through a clip, a mask, and a hole within that mask.
struct Stencilled final : Renderer {
  void Draw(Painter& painter) override {
    painter.PushClip({{0, 0}, {100, 50}});
    painter.BeginMask();
    painter.Rectangle({}, {{20, 0}, {80, 100}});
    painter.EndMask();
    painter.BeginMask();
    painter.Rectangle({}, {{40, 0}, {60, 100}});
    painter.EndMask(MaskSide::Outside);
    painter.Rectangle({.tint = ToColor(kRed)}, {{0, 0}, {100, 100}});
    painter.PopMask();
    painter.PopMask();
    painter.PopClip();
    painter.Rectangle({.tint = ToColor(kGreen)}, {{0, 90}, {100, 100}});
  }
  Rect WorldBounds() const override { return {}; }
  bool IsOverlay() const override { return true; }
};
ENGINE_COMPONENT(Stencilled);

TEST_F(PictureTest, OverlaysClipAndNestMasksAndStayOutOfPhotos) {
  CreateObject("Overlay").Add<Stencilled>();
  Image expected(100, 100, kBlack);
  for (int x : {20, 60}) expected.Paste(Image(20, 50, kRed), x, 0);
  expected.Paste(Image(100, 10, kGreen), 0, 90);
  EXPECT_EQ(CountDifferences(CaptureScreen(), expected), 0);
  EXPECT_EQ(CountDifferences(CaptureCamera(camera, 100, 100), Image(100, 100, kBlack)), 0);
}

}  // namespace
}  // namespace engine
