/*
 * Turns a PageSnap's pages on a timer and tweens the dots and the background to match the current
 * page. OnEnable starts the timer and shows a random page; OnFrame stops the timer at a touch and
 * restarts it after the last lift. A page number indexes both _points and _backgroundColors, so
 * the second needs at least as many entries as the first.
 */
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_paging.h"

namespace Kivo::Utils::Scroll {

// A banner that turns its pages by itself while no finger is down, with a dot and a colour for each page.
class ScrollUpdateSelected final : public engine::Component {
 public:
  static void Describe(engine::Type<ScrollUpdateSelected>& type) {
    type.Field("_scrollSnap", &ScrollUpdateSelected::_scrollSnap, engine::Required)
        .Field("_points", &ScrollUpdateSelected::_points, engine::Required)
        .Field("_background", &ScrollUpdateSelected::_background, engine::Required)
        .Field("_backgroundColors", &ScrollUpdateSelected::_backgroundColors, engine::Required)
        .Field("_switchDuration", &ScrollUpdateSelected::_switchDuration)
        .Field("_autoScrollDelay", &ScrollUpdateSelected::_autoScrollDelay)
        .Field("_minSizePoint", &ScrollUpdateSelected::_minSizePoint)
        .Field("_maxSizePoint", &ScrollUpdateSelected::_maxSizePoint)
        .Action("StartScroll", &ScrollUpdateSelected::StartScroll)
        .Action("UpdateSelectedPoint", &ScrollUpdateSelected::UpdateSelectedPoint);
  }

  void StartScroll() {
    const int page = engine::RandomRange(0, static_cast<int>(_points.size()));
    // The page is captured by value, so on the first run the delayed call shows the same page as
    // the immediate one.
    const auto show = [this, page] {
      _scrollSnap->GoToPage(page);
      _background->color = _backgroundColors.at(page);
    };
    // The first time the pages are not laid out yet.
    if (!std::exchange(_isShowed, true)) engine::tween::After(*this, 0.1f, show).IgnoreTimeScale();
    show();
  }

  void UpdateSelectedPoint() {
    const int page = _scrollSnap->CurrentPage();
    engine::tween::Tint(*_background, _backgroundColors.at(page), 0.5f);
    // Going from page 2 to 3 shrinks and fades dot 2, then grows dot 3; the exchange stores 3 as
    // the dot to shrink next time.
    SwitchImageAndPoint(std::exchange(_lastPoint, page), 0.5f, _minSizePoint);
    SwitchImageAndPoint(page, 1, _maxSizePoint);
  }

 private:
  void OnEnable() override {
    RestartAutoScroll();
    StartScroll();
  }
  // Any finger that comes down stops the gliding, which starts again once the last one has lifted; a wrist resting on
  // the bottom edge is none.
  void OnFrame() override {
    const std::span<const engine::Touch> touches = engine::Touches();
    const auto began = [](const engine::Touch& touch) {
      return touch.phase == engine::TouchPhase::Began && !engine::IsWrist(touch);
    };
    if (std::ranges::any_of(touches, began)) _autoScroll.Stop();
    // The lift check limits the restart to frames in which a touch ends. Without it, each frame
    // with no finger down would put the timer back to its start and no page would turn.
    if (std::ranges::any_of(touches, &engine::Touch::IsLifted) && !engine::IsAnyFingerDown()) RestartAutoScroll();
  }
  void OnAppPause(bool paused) override {
    if (!paused && IsActiveAndEnabled()) RestartAutoScroll();
  }
  void OnDisable() override { _autoScroll.Stop(); }

  void RestartAutoScroll() {
    // Without this stop, a second call would leave two loops turning pages.
    _autoScroll.Stop();
    _autoScroll = Start(AutoScroll());
  }

  engine::Routine AutoScroll() {
    while (true) {
      // The wait comes before the turn, so a restart gives the page in view the full delay, 5
      // seconds by default.
      co_await engine::Seconds(_autoScrollDelay);
      _scrollSnap->NextPage();
    }
  }

  void SwitchImageAndPoint(int id, float fade, engine::Vec2 size) const {
    engine::RectTransform& point = *_points.at(id);
    // The lambda outlives this call. Its reference is to the RectTransform itself, not to a local,
    // so the point must live as long as the tween.
    engine::tween::Value(point, point.SizeDelta(), size, _switchDuration,
                         [&point](engine::Vec2 now) { point.SetSizeDelta(now); });
    engine::tween::Fade(*point.Get<engine::Graphic>(), fade, _switchDuration);
  }

  engine::Ref<engine::PageSnap> _scrollSnap;
  std::vector<engine::Ref<engine::RectTransform>> _points;
  engine::Ref<engine::Graphic> _background;
  std::vector<engine::Color> _backgroundColors;
  float _switchDuration = 0.5f;
  float _autoScrollDelay = 5;
  engine::Vec2 _minSizePoint{25};
  engine::Vec2 _maxSizePoint{35};
  bool _isShowed = false;
  int _lastPoint = 0;
  engine::RoutineHandle _autoScroll;
};
ENGINE_COMPONENT(ScrollUpdateSelected);

}  // namespace Kivo::Utils::Scroll
