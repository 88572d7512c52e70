/*
 * Scrolls an endless row of islands by finger and brings one to rest in the middle. Each frame
 * UpdateTouch feeds the touches through Follow to PointDown, PointPress and PointUp, then
 * UpdatePositions finds the island in the middle. A lifted swipe glides on by _inertiaTween and
 * ends in ClampScroll, which centres an island by _clampTween; a first finger coming down kills
 * both. Finger steps, glide and snap all pass through ScrollMove, which wraps the islands round.
 * The row must be laid out in OnStart before PlacePlatformsSignal plays the opening scroll.
 */
#include "shell/menu/menu_swipe.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "framework/screens/screen_signals.h"
#include "shell/menu/button_game.h"
#include "shell/world_view.h"

namespace Kivo::Utils::Scroll {
namespace {

using Common::MainMenu::PlacePlatformsSignal;
using engine::Ease;
using OrvelCore::UI::ScreensSignals::LastActiveScreenHidedSignal;
using OrvelCore::UI::ScreensSignals::ScreenShowedSignal;
using OrvelCore::Utils::Signals;

constexpr float kIslandDepth = -0.1f;
constexpr float kSlowestGlide = 0.1f;  // units a frame
constexpr float kInertiaDecay = 8;     // a second
constexpr float kDeafSecondsAfterResume = 1;

}  // namespace

void MenuSwipe::Describe(engine::Type<MenuSwipe>& type) {
  type.Field("_eventSystem", &MenuSwipe::_eventSystem, engine::Required)
      .Field("_mainParent", &MenuSwipe::_mainParent, engine::Required)
      .Field("_swipeObjects", &MenuSwipe::_swipeObjects, engine::Required)
      .Field("_swipeSpeed", &MenuSwipe::_swipeSpeed)
      .Field("_maxSwipeSpeed", &MenuSwipe::_maxSwipeSpeed)
      .Field("_paddingDistance", &MenuSwipe::_paddingDistance)
      .Field("_paddingDistanceOffset", &MenuSwipe::_paddingDistanceOffset)
      .Field("_inertiaDurationMultiplier", &MenuSwipe::_inertiaDurationMultiplier)
      .Field("_maxSnapLength", &MenuSwipe::_maxSnapLength)
      .Field("_snapSpeed", &MenuSwipe::_snapSpeed)
      .Field("_snapMinDuration", &MenuSwipe::_snapMinDuration)
      .Field("_snapMaxDuration", &MenuSwipe::_snapMaxDuration)
      .Field("_startIslandId", &MenuSwipe::_startIslandId)
      .Field("_startScrollIslandId", &MenuSwipe::_startScrollIslandId)
      .Field("_scrollThroughIslandsCount", &MenuSwipe::_scrollThroughIslandsCount)
      .Property("CurrentIsland", [](const MenuSwipe& m) { return m._swipeObjects[m.GetId(m._currentId)]->Name(); })
      .Action("CanDrag", &MenuSwipe::CanDrag);
}
ENGINE_COMPONENT(MenuSwipe);

void MenuSwipe::OnCreate() {
  // After a game the row starts short of the island played, so that PlacePlatforms can scroll to
  // it: island 5 with a count of 2 starts at 3. The result may be below zero, and serves as an
  // index only through GetId.
  _currentId = IsFromGames ? LastSelectedIslandId - _scrollThroughIslandsCount : _startIslandId;
}

void MenuSwipe::OnEnable() {
  Signals::Get<ScreenShowedSignal>().AddListener(this, &MenuSwipe::SetSwipeInactive);
  Signals::Get<LastActiveScreenHidedSignal>().AddListener(this, &MenuSwipe::SetSwipeActive);
  Signals::Get<PlacePlatformsSignal>().AddListener(this, &MenuSwipe::PlacePlatforms);
}

void MenuSwipe::OnStart() {
  RecalculatePlatformPadding();
  CanDrag(true);
}

void MenuSwipe::OnFrame() {
  UpdateTouch();
  UpdatePositions();
}

void MenuSwipe::OnDisable() {
  Signals::Get<ScreenShowedSignal>().RemoveListener(this, &MenuSwipe::SetSwipeInactive);
  Signals::Get<LastActiveScreenHidedSignal>().RemoveListener(this, &MenuSwipe::SetSwipeActive);
  Signals::Get<PlacePlatformsSignal>().RemoveListener(this, &MenuSwipe::PlacePlatforms);
  _inertiaTween.Kill();
  _clampTween.Kill();
}

// The gesture that brings the app back must not land on an island.
void MenuSwipe::OnAppPause(bool paused) {
  // A timer from an earlier return would otherwise start listening in the middle of a new pause.
  _touchDelay.Kill();
  const auto listen = [this](bool on) {
    _isDraggingOnPause = !on;
    _eventSystem->SetEnabled(on);
  };
  if (paused) return listen(false);
  _touchDelay = engine::tween::After(*this, kDeafSecondsAfterResume, [listen] { listen(true); }).IgnoreTimeScale();
}

engine::Vec3 MenuSwipe::GetObjectPosition(int id, bool world) const {
  const engine::Object& island = *_swipeObjects[GetId(id)];
  return world ? island.Position() : island.LocalPosition();
}

// How far from the middle an island may go before it comes round at the other end.
float MenuSwipe::LoopEdge() const { return _paddingDistance * static_cast<float>((ItemsCount() + 1) / 2); }

void MenuSwipe::RecalculatePlatformPadding() {
  for (int i = 0; i < ItemsCount(); ++i) {
    // The order is turned to suit the current island. With 7 islands and current 2, i = 4 gives 2
    // + 4 - 3 - 1 = 2, which is placed at 4 paddings, and the owner's shift by -4 paddings below
    // takes that off again.
    const int id = GetId(i + _currentId - ItemsCount() / 2 - 1);
    engine::Object& island = *_swipeObjects[id];
    island.SetLocalPosition({_paddingDistance * static_cast<float>(i), island.LocalPosition().y, kIslandDepth});
    // The button hands this id back through LastSelectedIslandId when it is pressed.
    if (const auto button = island.Get<ButtonGame>()) button->SetIslandId(id);
  }
  Owner().SetPosition({-LoopEdge(), Owner().Position().y, 0});
}

void MenuSwipe::UpdatePositions() {
  for (int id = 0; id < ItemsCount(); ++id) {
    engine::Object& island = *_swipeObjects[id];
    if (std::abs(island.Position().x) < _paddingDistance / 2) _currentId = id;
    shell::ShowWithin(island, _paddingDistance * _paddingDistanceOffset);
  }
}

void MenuSwipe::CanDrag(bool canDrag) {
  if (canDrag && !_fingers.empty()) RestartDrag();
  _isCanDrag = canDrag;
}

void MenuSwipe::UpdateTouch() {
  // A finger that went down on a popup and lifts after it closed was never ours: taken for a release, it would end a
  // drag that never began.
  if (!_isCanDrag || _isDraggingOnPause || _isPopupActive) {
    _fingers.clear();
    _swiper = -1;
    // The first frame that listens again adopts fingers already resting on the glass as if they
    // had just come down.
    _takesHeldFingers = true;
    return;
  }
  for (const engine::Touch& touch : engine::Touches()) Follow(touch);
  // From now on only a touch that begins is taken, so fingers forgotten after a swipe stay ignored
  // until they come down anew.
  _takesHeldFingers = false;
  if (std::abs(_deltaInertia) > kSlowestGlide) {
    // A frame of 1/60 second takes off 8 / 60, about 13 percent.
    _deltaInertia = engine::Lerp(_deltaInertia, 0, engine::DeltaTime() * kInertiaDecay);
  }
}

void MenuSwipe::Follow(const engine::Touch& touch) {
  const auto finger = std::ranges::find(_fingers, touch.fingerId, &Finger::id);
  if (finger == _fingers.end()) {
    const bool presses = touch.phase == engine::TouchPhase::Began || (_takesHeldFingers && !touch.IsLifted());
    if (presses) PointDown(touch);
    return;
  }
  if (_swiper < 0 &&
      engine::Distance(touch.position, finger->downAt) >= static_cast<float>(_eventSystem->dragThreshold)) {
    // It swipes from where it came down, so the row catches up with the finger at once.
    _swiper = touch.fingerId;
    _lastPosition = engine::ScreenToWorld(finger->downAt).x;
  }
  if (touch.fingerId == _swiper && !touch.IsLifted()) PointPress(touch);
  if (!touch.IsLifted()) return;

  // The others rest on the glass once the swiping finger lifts: the row glides on under them.
  const bool swiped = touch.fingerId == _swiper;
  _fingers.erase(finger);
  if (swiped) _fingers.clear();
  if (_fingers.empty()) PointUp();
}

void MenuSwipe::RestartDrag() {
  _inertiaTween.Kill();
  _clampTween.Kill();
  OnBeginDrag.Dispatch();
  // _isSnapping must go with the killed tween, or ClampScroll would turn away each later snap.
  _isSwiping = _isSnapping = false;
  _swiper = -1;
  _deltaInertia = _deltaPosition = 0;
}

void MenuSwipe::PointDown(const engine::Touch& touch) {
  if (_fingers.empty()) RestartDrag();
  _fingers.push_back({touch.fingerId, touch.position});
}

void MenuSwipe::PointPress(const engine::Touch& touch) {
  const float x = engine::ScreenToWorld(touch.position).x;
  _deltaInertia = _deltaPosition = x - std::exchange(_lastPosition, x);
  ScrollMove(engine::Clamp(_deltaPosition * _swipeSpeed, -_maxSwipeSpeed, _maxSwipeSpeed) * engine::DeltaTime());
  // A still finger fails the first test and leaves the flag alone, so the event comes once a drag,
  // at the first real move.
  if (_deltaPosition != 0 && !std::exchange(_isSwiping, true)) OnBeginSwipe.Dispatch();
}

void MenuSwipe::PointUp() {
  _swiper = -1;
  if (std::exchange(_isSwiping, false)) OnSwipeEnd.Dispatch();
  // Half the last frame's move becomes the first step of the glide. A move of 0.6 glides from 0.3;
  // one of 0.1 gives 0.05, under kSlowestGlide, and snaps at once, as a plain tap with 0 does.
  const float inertia = std::exchange(_deltaPosition, 0) / 2;
  if (std::abs(inertia) < kSlowestGlide) return SnapToCurrent();

  const float seconds = engine::Clamp(std::abs(inertia) * _inertiaDurationMultiplier, 1, 2);
  _inertiaTween.Kill();
  // The tween runs over the step, not the position: each update moves the row by a smaller step,
  // down to 0.
  _inertiaTween = engine::tween::Value(*this, inertia, 0, seconds, [this](float step) { ScrollMove(step); })
                      .SetEase(Ease::Linear)
                      .OnComplete(this, &MenuSwipe::SnapToCurrent);
}

void MenuSwipe::ScrollMove(float step) {
  _mainParent->Move({step, 0, 0});
  OnSwipe.Dispatch(step, false);
  // With 7 islands the edge is 4 paddings and the jump 7, the length of the whole row.
  for (const auto& island : _swipeObjects) {
    shell::WrapAround(*island, LoopEdge(), _paddingDistance * static_cast<float>(ItemsCount()));
  }
}

void MenuSwipe::SnapToCurrent() {
  if (std::abs(GetObjectPosition(_currentId, true).x) <= _maxSnapLength) ClampScroll(_currentId, Ease::InSine);
}

void MenuSwipe::ClampScroll(int objectId, Ease ease, engine::Listener<> onComplete) {
  // A request during a running snap is dropped along with its onComplete.
  if (std::exchange(_isSnapping, true)) return;
  const float distance = -GetObjectPosition(objectId, true).x;
  const float seconds = engine::Clamp(std::abs(distance) / _snapSpeed, _snapMinDuration, _snapMaxDuration);
  OnTween.Dispatch(distance, seconds, ease);
  _clampTween.Kill();
  // The tween moves the parent itself, so ScrollMove(0) adds nothing and only wraps the islands
  // and dispatches OnSwipe.
  _clampTween = engine::tween::MoveX(*_mainParent, _mainParent->Position().x + distance, seconds)
                    .SetEase(ease)
                    .OnUpdate(this, [this] { ScrollMove(0); })
                    .OnComplete(this, [this, onComplete] {
                      // Cleared first, so that the callback may start another snap.
                      _isSnapping = false;
                      onComplete();
                    });
}

void MenuSwipe::PlacePlatforms() {
  ClampScroll(IsFromGames ? LastSelectedIslandId : _startScrollIslandId, Ease::OutSine,
              {this, &MenuSwipe::StartScrollEnd});
}

void MenuSwipe::StartScrollEnd() {
  OnScrollEnd.Dispatch();
  CanDrag(true);
}

}  // namespace Kivo::Utils::Scroll
