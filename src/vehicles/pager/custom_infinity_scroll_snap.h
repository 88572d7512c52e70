#pragma once

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"

// Pages a horizontal scroll view, each page as wide as the view and holding one vehicle, and settles it on the
// nearest page once a finger lets go. With an endless row beside it the list goes round and round.
class CustomInfinityScrollSnap final : public engine::UiComponent, public engine::IDragHandler {
 public:
  static void Describe(engine::Type<CustomInfinityScrollSnap>& type);

  // Counts the pages and turns to `page` when it is above 0; `isInit` starts the endless row, and without it the
  // ends spring back.
  void InitScroll(int page, bool isInit);
  void InitScroll(int page) { InitScroll(page, true); }

  // Wrapped into the pages; without a page, the current one.
  int GetRelativePage(std::optional<int> nextPage = std::nullopt) const;
  void AddChild(engine::Object& item, bool worldPositionStays);
  void DistributePages();

  // Jumps to `from` and glides to `to` over two seconds; `onComplete` is called at once, not at the end.
  void ShowItems(int from, int to, std::function<void()> onComplete = {});
  void GoThroughItems(int from, int to, std::function<void()> onComplete = {});
  void StopScroll() { _moveScroll.Kill(); }

  void OnScrollValueChange();
  void ScrollMoveToClosest(bool right, bool isAlignToCurrentPage);

  int CurrentPage() const { return _currentPage; }
  int TotalPages() const { return _totalPages; }

  float pageWidthCoef = 1;
  engine::Event<int> onPageFixed;  // the page it was on, at each InitScroll
  engine::ActionEvent onBeginDrag;
  engine::ActionEvent onEndDrag;

 private:
  static constexpr float kSnapSpeed = 300;  // units a second below which a glide settles
  static constexpr float kWrapJump = 1000;  // a frame's move of the content that can only be a wrap

  void OnCreate() override;
  void OnStart() override { _containerLastXPos = _screensContainer->AnchoredPosition().x; }
  void OnFrame() override;
  void OnBeginDrag(const engine::PointerEvent&) override;
  void OnEndDrag(const engine::PointerEvent&) override { onEndDrag.Dispatch(); }

  void SetPosition(float normalized) { _scrollRect->SetHorizontalPosition(normalized); }
  float Position() const { return _scrollRect->NormalizedPosition().x; }
  void PutVehiclesOnAnchors() const;

  engine::Ref<engine::ScrollView> _scrollRect;
  engine::Ref<engine::RectTransform> _screensContainer;
  float _childSize = 0;
  float _step = 1;  // of the normalised position, from one page to the next
  float _containerLastXPos = 0;
  int _currentPage = 0;
  int _lastPage = 0;
  int _totalPages = 0;
  engine::Tween _moveScroll;
  float _lastNormalizedPosition = 0;
  bool _canMoveToClosest = false;  // once for each drag
};
