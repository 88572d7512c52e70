#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/pointer/event_system.h"
#include "framework/signals/signals.h"

namespace Kivo::Common::MainMenu {

struct PlacePlatformsSignal final : OrvelCore::Utils::ASignal<> {};  // the menu is in view: scroll to the first island

}  // namespace Kivo::Common::MainMenu

namespace Kivo::Utils::Scroll {

// The menu's endless row of islands. It follows a finger, glides on, and settles with an island at world x 0.
//
// Every finger is its own: each one that comes down on the menu holds the row still, and the first of them to move
// further than a tap swipes it until that finger lifts. So a wrist resting on the glass neither stops a swipe nor keeps
// one from starting, and the other hand taps an island or a gull while the row glides.
class MenuSwipe final : public engine::Component {
 public:
  static void Describe(engine::Type<MenuSwipe>& type);

  // Allowing it under a finger that is already down starts the drag from there.
  void CanDrag(bool canDrag);
  void PlacePlatforms();
  void SetSwipeInactive() { _isPopupActive = true; }
  void SetSwipeActive() { _isPopupActive = false; }

  int GetId(int targetId) const { return engine::Modulo(targetId, ItemsCount()); }
  engine::Vec3 GetObjectPosition(int id, bool world) const;
  // How far the finger moved in the last dragged frame, in world units. It dies away to about 0.1.
  float DeltaInertia() const { return _deltaInertia; }

  // Where the child was last; it lasts as long as the app runs.
  static inline bool IsFromGames = false;
  static inline int LastSelectedIslandId = 0;

  static inline engine::Event<> OnBeginDrag;                        // a finger comes down
  static inline engine::Event<> OnBeginSwipe;                       // and first moves
  static inline engine::Event<float, bool> OnSwipe;                 // step, is just an update
  static inline engine::Event<> OnSwipeEnd;                         // and lifts after moving
  static inline engine::Event<float, float, engine::Ease> OnTween;  // a snap begins: distance, seconds, ease
  static inline engine::Event<> OnScrollEnd;                        // the opening scroll has arrived

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;

  int ItemsCount() const { return static_cast<int>(_swipeObjects.size()); }
  float LoopEdge() const;
  void RecalculatePlatformPadding();
  void UpdatePositions();

  struct Finger {
    int id = 0;
    engine::Vec2 downAt{};  // pixels
  };

  void UpdateTouch();
  void Follow(const engine::Touch& touch);
  void RestartDrag();
  void PointDown(const engine::Touch& touch);
  void PointPress(const engine::Touch& touch);
  void PointUp();
  void ScrollMove(float step);
  void SnapToCurrent();
  void ClampScroll(int objectId, engine::Ease ease, engine::Listener<> onComplete = {});
  void StartScrollEnd();

  engine::Ref<engine::EventSystem> _eventSystem;
  engine::Ref<engine::Object> _mainParent;  // the strip that moves; this object and the islands are under it
  std::vector<engine::Ref<engine::Object>> _swipeObjects;
  float _swipeSpeed = 40;  // 60 keeps the strip under the finger
  float _maxSwipeSpeed = 250;
  float _paddingDistance = 10;              // from one island to the next
  float _paddingDistanceOffset = 1.5f;      // islands more than this many spacings away are switched off
  float _inertiaDurationMultiplier = 0.5f;  // seconds of glide for each unit of its first step
  float _maxSnapLength = 4;
  float _snapSpeed = 5;  // units a second
  float _snapMinDuration = 0.5f;
  float _snapMaxDuration = 1.5f;
  int _startIslandId = 15;             // a first visit opens here,
  int _startScrollIslandId = 2;        // and scrolls to here
  int _scrollThroughIslandsCount = 4;  // a later one opens this many before the island last played

  int _currentId = 0;
  float _lastPosition = 0;  // of the finger, in the world
  float _deltaPosition = 0;
  float _deltaInertia = 0;
  std::vector<Finger> _fingers;   // down on the row, in the order they came
  int _swiper = -1;               // the one of them that swipes it
  bool _takesHeldFingers = true;  // once it listens again, the fingers already down count as pressing it
  bool _isSwiping = false;
  bool _isCanDrag = false;
  bool _isDraggingOnPause = false;
  bool _isPopupActive = false;
  bool _isSnapping = false;
  engine::Tween _touchDelay;
  engine::Tween _inertiaTween;
  engine::Tween _clampTween;
};

}  // namespace Kivo::Utils::Scroll
