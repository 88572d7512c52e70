/*
 * Keeps a page number and the scroll view's normalised position in step with each other.
 * DistributePages lays the children out in a row and InitScroll counts them; the step it derives
 * turns a page into a position, and OnScrollValueChange turns a position back into a page. A drag
 * arms one settling glide, which OnScrollValueChange starts once the content is slow and the
 * finger is up. The glides share _moveScroll, so each new one kills the last. OnFrame separately
 * compares the content's place with the frame before to catch a wrap.
 */
#include "vehicles/pager/custom_infinity_scroll_snap.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/ui/controls/scroll_paging.h"
#include "engine/ui/layout/layout.h"
#include "vehicles/vehicle_view.h"

void CustomInfinityScrollSnap::Describe(engine::Type<CustomInfinityScrollSnap>& type) {
  type.Field("pageWidthCoef", &CustomInfinityScrollSnap::pageWidthCoef)
      .Field("onBeginDrag", &CustomInfinityScrollSnap::onBeginDrag)
      .Field("onEndDrag", &CustomInfinityScrollSnap::onEndDrag)
      .Action("OnScrollValueChange", &CustomInfinityScrollSnap::OnScrollValueChange)
      .Action("StopScroll", &CustomInfinityScrollSnap::StopScroll)
      .Action("DistributePages", &CustomInfinityScrollSnap::DistributePages)
      .Property("CurrentPage", &CustomInfinityScrollSnap::CurrentPage);
}

void CustomInfinityScrollSnap::OnCreate() {
  _scrollRect = Get<engine::ScrollView>();
  _screensContainer = _scrollRect->content;
}

void CustomInfinityScrollSnap::InitScroll(int page, bool isInit) {
  _totalPages = _screensContainer->Owner().ChildCount();
  // With 5 pages the positions are 0, 0.25, 0.5, 0.75 and 1, so the step is 1/4. One page or none
  // gets 1, which keeps this division and the one in OnScrollValueChange away from zero.
  _step = _totalPages > 1 ? 1.f / static_cast<float>(_totalPages - 1) : 1.f;
  // Has to come before _currentPage is assigned below, or listeners would get the new page.
  onPageFixed.Dispatch(GetRelativePage());
  if (page > 0) {
    _currentPage = page;
    SetPosition(_step * static_cast<float>(page));
  }
  if (!isInit) {
    _scrollRect->movement = engine::ScrollMovement::Elastic;
  } else if (const engine::Ref<engine::EndlessScroll> endless = Get<engine::EndlessScroll>()) {
    endless->Init();
  }
}

int CustomInfinityScrollSnap::GetRelativePage(std::optional<int> nextPage) const {
  if (_totalPages <= 0) return 0;
  return engine::Modulo(nextPage.value_or(_currentPage), _totalPages);
}

void CustomInfinityScrollSnap::AddChild(engine::Object& item, bool worldPositionStays) {
  SetPosition(0);
  item.SetParent(_screensContainer->Owner(), worldPositionStays ? engine::Keep::WorldPose : engine::Keep::LocalPose);
  DistributePages();
}

void CustomInfinityScrollSnap::DistributePages() {
  SetPosition(0);
  engine::Object& row = _screensContainer->Owner();
  // Either of these would move or resize what is placed by hand below.
  if (const engine::Ref<engine::LayoutGroup> group = row.Get<engine::LayoutGroup>()) group->SetEnabled(false);
  if (const engine::Ref<engine::SizeFitter> fitter = row.Get<engine::SizeFitter>()) fitter->SetEnabled(false);
  const engine::Vec2 size = Box().Size();
  // The stride is cut to whole units while a page keeps the full width. At a coefficient of 1 and
  // a width of 800.5 the third page sits at 1600 and the content is 2400.5 wide, which leaves 1600
  // to scroll: two strides for two steps.
  _childSize = static_cast<float>(static_cast<int>(pageWidthCoef * size.x));
  float lastX = 0;
  int index = 0;
  for (const engine::Ref<engine::Object>& child : _screensContainer->Owner().Children()) {
    const engine::Ref<engine::RectTransform> page = child->Get<engine::RectTransform>();
    if (!page) continue;
    page->SetAnchors({0, 0.5f}, {0, 0.5f});
    page->SetPivot({0, 0.5f});
    page->SetSizeDelta(size);
    lastX = static_cast<float>(static_cast<int>(_childSize * static_cast<float>(index++)));
    page->SetAnchoredPosition({lastX, 0});
  }
  // From the first page to the last, so that one step of the normalised position is one page.
  _screensContainer->SetSize({lastX + size.x, _screensContainer->Size().y});
}

