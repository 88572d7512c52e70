/*
 * Plays the van garage with simulated fingers and checks tools, colours, slides between
 * departments, washing and stickers. A test starts in the garage, makes strokes between points on
 * the van, and then reads the result from the van's texture and the scene's objects. Washes,
 * slides and pastes take game time, so the waits matter: several checks fall just before or just
 * after such a step ends.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls/control.h"
#include "framework/prefs/user_preferences.h"
#include "framework/screens/screen_signals.h"
#include "tests/vehicles/garage/van_game.h"
#include "vehicles/garage/color_pick_element.h"
#include "vehicles/garage/names.h"
#include "vehicles/garage/paint_department.h"
#include "vehicles/garage/stickers/dragable_sticker.h"
#include "vehicles/garage/ui_garage.h"

namespace {

using namespace engine;
using namespace Kivo::Common::Painting;
namespace Screens = OrvelCore::UI::ScreensSignals;

constexpr Color32 kBlue{0x35, 0xb6, 0xe8, 255};

class GarageTest : public VanGameTest {
 protected:
  void SetUp() override { EnterGarage(); }

  void Scribble() { Stroke(OnVan(-3, 1), OnVan(-1, 0)); }
  // One move step a frame, so the stroke lasts that many seconds of game time, press and release
  // aside.
  void Rub(float seconds) { Stroke(OnVan(-3, 0), OnVan(0, 0), RoundToInt(seconds / kFrameSeconds)); }
  // Lets go of it, and gives it.
  Ref<Object> Carry(std::string_view platform, Vec2 screenPoint) {
    const Ref<Object> sticker = FindObject(platform)->GetInChildren<DragableSticker>()->Owner();
    Press(OnScreen(sticker->Position2D()));
    MoveTo(screenPoint, 10);
    RunSeconds(0.5f);
    Release();
    return sticker;
  }
  static bool IsMarked(std::string_view name) {
    return FindObject(name)->FindChild("Picture/Halo")->Get<SpriteRenderer>()->color ==
           Kivo::Common::Interfaces::kChosenColor;
  }
};

TEST_F(GarageTest, EachButtonChoosesItsToolWhichPaintsOnlyOnTheBody) {
  const std::pair<const char*, DrawMode> tools[] = {
      {"Pencil", DrawMode::Pencil},    {"SprayCan", DrawMode::Spray},      {"RainbowBrush", DrawMode::Rainbow},
      {"StarWand", DrawMode::Spray},   {"HeartShaker", DrawMode::Scatter}, {"CheckRoller", DrawMode::Rail},
      {"GlitterTube", DrawMode::Sand}, {"FlowerWheel", DrawMode::Pattern}, {"PawStamp", DrawMode::Paster},
      {"Paintbrush", DrawMode::Brush},
  };
  // The garage opens with Paintbrush chosen. It also stands last in the list, so that every tap
  // changes the tool.
  const char* previous = "Paintbrush";
  for (const auto& [name, mode] : tools) {
    SCOPED_TRACE(name);
    // Otherwise the paint of the tool before could satisfy the pixel count below.
    PaintDepartment::instance->ClearPaintTexture();
    TapOn(name);
    EXPECT_EQ(PaintDepartment::instance->brushwick->Mode(), mode);
    EXPECT_TRUE(IsMarked(name) && !IsMarked(std::exchange(previous, name)));

    Stroke(OnVan(-3.4f, 0), OnVan(3.9f, 1.9f));  // from the body's edge out over the bonnet
    EXPECT_GT(Van().PaintedPixels(), 1000);
    // Alpha may never change, and colour only where there is some alpha: a pixel of {0, 0, 0, 0}
    // turned {255, 0, 0, 0} fails, although both are invisible.
    const auto keepsItsShape = [](Color32 now, Color32 first) {
      return now.a == first.a && (now.a > 0 || now == first);
    };
    EXPECT_TRUE(std::ranges::equal(Van().MainTexture()->Pixels().pixels, Van().FirstLoadTexture()->Pixels().pixels,
                                   keepsItsShape));
  }
}

TEST_F(GarageTest, AColourHoldsForLaterToolsAndShowsOnThem) {
  TapOn("PawStamp");
  TapOn("Blue");
  // Blue was picked with another tool in hand, and has to carry over to this one.
  TapOn("Pencil");
  Tap(OnVan(-2, 0));
  EXPECT_EQ(PaintAt(-2, 0), kBlue);
  EXPECT_TRUE(IsMarked("Blue") && IsMarked("Pencil") && !IsMarked("Pink"));
  EXPECT_EQ(ToColor32(FindObject("spray_paint")->Get<SpriteRenderer>()->color), kBlue);

  TapOn("White");
  EXPECT_EQ(ToColor32(FindObject("spray_marks")->Get<SpriteRenderer>()->color), (Color32{180, 180, 180, 255}));
}

TEST_F(GarageTest, TheArrowsWalkTheDepartmentsOneSlideAtATime) {
  const Ref<Object> race = FindObject("RaceButton"), tools = FindObject("Tools");
  const float raceRest = race->Position().y, arrowHeight = FindObject("RightArrow")->Position().y;
  EXPECT_FALSE(FindObject("LeftArrow"));

  TapOn("RightArrow");
  const Color picked = ColorPickElement::PickedColor();
  // Called directly in the middle of the slide: neither the colour nor the brush may change. The
  // brush is checked after the way back.
  FindObject("Green")->Get<ColorPickElement>()->OnClick();
  FindObject("Pencil")->Get<Brush>()->UseBrush();
  RunSeconds(1.1f);
  EXPECT_EQ(UIGarage::instance->CurrentDepartmentIndex(), 1);
  EXPECT_EQ(ColorPickElement::PickedColor(), picked);
  EXPECT_FALSE(tools->IsActive() || FindObject("RightArrow"));
  EXPECT_NEAR(race->Position().y, arrowHeight, 1e-3);
  EXPECT_TRUE(race->Get<Animator>()->IsInState("RaceButton"));
  EXPECT_NEAR(FindObject("StickerPage")->Position().x, 0, 1e-3);
  EXPECT_GT(FindObject("Belt")->Get<Renderer>()->material->textureOffset.x, 1);
  Scribble();
  EXPECT_EQ(Van().PaintedPixels(), 0);

  Slide("LeftArrow");
  EXPECT_NEAR(race->Position().y, raceRest, 1e-3);
  EXPECT_NEAR(tools->Position().x, 0, 1e-3);
  EXPECT_EQ(PaintDepartment::instance->brushwick->Mode(), DrawMode::Brush);

  // An arrow tapped during a slide is kept, and taken once the slide is over.
  TapOn("RightArrow");
  TapOn("LeftArrow");
  // The index moves early in a slide, so 1 means that the second tap has not been acted on yet.
  EXPECT_EQ(UIGarage::instance->CurrentDepartmentIndex(), 1);
  // Both parts are needed: the index alone could be 0 while the tools are still sliding in.
  EXPECT_TRUE(
      RunUntil([] { return !UIGarage::instance->IsAction() && UIGarage::instance->CurrentDepartmentIndex() == 0; }));
  EXPECT_NEAR(tools->Position().x, 0, 1e-3);
}

TEST_F(GarageTest, EveryButtonIsOnTheScreenAndBigEnoughForASmallChild) {
  for (const int width : {960, 1080, 1280, 1332, 1680}) {
    SetScreenSize(width, 720);
    RunFrames(2);
    for (const Ref<Button>& button : FindAll<Button>()) {
      if (button->Owner().Name() == "RaceButton") continue;
      const std::array<Vec3, 4> corners = button->Box().WorldCorners();
      // Corners 0 and 2 are opposite ones. The least side allowed below is 0.12 * 720 = 86.4
      // pixels at every width.
      const Rect box{OnScreen(corners[0]), OnScreen(corners[2])};
      EXPECT_GE(std::min(box.Width(), box.Height()), 0.12f * 720) << button->Owner().Name();
      EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= width) << button->Owner().Name() << " at " << width;
    }
  }
}

TEST_F(GarageTest, NothingIsPaintedUnderAPopup) {
  // Only the signals are sent, with no real popup. The second stroke shows that the first would
  // have painted.
  OrvelCore::Utils::Signals::Get<Screens::ScreenShowedSignal>().Dispatch();
  Scribble();
  EXPECT_EQ(Van().PaintedPixels(), 0);
  OrvelCore::Utils::Signals::Get<Screens::LastActiveScreenHidedSignal>().Dispatch();
  Scribble();
  EXPECT_GT(Van().PaintedPixels(), 0);
}

TEST_F(GarageTest, TheSpongeWashesAfterOneLongRubAlsoAfterAVisitToTheStickers) {
  Scribble();
  const int painted = Van().PaintedPixels();
  TapOn("Sponge");
  Slide("RightArrow");
  Slide("LeftArrow");
  // Two rubs of 1.4 s are not added up, though together they make 2.8 s: each press counts from
  // nothing.
  Rub(1.4f);
  Rub(1.4f);
  RunSeconds(2);
  EXPECT_EQ(Van().PaintedPixels(), painted);

  // Long enough in one go. The paint then stays for at least 1.3 s more and is gone by 1.6 s.
  Rub(1.55f);
  const Ref<ParticleSystem> lather = FindObject("Lather")->Get<ParticleSystem>();
  ASSERT_GT(lather->Count(), 0);
  for (const Particle& suds : lather->Particles()) {
    EXPECT_LT(Distance(Van().Get<Collider>()->ClosestPoint(suds.position), Vec2(suds.position)), 0.1f);
  }
  RunSeconds(1.3f);
  EXPECT_EQ(Van().PaintedPixels(), painted);
  RunSeconds(0.3f);
  EXPECT_EQ(Van().PaintedPixels(), 0);
  RunSeconds(1);
  EXPECT_TRUE(IsMarked("Sponge"));
}

TEST_F(GarageTest, LeavingInTheMiddleOfAWashOrAPasteBreaksNothing) {
  TapOn("Sponge");
  Rub(1.55f);
  SceneTransition::OnSceneLoadStart.Dispatch();  // takes the painting engine away, with the garage still running
  for (const char* name : {"Pencil", "Blue", "Sponge"}) TapOn(name);
  Slide("RightArrow");
  RunSeconds(1);
  Carry("SeaStickers", OnVan(-2, -0.5f));
  // The paste is still under way here. The count is static, so it must go back to 0 with the
  // scene, or the next garage would start with 1.
  ASSERT_EQ(DragableSticker::stickersStack, 1);
  UnloadSceneNow(ActiveScene());
  EXPECT_EQ(DragableSticker::stickersStack, 0);
}

TEST_F(GarageTest, AStickerSticksOverTheVehicleAndFallsAnywhereElse) {
  Slide("RightArrow");
  const Ref<Object> dropped = Carry("SeaStickers", OnVan(-5.5f, 0));
  RunSeconds(1.4f);
  EXPECT_EQ(dropped->Position().y, -11);

  const Ref<Object> interrupted = FindObject("SkyStickers")->GetInChildren<DragableSticker>()->Owner();
  Press(OnScreen(interrupted->Position2D()));
  MoveTo(OnVan(-2, -0.5f), 30);
  // A pause of the app ends the drag as a miss: the sticker goes without leaving paint, although
  // it is over the van and the finger lifts there later.
  interrupted->Send(&Component::OnAppPause, true);
  Release();
  RunSeconds(2.1f);
  EXPECT_FALSE(dropped || interrupted);
  EXPECT_EQ(Van().PaintedPixels(), 0);

  const Ref<Object> pasted = Carry("SeaStickers", OnVan(-2, -0.5f));
  const Image picture = pasted->Get<SpriteRenderer>()->sprite->ReadPixels();
  // The paint is looked up in the van's own coordinates. Under the sticker's centre it must match
  // the middle pixel of the picture.
  const Vec3 place = Van().Owner().ToLocal(pasted->Position());
  EXPECT_EQ(PaintAt(place.x, place.y), picture.At(picture.width / 2, picture.height / 2));
  EXPECT_EQ(DragableSticker::stickersStack, 1);
  RunSeconds(0.6f);
  EXPECT_FALSE(pasted);
  EXPECT_EQ(DragableSticker::stickersStack, 0);
}

// Every finger is its own in the garage: a tap of the other hand leaves the sponge washing, and two hands carry two
// stickers onto the van at once.
TEST_F(GarageTest, EachFingerWashesOrCarriesOnWhateverTheOtherHandDoes) {
  Scribble();
  TapOn("Sponge");
  Press(OnVan(-3, 0));
  // 0.8 s before the other hand's tap and 0.8 s after it: neither half would wash by itself, but
  // together they pass the 1.55 s that suffices above.
  MoveTo(OnVan(-1.5f, 0), RoundToInt(0.8f / kFrameSeconds));
  Press(OnVan(1, 0), 1);
  Release(1);
  // The helper keeps one last point for all fingers, so this move sets out from (1, 0), where the
  // other finger tapped.
  MoveTo(OnVan(0, 0), RoundToInt(0.8f / kFrameSeconds));
  Release();
  RunSeconds(1.6f);
  EXPECT_EQ(Van().PaintedPixels(), 0) << "washed by the finger that rubbed on";

  Slide("RightArrow");
  RunSeconds(1);
  const Ref<Object> sea = FindObject("SeaStickers")->GetInChildren<DragableSticker>()->Owner();
  const Ref<Object> sky = FindObject("SkyStickers")->GetInChildren<DragableSticker>()->Owner();
  Press(OnScreen(sea->Position2D()), 1);
  Press(OnScreen(sky->Position2D()), 2);
  MoveTo(OnVan(-2, -0.5f), 10, 1);
  MoveTo(OnVan(1.5f, -0.5f), 10, 2);
  RunSeconds(0.5f);
  Release(1);
  Release(2);
  EXPECT_EQ(DragableSticker::stickersStack, 2);
  for (const Ref<Object>& pasted : {sea, sky}) {
    SCOPED_TRACE(pasted->Name());
    const Image picture = pasted->Get<SpriteRenderer>()->sprite->ReadPixels();
    const Vec3 place = Van().Owner().ToLocal(pasted->Position());
    EXPECT_EQ(PaintAt(place.x, place.y), picture.At(picture.width / 2, picture.height / 2));
  }
}

TEST_F(GarageTest, EarnedStickersComeFirstNewestAtTheFront) {
  // With two earned, six kinds go round and the seventh pull is rocket again. With seven earned,
  // only gem and trophy come before those.
  const std::pair<int, std::string_view> cases[] = {
      {2, "rocket crown star heart bolt flag rocket "},
      {7, "gem trophy rocket crown star heart bolt "},
  };
  for (const auto& [earned, expected] : cases) {
    Kivo::Common::UserPreferences::Instance()->SetEarnedStickersAmout(earned);
    SceneTransition::Instance()->LoadSceneAddress(kGarage);
    ASSERT_TRUE(Reach(kGarage));
    RunSeconds(1.5f);
    Slide("RightArrow");
    std::string offered;
    for (int i = 0; i < 7; ++i) {
      // Dropped beside the van, so nothing is pasted and the platform offers its next one.
      offered += Kivo::Common::NameWithout(*Carry("RacingStickers", OnVan(-5.5f, 0)), "(Clone)") + " ";
      RunSeconds(0.3f);
    }
    EXPECT_EQ(offered, expected);
  }
}

}  // namespace
