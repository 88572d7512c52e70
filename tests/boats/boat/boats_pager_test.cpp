#include <cmath>
#include <string>

#include "boats/boat/boat_view.h"
#include "engine/physics/body.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"
#include "vehicles/pager/custom_infinity_scroll_snap.h"

namespace {

using namespace engine;

class BoatsPagerTest : public EngineTest {
 protected:
  BoatsPagerTest() { Load("fixtures/boats/pager"); }
};

// Paging through the boats reaches each of them and comes round to the first again; when the endless row wraps,
// every boat that its page dragged along stands at its anchor again, upright and held still.
TEST_F(BoatsPagerTest, PagesThroughEveryBoatAndPutsEachAtItsAnchorWhenTheRowWraps) {
  CustomInfinityScrollSnap& pager = *Find<CustomInfinityScrollSnap>();
  pager.DistributePages();
  pager.InitScroll(0, true);
  ASSERT_EQ(pager.TotalPages(), 4);
  // Each glide ends with the next boat's page filling the view, and the fifth comes round to the first.
  const Ref<RectTransform> row = Find<ScrollView>()->content;
  const auto pageInView = [&]() -> std::string {
    for (const auto& page : row->Owner().Children())
      if (std::abs(page->Get<RectTransform>()->AnchoredPosition().x + row->AnchoredPosition().x) < 1)
        return page->Name();
    return "none";
  };
  for (int page = 1; page <= 4; ++page) {
    pager.ShowItems(page - 1, page);
    RunSeconds(2.1f);
    EXPECT_EQ(pager.GetRelativePage(), page % 4);
    EXPECT_EQ(pageInView(), "Page" + std::to_string(page % 4)) << "after gliding to page " << page;
  }

  for (const auto& view : FindAll<BoatView>()) {
    view->Owner().SetLocalPosition(Vec3(13, 40, 0));
    view->Owner().SetLocalAngle(35);
    view->Get<Body>()->freezeX = false;
  }
  row->SetAnchoredPosition(row->AnchoredPosition() + Vec2(1600, 0));
  RunFrames();

  const auto views = FindAll<BoatView>();
  ASSERT_EQ(views.size(), 4u);
  for (const auto& view : views) {
    EXPECT_EQ(view->Owner().LocalPosition(), Vec3(50, -8, -1000)) << view->Owner().Name();
    EXPECT_NEAR(view->Owner().LocalAngle(), 0, 1e-3f);
    const Body& body = *view->Get<Body>();
    EXPECT_TRUE(body.freezeX && body.freezeY && body.freezeRotation);
  }
}

}  // namespace
