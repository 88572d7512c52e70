#include "engine/render/camera/camera.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/pointer/gestures.h"
#include "engine/ui/pointer/picking.h"
#include "tests/support/touch_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

struct TapProbe : Component, IPressHandler, IClickHandler {
  void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
  Heard Take() { return std::exchange(heard, {}); }
  Heard heard;
};
ENGINE_COMPONENT(TapProbe);

struct DragProbe final : TapProbe, IDragHandler {
  void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
  void OnDrag(const PointerEvent&) override { heard.push_back("drag"); }
  void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }
};
ENGINE_COMPONENT(DragProbe);

struct ColliderProbe final : Component {
  void OnPress() override { heard.push_back("press"); }
  void OnHoverEnter() override { heard.push_back("enter"); }
  void OnHoverExit() override { heard.push_back("exit"); }
  void OnPressClick() override { heard.push_back("click"); }
  void OnRelease() override { heard.push_back("release"); }
  Heard heard;
};
ENGINE_COMPONENT(ColliderProbe);

// Which finger begins and ends each drag.
struct FingerDragProbe final : Component, IDragHandler {
  void OnBeginDrag(const PointerEvent& pointer) override { heard.push_back(fmt::format("begin {}", pointer.fingerId)); }
  void OnEndDrag(const PointerEvent& pointer) override { heard.push_back(fmt::format("end {}", pointer.fingerId)); }
  Heard heard;
};
ENGINE_COMPONENT(FingerDragProbe);

// Which finger clicks.
struct FingerClickProbe final : Component, IClickHandler {
  void OnPointerClick(const PointerEvent& pointer) override {
    heard.push_back(fmt::format("click {}", pointer.fingerId));
  }
  Heard heard;
};
ENGINE_COMPONENT(FingerClickProbe);

// Hears a finger only once it has come up, and keeps that to itself.
class QuietProbe final : public Component {
 private:
  void OnRelease() override {}
};
ENGINE_COMPONENT(QuietProbe);

using PointerTest = TouchTest;

// What a tool that looks for everything a finger can touch asks of a type.
TEST(PointerTypes, ATypeTakesPressesOnItsCollidersWhenItOverridesAnyPressNotificationAtAll) {
  EXPECT_TRUE(FindType(typeid(ColliderProbe))->takesPresses);
  EXPECT_TRUE(FindType(typeid(QuietProbe))->takesPresses);
  EXPECT_FALSE(FindType(typeid(TapProbe))->takesPresses);
  EXPECT_FALSE(FindType(typeid(DragProbe))->takesPresses);
}

constexpr Vec2 kOnBothToys{690, 360}, kOnFarToy{590, 360}, kOnButton{100, 100}, kOnNothing{1200, 700};

TEST_F(PointerTest, TheNearestColliderIsDraggedEvenAfterItChangesParent) {
  Load("fixtures/ui/toys");
  auto &near = FindObject("Near")->Add<DragProbe>(), &far = FindObject("Far")->Add<DragProbe>();
  Press(kOnBothToys);
  MoveTo(kOnBothToys + Vec2(5, 0));
  EXPECT_THAT(near.Take(), ElementsAre("down"));
  MoveTo(kOnBothToys + Vec2(30, 0));
  near.Owner().SetParent(far.Owner());
  MoveTo(kOnBothToys);
  Release();
  EXPECT_THAT(near.Take(), ElementsAre("begin", "drag", "drag", "up", "click", "end"));
  EXPECT_THAT(far.Take(), IsEmpty());
}

TEST_F(PointerTest, AGraphicHidesCollidersFromUiEventsOnlyUntilItsGroupLetsFingersThrough) {
  Load("fixtures/ui/toys");
  auto &button = FindObject("Button")->Add<TapProbe>(), &covered = FindObject("Covered")->Add<TapProbe>();
  auto& collider = covered.Owner().Add<ColliderProbe>();
  Tap(kOnButton);
  EXPECT_THAT(button.Take(), ElementsAre("down", "up", "click"));
  EXPECT_THAT(covered.Take(), IsEmpty());
  EXPECT_THAT(collider.heard, ElementsAre("enter", "exit"));

  Find<CanvasGroup>()->blocksTouches = false;
  Tap(kOnButton);
  EXPECT_THAT(button.Take(), IsEmpty());
  EXPECT_THAT(covered.Take(), ElementsAre("down", "up", "click"));
}