void CustomInfinityScrollSnap::ShowItems(int from, int to, std::function<void()> onComplete) {
  // GoThroughItems glides to _currentPage and ignores its own `to`, so this has to be set first.
  _currentPage = to;
  _lastPage = 1;
  GoThroughItems(from, to, std::move(onComplete));
}

void CustomInfinityScrollSnap::GoThroughItems(int from, int /*to*/, std::function<void()> onComplete) {
  _moveScroll.Kill();
  SetPosition(_totalPages > 0 ? static_cast<float>(from) / static_cast<float>(_totalPages) : 0);
  _moveScroll = engine::tween::Value(*this, Position(), _step * static_cast<float>(_currentPage), 2,
                                     [this](float position) { SetPosition(position); });
  if (onComplete) onComplete();
}

void CustomInfinityScrollSnap::OnBeginDrag(const engine::PointerEvent&) {
  _moveScroll.Kill();
  _canMoveToClosest = true;
  onBeginDrag.Dispatch();
}

void CustomInfinityScrollSnap::OnScrollValueChange() {
  // At a step of 0.25 a position of 0.6 is 2.4 steps and rounds to page 2.
  const int page = static_cast<int>(std::round(Position() / _step));
  if (page != _lastPage) _currentPage = page;
  _lastPage = page;
  if (_canMoveToClosest && std::abs(_scrollRect->velocity.x) < kSnapSpeed && !_scrollRect->IsDragging())
    ScrollMoveToClosest(_scrollRect->velocity.x > 0, true);
}

void CustomInfinityScrollSnap::ScrollMoveToClosest(bool right, bool isAlignToCurrentPage) {
  if (!_canMoveToClosest) return;
  // Disarmed before the tween starts, so that the scroll changes it makes cannot begin another
  // glide.
  _canMoveToClosest = false;
  const int page = _currentPage + (isAlignToCurrentPage ? 0 : (right ? 1 : -1));
  _scrollRect->StopMovement();
  _moveScroll.Kill();
  _moveScroll = engine::tween::Value(*this, Position(), _step * static_cast<float>(page), 0.3f, [this](float position) {
    _lastNormalizedPosition = position;
    SetPosition(position);
  });
}

void CustomInfinityScrollSnap::OnFrame() {
  const float x = _screensContainer->AnchoredPosition().x;
  if (std::abs(x - _containerLastXPos) > kWrapJump) {
    // From -1200 to 1400 is a move of 2600, so the content goes back to -1200; a move of 300 would
    // stand.
    _screensContainer->SetAnchoredPosition({_containerLastXPos, _screensContainer->AnchoredPosition().y});
    PutVehiclesOnAnchors();
  }
  // Read again after a possible put-back, so the next frame is measured from where the content now
  // is.
  _containerLastXPos = _screensContainer->AnchoredPosition().x;
}

// A wrap drags the vehicles along with their pages' physics; each goes back to its place in its page.
void CustomInfinityScrollSnap::PutVehiclesOnAnchors() const {
  for (const auto& view : engine::FindAll<Kivo::Common::Vehicles::VehicleView>()) {
    const std::optional<engine::Vec2> anchor = view->PageAnchor();
    if (!anchor) continue;
    view->Owner().SetLocalPosition({anchor->x, anchor->y, -1000});
    view->Owner().SetLocalRotation(engine::FromAngle(0));
    // Frozen on both axes and in rotation, so that physics does not carry it off its anchor again.
    if (const engine::Ref<engine::Body> body = view->Get<engine::Body>())
      body->freezeX = body->freezeY = body->freezeRotation = true;
  }
}

ENGINE_COMPONENT(CustomInfinityScrollSnap);
