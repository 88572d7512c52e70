/*
 * Checks a pager of five pages in a loaded scene, through its scroll view's normalized position.
 * The four steps between five pages are 0.25 each, so page 1 rests at 0.25 and page 2 at 0.5. Each
 * test distributes the pages before it calls InitScroll().
 */
#include "vehicles/pager/custom_infinity_scroll_snap.h"

#include "tests/support/touch_test.h"

namespace {

using namespace engine;

class PagerTest : public TouchTest {
 protected:
  PagerTest() {
    Load("fixtures/vehicles/pager");
    _pager = Find<CustomInfinityScrollSnap>();
  }

  CustomInfinityScrollSnap& Pager() { return *_pager; }
  static float Position() { return Find<ScrollView>()->NormalizedPosition().x; }

 private:
  Ref<CustomInfinityScrollSnap> _pager;
};

TEST_F(PagerTest, PagesLieSideBySideAndWrapBothWays) {
  Pager().DistributePages();
  Pager().InitScroll(2, false);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(FindObject("Page" + std::to_string(i))->Get<RectTransform>()->AnchoredPosition(), Vec2(400.f * i, 0));
  EXPECT_NEAR(Position(), 0.5f, 1e-4f);

  // Page numbers wrap over five pages in both directions: -1 gives 4, -5 gives 0 and 7 gives 2.
  // Without a number the current page, 2, is given.
  const struct {
    std::optional<int> page;
    int relative;
  } cases[] = {{-1, 4}, {-5, 0}, {7, 2}, {4, 4}, {std::nullopt, 2}};
  for (const auto& [page, relative] : cases) EXPECT_EQ(Pager().GetRelativePage(page), relative) << page.value_or(-99);
}

TEST_F(PagerTest, ASlowReleaseSettlesOnTheNearestPageOnceForEachDrag) {
  Pager().DistributePages();
  Pager().InitScroll(1, false);
  Press({640, 360});
  MoveTo({580, 360}, 30);  // a little more than a tenth of a page, slowly
  Release();
  RunSeconds(0.5f);
  EXPECT_NEAR(Position(), 0.25f, 1e-3f);
  EXPECT_EQ(Pager().CurrentPage(), 1);

  // Moved by anything but a finger, it stays where it is put until the next drag.
  Find<ScrollView>()->SetHorizontalPosition(0.6f);
  // 0.6 lies at 0.6 * 4 = 2.4 pages, so page 2 is current although the view does not settle on it.
  RunSeconds(0.5f);
  EXPECT_NEAR(Position(), 0.6f, 1e-3f);
  EXPECT_EQ(Pager().CurrentPage(), 2);
}

TEST_F(PagerTest, ShowingItemsReportsAtOnceAndGlidesForTwoSeconds) {
  Pager().DistributePages();
  Pager().InitScroll(1, true);
  int done = 0;
  Pager().ShowItems(4, 2, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(Position(), 0.8f, 1e-3f);
  RunSeconds(1);
  EXPECT_GT(Position(), 0.5f);
  RunSeconds(1.1f);
  EXPECT_NEAR(Position(), 0.5f, 1e-3f);
  EXPECT_EQ(Pager().GetRelativePage(), 2);
}

}  // namespace
