/*
 * Drags a finger across rows, wheels, paged views and a banner, and checks where they come to
 * rest. Each test opens a scene, drags and lets the scroll settle, then reads the current item and
 * the places of all items along the scroll's direction. World scrolls have items 5 units apart, so
 * most expected places are multiples of 5.
 */
#include "shell/scroll/scroll.h"

#include "engine/content/addressing.h"
#include "engine/ui/controls/scroll_paging.h"
#include "shell/scroll/ui_scroll.h"
#include "tests/support/touch_test.h"

namespace OrvelCore::Scroll {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// Converts the world units of rows and wheels to pixels of finger movement; paged views are
// dragged in plain pixels.
constexpr float kPixelsPerUnit = 72;

class ScrollTest : public TouchTest {
 protected:
  void Open(const std::string& name) {
    // A test may open several scenes in turn. The old one goes first, so that a search for "Root"
    // or "View" finds the new one.
    engine::UnloadSceneNow(_scene);
    _scene = Load("fixtures/scrolls/" + name);
  }

  // A finger that rests before it lifts leaves next to no glide.
  void Drag(float pixels, int frames, float restSeconds = 0) {
    // Centres the path on x = 640. For -288 pixels the finger presses at 804, passes the threshold
    // by 784 and ends at 496, so the full distance comes after the drag has begun.
    const float start = 640 - pixels / 2;
    Press({start - 20 * engine::Sign(pixels), 360});
    MoveTo({start, 360});  // past the threshold of a drag
    MoveTo({start + pixels, 360}, frames);
    RunSeconds(restSeconds);
    Release();
    // Leaves time for the glide and the snap to end before a test reads any place.
    RunSeconds(3);
  }

  static engine::Object& Root() { return *engine::FindObject("Root"); }
  static BaseScroll& TheScroll() { return *Root().GetInParents<BaseScroll>(); }
  static int Current() { return TheScroll().Behaviour().CurrentIdOfObject(); }
  // Places come in the order of the children, not sorted, so an index here is also a child's
  // index.
  static std::vector<float> Places(ScrollDirection direction = ScrollDirection(ScrollType::Horizontal)) {
    std::vector<float> places;
    for (const auto& item : Root().Children()) places.push_back(direction.Place(*item));
    return places;
  }
  static auto Are(std::vector<float> places) { return Pointwise(FloatNear(0.01f), std::move(places)); }

