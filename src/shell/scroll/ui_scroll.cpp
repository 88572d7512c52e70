/*
 * Tracks which item of a ScrollView is at the origin, and lets companions settle on an item or
 * make the row endless. UiScrollBase::Init collects the items and then sets up the companions,
 * which read the view, items and distances back from it. Scroll events update the current item,
 * and UiSnapScroll uses it to choose a target when a drag ends. The offset has to be set before
 * Configure first runs, at the latest on the first scroll event, because the row's length is
 * worked out once, there.
 */
#include "shell/scroll/ui_scroll.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout/layout.h"

namespace OrvelCore::Scroll::UI {

void UiScrollBase::Describe(engine::Type<UiScrollBase>& type) {
  type.Field("_initByUser", &UiScrollBase::_initByUser)
      .Field("_offset", &UiScrollBase::_offset)
      .Property("CurrentId", &UiScrollBase::CurrentId)
      .Action("Init", &UiScrollBase::Init);
}
ENGINE_COMPONENT(UiScrollBase);

void UiScrollBase::OnCreate() {
  if (!_initByUser) Init();
}

void UiScrollBase::Init() {
  _scrollRect = Get<engine::ScrollView>();
  _scrollRect->onValueChanged.AddListenerOnce(this, &UiScrollBase::OnScroll);
  _items.clear();
  for (const auto& child : _scrollRect->content->Owner().Children()) {
    if (const auto box = child->Get<engine::RectTransform>()) _items.push_back(box);
  }
  const auto endless = Get<UiInfiniteScroll>();
  _hasInfinite = static_cast<bool>(endless);
  if (endless) endless->Init();
  if (const auto paging = Get<UiSnapScroll>()) paging->InitScroll();
}

void UiScrollBase::Configure() {
  if (std::exchange(_hasConfigurated, true)) return;
  // An offset of 300 and 5 items make a row of 1500, so DisableEdge is 750.
  _distanceEdge = _offset * static_cast<float>(_items.size());
  if (!_hasInfinite) return;

  // They would put every item that has jumped back in its place.
  const engine::RectTransform& content = *_scrollRect->content;
  if (const auto layout = content.Get<engine::LayoutGroup>()) layout->SetEnabled(false);
  if (const auto fitter = content.Get<engine::SizeFitter>()) fitter->SetEnabled(false);
}

int UiScrollBase::GetId(int index) const {
  const int count = static_cast<int>(_items.size());
  // With 5 items, index -1 becomes 4 in an endless row and 0 otherwise. An empty row has to leave
  // early, since clamp would get an upper bound of -1.
  if (count == 0) return 0;
  return _hasInfinite ? engine::Modulo(index, count) : std::clamp(index, 0, count - 1);
}

void UiScrollBase::OnScroll() {
  Configure();
  for (int id = 0; id < std::ssize(_items); ++id) {
    // When no item is within half an offset of the origin, the last id stays.
    if (std::abs(InView(*_items[id])[Axis()]) < _offset / 2) _currentId = id;
  }
}

void UiSnapScroll::Describe(engine::Type<UiSnapScroll>& type) {
  type.Field("_typeEase", &UiSnapScroll::_typeEase)
      .Field("_minThresholdVelocity", &UiSnapScroll::_minThresholdVelocity)
      .Field("_maxThresholdVelocity", &UiSnapScroll::_maxThresholdVelocity)
      .Field("_tweenDuration", &UiSnapScroll::_tweenDuration)
      .Field("_autoCorrectOnInit", &UiSnapScroll::_autoCorrectOnInit)
      .Action("GoPage", &UiSnapScroll::GoPage);
}
ENGINE_COMPONENT(UiSnapScroll);

void UiSnapScroll::InitScroll() {
  _uiScrollBase = Get<UiScrollBase>();
  _uiScrollBase->BeginDrag.AddListenerOnce(this, &UiSnapScroll::OnBeginDrag);
  _uiScrollBase->EndDrag.AddListenerOnce(this, &UiSnapScroll::OnEndDrag);
  if (_autoCorrectOnInit) engine::tween::After(*this, 0.2f, [this] { GoPage(0); }).IgnoreTimeScale();
}

void UiSnapScroll::GoPage(int to) {
  // A settling routine left running would later move the content to its own choice of item.
  _onEndDrag.Stop();
  Move(_uiScrollBase->GetId(to));
}

void UiSnapScroll::OnBeginDrag(const engine::PointerEvent&) {
  _tweenContent.Kill();
  _onEndDrag.Stop();
}

void UiSnapScroll::OnEndDrag(const engine::PointerEvent&) {
  const float speed = std::abs(Velocity());
  if (speed > _minThresholdVelocity && speed < _maxThresholdVelocity) {
    // A velocity of -2000 on item 2 asks for item 3, and GetId wraps or clamps the result at the
    // ends.
    GoPage(_uiScrollBase->CurrentId() - static_cast<int>(engine::Sign(Velocity())));
  } else {
    _onEndDrag = Start(SettleWhenSlow());
  }
}

engine::Routine UiSnapScroll::SettleWhenSlow() {
  do {
    co_await engine::EndOfFrame();
  } while (std::abs(Velocity()) > _minThresholdVelocity);
  // Move is called and not GoPage, which would stop the routine that is running here.
  Move(_uiScrollBase->CurrentId());
}

void UiSnapScroll::Move(int id) {
  const UiScrollBase& base = *_uiScrollBase;
  if (base.Items().empty()) return;
  engine::RectTransform& content = *base.ScrollRect().content;
  // Leftover inertia would pull against the tween.
  base.ScrollRect().StopMovement();
  _tweenContent.Kill();
  // If the content is at x -100 and the item at 200, the target is -300, which takes the item to
  // 0.
  _tweenContent =
      engine::tween::AnchoredMove(content, base.InView(content) - base.InView(*base.Items()[id]), _tweenDuration)
          .SetEase(_typeEase);
}

ENGINE_COMPONENT(UiInfiniteScroll);

void UiInfiniteScroll::Init() {
  _uiScrollBase = Get<UiScrollBase>();
  engine::ScrollView& view = _uiScrollBase->ScrollRect();
  view.onValueChanged.AddListenerOnce(this, &UiInfiniteScroll::UpdateChildren);
  view.movement = engine::ScrollMovement::Unrestricted;
}

void UiInfiniteScroll::UpdateChildren() {
  const UiScrollBase& base = *_uiScrollBase;
  for (const auto& item : base.Items()) {
    const float place = base.InView(*item)[base.Axis()];
    if (std::abs(place) <= base.DisableEdge()) continue;
    engine::Vec2 position = item->AnchoredPosition();
    // In a row 1500 long, an item at 800 goes to -700, while one at exactly 750 stays.
    position[base.Axis()] -= engine::Sign(place) * base.DistanceEdge();
    item->SetAnchoredPosition(position);
  }
}

}  // namespace OrvelCore::Scroll::UI
