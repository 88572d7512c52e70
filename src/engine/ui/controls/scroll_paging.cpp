/*
 * Adds paging and endless rows to a scroll view by moving its content or the items in it. PageSnap
 * picks a page when a drag ends, then eases the view there frame by frame while no finger drags.
 * EndlessScroll measures the laid-out row once in Init, then shifts items by whole rounds whenever
 * the view reports movement.
 */
#include "engine/ui/controls/scroll_paging.h"

#include "engine/core/clock.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr float kFlickSpeed = 300;    // units a second at which a short drag still turns the page
constexpr float kSettleTime = 0.12f;  // seconds

}  // namespace

void PageSnap::Describe(Type<PageSnap>& type) {
  type.Field("page", &PageSnap::_page)
      .Field("onPageChanged", &PageSnap::onPageChanged)
      .Action("GoToPage", &PageSnap::GoToPage)
      .Action("NextPage", &PageSnap::NextPage)
      .Action("PreviousPage", &PageSnap::PreviousPage);
}

void PageSnap::GoToPage(int page) {
  // With no pages the upper bound is -1, and the outer max still gives 0.
  page = std::max(0, std::min(page, PageCount() - 1));
  if (std::exchange(_page, page) != page) onPageChanged.Dispatch();
}

void PageSnap::NextPage() { GoToPage(Modulo(_page + 1, PageCount())); }
void PageSnap::PreviousPage() { GoToPage(Modulo(_page - 1, PageCount())); }

float PageSnap::PagePosition() const { return View().NormalizedPosition().x * static_cast<float>(PageCount() - 1); }

void PageSnap::OnEndDrag(const PointerEvent&) {
  const float position = PagePosition(), speed = View().velocity.x;
  _speed = 0;
  // The velocity is the content's, so a negative one leads to later pages. From position 1.2, a
  // speed of -400 goes to page 2 and 400 to page 1; a slow release rounds to 1.
  GoToPage(RoundToInt(speed < -kFlickSpeed  ? std::ceil(position)
                      : speed > kFlickSpeed ? std::floor(position)
                                            : position));
}

void PageSnap::OnFrame() {
  constexpr float kSettled = 1e-4f;  // pages
  if (View().IsDragging() || PageCount() < 2) return;
  const auto target = static_cast<float>(_page);
  // Clears the view's own glide, which would otherwise pull against the easing below. OnEndDrag
  // can still read the velocity, as this step is skipped during a drag.
  View().StopMovement();
  if (std::abs(PagePosition() - target) < kSettled) return;
  const float position = SmoothDamp(PagePosition(), target, _speed, kSettleTime, kFrameSeconds);
  View().SetHorizontalPosition(position / static_cast<float>(PageCount() - 1));
}

ENGINE_COMPONENT(PageSnap);

void EndlessScroll::Describe(Type<EndlessScroll>& type) {
  type.Field("initOnStart", &EndlessScroll::initOnStart).Action("Init", &EndlessScroll::Init);
}

void EndlessScroll::OnStart() {
  if (initOnStart) Init();
}

void EndlessScroll::Init() {
  ScrollView& view = *Get<ScrollView>();
  Object& row = view.content->Owner();
  if (row.ChildCount() < 2) return;
  // The positions are measured below and then kept, so the layout has to be current before its
  // group and fitter are switched off.
  RebuildLayout(row);
  if (const Ref<LayoutGroup> group = row.Get<LayoutGroup>()) group->SetEnabled(false);
  if (const Ref<SizeFitter> fitter = row.Get<SizeFitter>()) fitter->SetEnabled(false);

  const auto [left, right] =
      std::ranges::minmax(row.Children(), {}, [](const Ref<Object>& item) { return item->LocalPosition().x; });
  const auto count = static_cast<float>(row.ChildCount());
  // One round includes the gap from the last item back to the first: 4 items at 0, 100, 200 and
  // 300 give 300 * 4 / 3 = 400.
  _length = (right->LocalPosition().x - left->LocalPosition().x) * count / (count - 1);
  view.movement = ScrollMovement::Unrestricted;
  view.onValueChanged.AddListenerOnce(this, &EndlessScroll::Wrap);
  Wrap();
}

void EndlessScroll::Wrap() {
  if (_length <= 0) return;
  const ScrollView& view = *Get<ScrollView>();
  const Object& row = view.content->Owner();
  const float middle = row.ToLocal(Owner().ToWorld({view.Box().LocalRect().Center(), 0})).x;
  for (const Ref<Object>& item : row.Children()) {
    // Brings each item within half a round of the view's middle. With a round of 400 and the
    // middle at 500, an item at 0 gives -1.25, rounds to -1 and moves to 400.
    const float rounds = std::round((item->LocalPosition().x - middle) / _length);
    if (rounds != 0) item->SetLocalPosition(item->LocalPosition() - Vec3(rounds * _length, 0, 0));
  }
}

ENGINE_COMPONENT(EndlessScroll);

}  // namespace engine