  engine::Ref<engine::Scene> _scene;
};

TEST_F(ScrollTest, ARowFollowsTheFingerSnapsShrinksAndStopsAtItsEnds) {
  Open("row");
  // Item i lies at 5i, and those past the middle are moved back by the full length of 35: item 4
  // is at 20 - 35 = -15.
  EXPECT_THAT(Places(), Are({0, 5, 10, 15, -15, -10, -5}));
  EXPECT_FALSE(Root().Child(2).IsActive());

  // Four units are nearer to 5 than to 0, so the row snaps to item 1. Item 2 is then 5 from the
  // centre, near enough to be active but shrunk.
  Drag(-4 * kPixelsPerUnit, 30, 2);
  EXPECT_EQ(Current(), 1);
  EXPECT_NEAR(Places()[1], 0, 0.01f);
  EXPECT_TRUE(Root().Child(2).IsActive());
  EXPECT_NEAR(Root().Child(1).LocalScale().x, 1, 0.01f);
  EXPECT_FLOAT_EQ(Root().Child(2).LocalScale().x, 0.6f);

  Drag(-8 * kPixelsPerUnit, 3);
  EXPECT_EQ(Current(), 3);
  // From -5 the finger alone brings the row to -13. Item 3 at 15 is the last on this side, so the
  // row stops at -15 whatever the glide.
  EXPECT_FLOAT_EQ(Root().LocalPosition().x, -15);
}

TEST_F(ScrollTest, AWheelTurnsClockwiseToTheRight) {
  Open("wheel");
  EXPECT_THAT(Places(ScrollDirection::Round()), Are({0, 5, 10, 15, -15, -10, -5}));
  Drag(6 * kPixelsPerUnit, 30, 3);
  // Six units snap to one step of 5 for each item. Item 4 goes from -15 to -20, as this wheel does
  // not bring items round to the other side.
  EXPECT_THAT(Places(ScrollDirection::Round()), Are({-5, 0, 5, 10, -20, -15, -10}));
}

TEST_F(ScrollTest, EndlessScrollsKeepEveryObjectASpacingFromTheNext) {
  for (const auto& [scene, direction] : {std::pair{"endless_row", ScrollDirection(ScrollType::Horizontal)},
                                         std::pair{"endless_wheel", ScrollDirection::Round()}}) {
    SCOPED_TRACE(scene);
    Open(scene);
    for (const float way : {-8, -8, -8, -8, 8}) Drag(way * kPixelsPerUnit, 10);
    std::vector<float> places = Places(direction);
    // Has to come before the sort, since the current id is an index into the unsorted places.
    // Sorting is needed because recycled items no longer lie in the order of their ids.
    EXPECT_NEAR(places[Current()], 0, 0.01f);
    std::ranges::sort(places);
    for (size_t i = 1; i < places.size(); ++i) EXPECT_NEAR(places[i] - places[i - 1], 5, 0.01f);
  }
}

TEST_F(ScrollTest, WorksAgainAfterBeingDisabled) {
  Open("row");
  TheScroll().SetEnabled(false);
  Drag(-5 * kPixelsPerUnit, 30, 2);
  EXPECT_EQ(Current(), 0);
  TheScroll().SetEnabled(true);
  Drag(-5 * kPixelsPerUnit, 30, 2);
  EXPECT_EQ(Current(), 1);
}

TEST_F(ScrollTest, TakesFewObjectsOrNone) {
  Open("short_row");
  EXPECT_THAT(Places(), Are({-10, -15}));

  Open("empty_row");
  Drag(300, 10);
  for (int i = 0; i < 4; ++i) TheScroll().AddContent(engine::CreateObject("New"));
  // Four items make a length of 20. The first stays at 0 and the others lie one length back: 5 -
  // 20 = -15, then -10 and -5.
  EXPECT_THAT(Places(), Are({0, -15, -10, -5}));
  while (Root().ChildCount() > 0) TheScroll().RemoveContent(Root().Child(0));
  Drag(300, 10);
}

TEST_F(ScrollTest, AFlingTurnsOnePageAndASlowDragSettlesOnTheNearest) {
  struct Case {
    const char* scene;
    float pixels;
    int frames;
    int page;
  };
  // The same 60 pixels turn a page in 1 frame but fall back in 60. A fling back from page 0 stays
  // there in a plain row and wraps to page 4 in an endless one.
  for (const Case& each : {Case{"pages", -60, 1, 1}, Case{"pages", 60, 1, 0}, Case{"endless_pages", 60, 1, 4},
                           Case{"pages", -60, 60, 0}, Case{"pages", -430, 120, 2}, Case{"no_pages", -60, 1, 0}}) {
    SCOPED_TRACE(fmt::format("{} by {} in {}", each.scene, each.pixels, each.frames));
    Open(each.scene);
    Drag(each.pixels, each.frames);
    const auto& row = *engine::FindObject("View")->Get<UI::UiScrollBase>();
    EXPECT_EQ(row.CurrentId(), each.page);
    // A row without pages reports 0 as well, which must not be used as an index.
    if (!row.Items().empty()) EXPECT_NEAR(row.InView(*row.Items()[each.page]).x, 0, 0.5f);
  }
}

// A wrist resting on the bottom edge is no finger: the banner turns on under it.
TEST_F(ScrollTest, ABannerTurnsOnePageAtATimeAndWaitsForAFinger) {
  Open("banner");
  const auto& pages = *engine::FindObject("View")->Get<engine::PageSnap>();
  RunSeconds(1);
  const int first = pages.CurrentPage();
  Press({10, 200});
  RunSeconds(6);
  // Six seconds are enough for a turn, as the next step shows, so it is the finger that holds the
  // banner.
  EXPECT_EQ(pages.CurrentPage(), first);

  Release();
  RunSeconds(6);
  const int next = (first + 1) % 3;
  EXPECT_EQ(pages.CurrentPage(), next);
  // The dot of the current page is the one with a width of 35.
  EXPECT_EQ(engine::FindObject(fmt::format("Dot{}", next))->Get<engine::RectTransform>()->Size().x, 35);

  Press({10, 10});
  RunSeconds(6);
  EXPECT_EQ(pages.CurrentPage(), (next + 1) % 3);
  Release();
}

}  // namespace
}  // namespace OrvelCore::Scroll
