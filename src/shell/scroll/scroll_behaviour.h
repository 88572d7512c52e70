#pragma once

#include "engine/tween/tween_handle.h"
#include "shell/scroll/content_view.h"
#include "shell/scroll/scroll_configuration.h"
#include "shell/scroll/side_behaviours.h"

namespace OrvelCore::Scroll {

// Drags, glides and snaps the children of a root, whose parent lies at the world's origin. A row and a wheel differ
// only in the protected steps.
class ScrollMotion {
 public:
  ScrollMotion(const ScrollMotion&) = delete;
  virtual ~ScrollMotion();

  int CurrentIdOfObject() const { return _currentIdOfObject; }
  void SetCurrentIdOfObject(int id) { _currentIdOfObject = id; }  // wrapped at the next UpdateContent

  void SetContentRoot(engine::Object& root);
  void UpdateContent();  // lays the root's children out around the current one

  // The finger, in the world.
  void OnBeginScroll(engine::Vec2 point);
  void OnContinueScroll(engine::Vec2 point);
  void OnEndScroll(engine::Vec2 point);

  void OnPauseScroll(bool isPause);
  void ScrollContentToTargetById(int id, bool callCompleteScroll);

 protected:
  struct Feel {
    float inertiaRestriction;  // the largest step of a glide, in one frame
    engine::Ease snapEase;
    engine::Ease scrollToEase;
    bool laterWinsTie;  // of two objects equally near the centre
  };

  ScrollMotion(const BaseScrollConfiguration& configuration, ScrollDirection direction, float spacing, Feel feel);

  virtual void Lay(engine::Object& object, float place) const = 0;
  virtual void OnLaidOut(IContentView& /*current*/) {}
  virtual float Pull(engine::Vec2 fingerWay) const = 0;
  virtual float GlideLength(float rawStep, float step) const = 0;  // before the delay's gain

  template <class Side>
  Side& AddSide() {
    return static_cast<Side&>(*_sides.emplace_back(std::make_unique<Side>()));
  }

 private:
  IContentView& View(int id) const { return *_row.objects[id]->Get<IContentView>(); }
  void TellViews(void (IContentView::*news)()) const;
  float RootPlace() const { return _row.direction.LocalPlace(*_row.root); }
  void SetContentPosition(float place);
  void OnContentMoved() const;
  void HideFarObjects() const;
  engine::Tween BringToCentre(int id, float seconds, engine::Ease ease);
  void CompleteScroll();

  BaseScrollConfiguration _configuration;
  Feel _feel;
  ScrollRow _row;
  std::vector<std::unique_ptr<BaseScrollBehaviour>> _sides;
  ScrollDirection::Span _borders;  // of the objects as they were laid out
  int _currentIdOfObject = 0;

  engine::Tween _moveTween;  // a glide, or the way to a tapped object
  engine::Tween _snapTween;
  float _startDragTime = 0;
  float _contentBeginDragPosition = 0;
  engine::Vec2 _startPressPosition{};
  engine::Vec2 _pressPosition{};
};

class ScrollBehaviour final : public ScrollMotion {
 public:
  explicit ScrollBehaviour(const ScrollConfiguration& configuration);

 private:
  void Lay(engine::Object& object, float place) const override;
  void OnLaidOut(IContentView& current) override { current.OnCenterPosition(); }
  float Pull(engine::Vec2 fingerWay) const override { return fingerWay[_axis]; }
  float GlideLength(float, float step) const override { return std::abs(step); }

  int _axis;
  float _size;
};

namespace RoundScroll {

// Dragging to the right turns the wheel clockwise.
class RoundScrollBehaviour final : public ScrollMotion {
 public:
  explicit RoundScrollBehaviour(const RoundScrollConfiguration& configuration);

 private:
  void Lay(engine::Object& object, float place) const override { object.SetLocalAngle(place); }
  float Pull(engine::Vec2 fingerWay) const override { return -fingerWay.x; }
  float GlideLength(float rawStep, float) const override { return std::abs(rawStep); }
};

}  // namespace RoundScroll
}  // namespace OrvelCore::Scroll
