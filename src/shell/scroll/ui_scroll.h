// Companions of a ScrollView, on its own object: UiScrollBase, and beside it either or both of the others.
#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/controls/scroll_view.h"
#include "shell/scroll/scroll_direction.h"

namespace OrvelCore::Scroll::UI {

// Knows the items, and which of them is at the view's origin.
class UiScrollBase final : public engine::Component, public engine::IDragHandler {
 public:
  static void Describe(engine::Type<UiScrollBase>& type);

  void Init();
  void Configure();  // once; the offset must be known by then

  int GetId(int index) const;  // wrapped in an endless row, else clamped
  int CurrentId() const { return _currentId; }
  void SetCurrentId(int id) { _currentId = GetId(id); }
  float Offset() const { return _offset; }
  void SetOffset(float offset) {
    if (offset > 0) _offset = offset;
  }
  float DistanceEdge() const { return _distanceEdge; }
  float DisableEdge() const { return _distanceEdge / 2; }

  engine::ScrollView& ScrollRect() const { return *_scrollRect; }
  const std::vector<engine::Ref<engine::RectTransform>>& Items() const { return _items; }
  int Axis() const { return AxisOf(_scrollRect->vertical ? ScrollType::Vertical : ScrollType::Horizontal); }
  engine::Vec2 InView(const engine::RectTransform& box) const { return Owner().ToLocal(box.Owner().Position()); }

  engine::Event<const engine::PointerEvent&> BeginDrag;
  engine::Event<const engine::PointerEvent&> EndDrag;

 private:
  void OnCreate() override;
  void OnBeginDrag(const engine::PointerEvent& pointer) override { BeginDrag.Dispatch(pointer); }
  void OnEndDrag(const engine::PointerEvent& pointer) override { EndDrag.Dispatch(pointer); }
  void OnScroll();

  bool _initByUser = false;
  float _offset = 0;  // from one item to the next
  int _currentId = 0;
  bool _hasConfigurated = false;
  bool _hasInfinite = false;
  float _distanceEdge = 0;  // the row's length
  engine::Ref<engine::ScrollView> _scrollRect;
  std::vector<engine::Ref<engine::RectTransform>> _items;
};

// Settles the content on one item after a drag.
class UiSnapScroll final : public engine::Component {
 public:
  static void Describe(engine::Type<UiSnapScroll>& type);

  void InitScroll();
  void GoPage(int to);

 private:
  void OnBeginDrag(const engine::PointerEvent&);
  void OnEndDrag(const engine::PointerEvent&);
  engine::Routine SettleWhenSlow();
  void Move(int id);
  float Velocity() const { return _uiScrollBase->ScrollRect().velocity[_uiScrollBase->Axis()]; }

  engine::Ease _typeEase = engine::Ease::OutQuad;
  float _minThresholdVelocity = 1000;  // a release between the two turns one page
  float _maxThresholdVelocity = 5000;
  float _tweenDuration = 0.4f;
  bool _autoCorrectOnInit = false;
  engine::Ref<UiScrollBase> _uiScrollBase;
  engine::RoutineHandle _onEndDrag;
  engine::Tween _tweenContent;
};

// An item that is half a row from the origin jumps to the other end.
class UiInfiniteScroll final : public engine::Component {
 public:
  void Init();

 private:
  void UpdateChildren();

  engine::Ref<UiScrollBase> _uiScrollBase;
};

}  // namespace OrvelCore::Scroll::UI