// A thing of the world under a button or a backdrop hears no finger that lands on them, as the photo at a finish covers
// the ride; a list that only scrolls leaves the taps on the world behind it, as the selection's vehicles are tapped.
TEST_F(PointerTest, AButtonOrABackdropKeepsTheFingerFromTheWorldAndAListLetsItThrough) {
  Load("fixtures/ui/covers");
  const struct {
    const char* toy;
    Vec2 at;
    Heard heard;
  } cases[] = {
      {"UnderButton", {240, 360}, {}},
      {"UnderBackdrop", {640, 360}, {}},
      {"UnderList", {1040, 360}, {"press", "click", "release"}},
  };
  for (const auto& each : cases) {
    auto& probe = FindObject(each.toy)->Add<ColliderProbe>();
    Tap(each.at);
    std::erase_if(probe.heard, [](const std::string& heard) { return heard == "enter" || heard == "exit"; });
    EXPECT_EQ(probe.heard, each.heard) << each.toy;
    EXPECT_EQ(CollidersUnderFinger(each.at, LayerMask::All(), [](const Collider&) { return true; }).empty(),
              each.heard.empty())
        << each.toy;
  }
}

TEST_F(PointerTest, AFingerThatSlidesOffOrLosesFocusClicksNothing) {
  Load("fixtures/ui/toys");
  auto& probe = FindObject("Far")->Add<TapProbe>();
  auto& collider = probe.Owner().Add<ColliderProbe>();
  Press(kOnFarToy);
  MoveTo(kOnNothing);
  Release();
  Press(kOnFarToy);
  FeedFocus(false);
  RunFrames();
  EXPECT_THAT(probe.Take(), ElementsAre("down", "up", "down", "up"));
  EXPECT_THAT(collider.heard, ElementsAre("press", "enter", "exit", "release", "press", "enter", "release", "exit"));
}

TEST_F(PointerTest, ALockSilencesEventsAndADragItInterruptedStillEnds) {
  Load("fixtures/ui/toys");
  auto& probe = FindObject("Far")->Add<DragProbe>();
  Press(kOnFarToy);
  MoveTo(kOnFarToy + Vec2(0, 30));
  probe.Take();
  EventSystem::Current()->SetEnabled(false);
  Release();
  Tap(kOnFarToy);
  EXPECT_THAT(probe.Take(), IsEmpty());
  EventSystem::Current()->SetEnabled(true);
  RunFrames();
  EXPECT_THAT(probe.Take(), ElementsAre("up", "end"));
}

TEST_F(PointerTest, AScrollViewBehindAToyTakesTheDragAndCancelsTheClick) {
  Load("fixtures/ui/behind");
  auto& toy = FindObject("Toy")->Add<TapProbe>();
  Tap({640, 360});
  EXPECT_THAT(toy.Take(), ElementsAre("down", "up", "click"));
  Press({690, 360});
  MoveTo({590, 360}, 2);
  EXPECT_NEAR(Find<ScrollView>()->content->AnchoredPosition().x, -100, 0.1);
  Release();
  EXPECT_THAT(toy.Take(), ElementsAre("down", "up"));
}

