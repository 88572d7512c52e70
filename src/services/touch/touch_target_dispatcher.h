#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "services/touch/click_test.h"

// A component that takes fingers from the TouchTargetDispatcher. Positions are pixels.
class ITouchTarget {
 public:
  // True takes the finger: only then do its moves and its end follow.
  virtual bool TouchBegan(engine::Vec2 position, int fingerId) = 0;
  virtual void TouchMoved(engine::Vec2 /*position*/, int /*fingerId*/) {}
  virtual void TouchEnded(engine::Vec2 /*position*/, int /*fingerId*/) {}
  virtual void TouchCanceled(engine::Vec2 /*position*/, int /*fingerId*/) {}
  virtual void TouchClick(engine::Vec2 /*position*/, int /*fingerId*/) {}  // after TouchEnded

 protected:
  ~ITouchTarget() = default;
};

// The colliders that a finger coming down at a pixel means to the touch targets and the drag objects, nearest first:
// engine::CollidersUnderFinger, for which a thing with either takes a finger.
std::vector<engine::Ref<engine::Collider>> CollidersUnderFinger(engine::Vec2 pixel, engine::LayerMask layers);

// Offers each new touch to the registered targets that it means, unless it means a drag object too.
class TouchTargetDispatcher final : public engine::Component {
 public:
  static void Describe(engine::Type<TouchTargetDispatcher>& type);
  static inline engine::Ref<TouchTargetDispatcher> Instance;

  // Lower priorities are served first. Adding a target that is there only cancels its removal.
  void AddTargetedDelegate(engine::Ref<ITouchTarget> intarget, int inTouchPriority, bool inswallowsTouches);
  // It still gets the rest of this frame's events.
  void RemoveDelegate(engine::Ref<ITouchTarget> intarget);
  void RemoveAllDelegates() { targetedHandlers.clear(); }

  engine::LayerMask TouchMask();  // its own, or else the drag objects' touch system's

 private:
  // A finger that a target took, and whether it taps or drags there.
  struct Held {
    int fingerId = 0;
    ClickTest click;
  };
  struct TouchTargetInfo {
    engine::Ref<ITouchTarget> target;
    int touchPriority = 0;
    bool swallowsTouches = false;
    bool leaving = false;
    std::vector<Held> fingers;  // a finger taken through two colliders twice
  };

  void OnCreate() override { Instance = this; }
  void OnFrame() override;

  void TouchBegan(const engine::Touch& touch);
  void TouchMoved(const engine::Touch& touch);
  void TouchLifted(const engine::Touch& touch);
  TouchTargetInfo* InfoOf(const engine::Ref<ITouchTarget>& target);

  float touchRadiusFilter = 100;  // pixels; anything larger is a palm
  engine::LayerMask _touchMask;
  std::vector<TouchTargetInfo> targetedHandlers;  // by priority
};
