// The boat constructor's hero: dragged onto the hull on the spot, or tapped, it jumps aboard, and its landing ends the
// island.
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/tween/tween_handle.h"
#include "services/touch/touch_target_dispatcher.h"

class ConstuctorManager;

class HeroDrag final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<HeroDrag>& type);

  // Set in OnCreate, so the hero created last is the one found here.
  static inline engine::Ref<HeroDrag> instance;

  bool TouchBegan(engine::Vec2 position, int fingerId) override;
  void TouchMoved(engine::Vec2 position, int fingerId) override;
  void TouchEnded(engine::Vec2 position, int fingerId) override;
  void TouchCanceled(engine::Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(engine::Vec2 position, int fingerId) override;

  void HeroDragEnded();
  void JumpToBoat();
  void AddJoint2D();
  void StopJump() { _heroJumpToBoatSequence.Kill(); }

  // Kept by the trigger callbacks. It decides whether a release boards the boat, and whether the
  // jump starts at once or after _delayBeforeJump.
  bool isPosition = false;  // over the hull's side

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool _touchBegan = false;
  // The finger that holds the hero, or -1 when none does; moves and releases of other fingers are
  // ignored.
  int _touchId = -1;
  float _targetJointFreq = 5;
  float _speechBubbleFadeDuration = 0.2f;
  // From the finger's world position to the hero's, measured as the touch begins and added to the
  // joint's target on later moves.
  engine::Vec2 _offset{0};
  engine::Ref<engine::TargetJoint> joint;
  engine::Ref<engine::Body> rigid;
  engine::Ref<engine::Animator> _animator;
  engine::Sequence _heroJumpToBoatSequence;
  float _delayBeforeJump = 0.5f;
  // Used for the jump of a hero already over the hull; the jump from elsewhere has its own fixed
  // height.
  float _onDragJumpForce = 0.5f;
};