TEST_F(PointerTest, GesturesCarryThePickedObjectAndTellTapsFromDrags) {
  Load("fixtures/ui/toys");
  Object& far = *FindObject("Far");
  int taps = 0, ends = 0;
  far.Add<TapGesture>().onTap.AddListener([&] { ++taps; });
  Tap(kOnBothToys);
  EXPECT_EQ(taps, 0);
  Tap(kOnFarToy);
  EXPECT_EQ(taps, 1);

  far.Add<DragGesture>().onDragEnd.AddListener([&] { ++ends; });
  Press(kOnFarToy);
  Press(kOnNothing, 1);
  Release(1);
  MoveTo(kOnFarToy + Vec2(0, 200));
  EXPECT_EQ(ends, 0);
  Release();
  EXPECT_LT(Distance(far.Position(), Vec3(0, 2, 1)), 1e-4f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(taps, 1);
}

// A finger on a button is the button's: the gestures pick nothing of the world under it, or pressing a HUD button
// would also grab whatever lies behind it.
TEST_F(PointerTest, AGestureOnAButtonPicksNothingOfTheWorldUnderIt) {
  Load("fixtures/ui/toys");
  auto& button = FindObject("Button")->Add<TapProbe>();
  int taps = 0;
  FindObject("Covered")->Add<TapGesture>().onTap.AddListener([&] { ++taps; });
  std::vector<bool> picked;
  Gestures().touchStart.AddListener(&button,
                                    [&picked](const Gesture& gesture) { picked.push_back(bool(gesture.picked)); });
  Tap(kOnButton);
  Tap(kOnFarToy);
  Gestures().touchStart.RemoveListenersOf(&button);
  EXPECT_THAT(button.Take(), ElementsAre("down", "up", "click"));
  EXPECT_EQ(taps, 0);
  EXPECT_THAT(picked, ElementsAre(false, true));
}

TEST_F(PointerTest, AFingerRestingAnywhereLeavesAnotherFingersTapsToIt) {
  Load("fixtures/ui/toys");
  auto& button = FindObject("Button")->Add<TapProbe>();
  auto& far = FindObject("Far")->Add<ColliderProbe>();
  constexpr PointerId kWrist = 7, kTapping = 8;
  for (const Vec2& rest : {kOnNothing, kOnFarToy, kOnButton, kOnBothToys}) {
    SCOPED_TRACE(fmt::format("resting at {} {}", rest.x, rest.y));
    Press(rest, kWrist);
    button.Take();
    far.heard.clear();
    for (const Vec2& point : {kOnFarToy, kOnButton}) {
      Press(point, kTapping);
      Release(kTapping);
    }
    EXPECT_THAT(far.heard, testing::IsSupersetOf({"press", "click", "release"}));
    EXPECT_THAT(button.Take(), ElementsAre("down", "up", "click"));
    Release(kWrist);
  }
}

// A second finger that moves on a thing another finger drags leaves it to that one, and takes it up once it is let go.
TEST_F(PointerTest, OneFingerAtATimeDragsAThing) {
  Load("fixtures/ui/toys");
  auto& near = FindObject("Near")->Add<FingerDragProbe>();
  Press(kOnBothToys, 1);
  MoveTo(kOnBothToys + Vec2(30, 0), 1, 1);
  Press(kOnBothToys, 2);
  MoveTo(kOnBothToys + Vec2(30, 0), 1, 2);
  Release(1);
  MoveTo(kOnBothToys + Vec2(40, 0), 1, 2);
  Release(2);
  EXPECT_THAT(near.heard, ElementsAre("begin 0", "end 0", "begin 1", "end 1"));
}

// While one finger drags a thing, another finger that taps it clicks it, and one that slides on it and lifts does not,
// though it never took the drag.
TEST_F(PointerTest, ASecondFingerClicksAThingThatTheFirstDragsOnlyWithATap) {
  Load("fixtures/ui/toys");
  Object& near = *FindObject("Near");
  near.Add<FingerDragProbe>();
  auto& clicks = near.Add<FingerClickProbe>();
  Press(kOnBothToys, 1);
  MoveTo(kOnBothToys + Vec2(30, 0), 1, 1);
  for (const auto& [slide, heard] : {std::pair{0.f, Heard{"click 1"}}, {30.f, Heard{}}}) {
    SCOPED_TRACE(fmt::format("sliding {}", slide));
    Press(kOnBothToys, 2);
    MoveTo(kOnBothToys + Vec2(0, slide), 2, 2);
    Release(2);
    EXPECT_EQ(std::exchange(clicks.heard, {}), heard);
  }
  Release(1);
}

TEST_F(PointerTest, AFingerAlreadyDownPressesAControlThatStartsToListenUnderIt) {
  Load("fixtures/ui/toys");
  auto& button = FindObject("Button")->Add<TapProbe>();
  EventSystem::Current()->SetEnabled(false);
  Press(kOnButton);
  EventSystem::Current()->SetEnabled(true);
  RunFrames();
  Release();
  EXPECT_THAT(button.Take(), ElementsAre("down", "up", "click"));

  Object& far = *FindObject("Far");
  auto& collider = far.Add<ColliderProbe>();
  far.SetActive(false);
  Press(kOnFarToy);
  far.SetActive(true);
  RunFrames();
  Release();
  EXPECT_THAT(collider.heard, ElementsAre("press", "enter", "click", "release", "exit"));

  // A finger that slid there is a drag that passes by, not a press.
  collider.heard.clear();
  far.SetActive(false);
  Press(kOnNothing);
  MoveTo(kOnFarToy, 3);
  far.SetActive(true);
  RunFrames();
  Release();
  EXPECT_THAT(collider.heard, testing::Not(testing::Contains("click")));
}

TEST_F(PointerTest, AFingerPassesThroughAnAreaThatOnlySenses) {
  Load("fixtures/ui/toys");
  EXPECT_EQ(Pick(kOnFarToy), FindObject("Far"));
  FindObject("Sensing")->SetLayer(LayerByName("Default"));
  EXPECT_EQ(Pick(kOnFarToy), FindObject("Sensing"));
}

// A camera that draws one game alone, as a sky station does, leaves what flies around it to no finger either.
TEST_F(PointerTest, AFingerFindsNothingThatTheCameraLeavesUndrawn) {
  Load("fixtures/ui/toys");
  Camera& camera = *Camera::Main();
  camera.drawnOnly = {FindObject("Near")};
  EXPECT_EQ(Pick(kOnBothToys), FindObject("Near"));
  EXPECT_EQ(Pick(kOnFarToy), nullptr);
  camera.drawnOnly.clear();
  EXPECT_EQ(Pick(kOnFarToy), FindObject("Far"));
}

}  // namespace
}  // namespace engine
