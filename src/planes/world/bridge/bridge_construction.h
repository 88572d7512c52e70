#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Body;
class DragGesture;
class PositionConstraint;
class RotationConstraint;
}  // namespace engine

// A game of the sky: a crane lowers the parts of a bridge on ropes, and the child carries each to its own place. A part
// dropped anywhere else falls and is hung up again; a finished bridge goes and the next comes.
namespace Kivo::Planes::BridgeConstruction {

class BridgePart;
class Bridge;

// A place in a bridge for one part. It takes its part only once something holds it up: a bank, or a part placed
// before it.
class BridgePartPlace final : public engine::Component {
 public:
  static void Describe(engine::Type<BridgePartPlace>& type);

  void OnAccept();

  bool hasSupport = false;

 private:
  void OnCreate() override { _initialSupport = hasSupport; }
  friend class Bridge;

  std::vector<engine::Ref<BridgePartPlace>> _dependents;  // held up by this place's part, once it is there
  bool _initialSupport = false;                           // what the bridge had at first, for its next round
};

enum class HookState { Ascended = 0, Ascending = 1, Descended = 2, Descending = 3 };

// One rope of the crane. Given a part it goes up if it is not up already, takes the part and lowers it.
class HookController final : public engine::Component {
 public:
  static void Describe(engine::Type<HookController>& type);

  bool IsPartHinged() const { return static_cast<bool>(_hingedPart); }
  bool Holds(const engine::Ref<BridgePart>& part) const { return _hingedPart == part; }

  void Hinge(engine::Ref<BridgePart> part);
  void Unhinge();
  void Ascend();
  void Descend();
  void Reset();
  void ResetMidPoint();
  void KillTweens();
  void SetState(HookState state) { _currentState = state; }
  HookState State() const { return _currentState; }

  int hookIndex = 0;

 private:
  void OnDisable() override { KillTweens(); }
  void HangPart();

  engine::Ref<engine::Object> _partHingePlace;
  engine::Ref<BridgePart> _hingedPart;
  engine::Ref<engine::Object> _midPoint;
  float _ropeShakeForce = 1;
  float _shakeDuration = 0.6f;                            // seconds
  float _minYOffset = -2;                                 // the midpoint's local height when lowered
  float _maxYOffset = 0;                                  // and when raised
  float _ascendDuration = 0.8f, _descendDuration = 1.2f;  // seconds
  engine::Sequence _descensionSequence;
  engine::Tween _descensionTween, _shakeTween, _ascensionTween;
  HookState _currentState = HookState::Ascended;
};

enum class CraneState { Idle = 0, Hinging = 1, Accepting = 2 };

// The crane of one game: its hooks, the bridges it builds in turn, and the parts of the current one still to place.
class CraneController final : public engine::Component {
 public:
  static void Describe(engine::Type<CraneController>& type);

  static inline engine::Ref<CraneController> instance;

  engine::Ref<engine::Object> LevelBounds() const;
  bool IsAccepting() const { return _currentState == CraneState::Accepting; }
  CraneState State() const { return _currentState; }
  engine::Ref<Bridge> CurrentBridge() const { return _currentBridge; }

  void Init();
  void ResetCrane();
  void StartBridge();
  void ScrollNewBridge(bool scrollIn);
  void SetBridgeParts();
  void Hinge(engine::Ref<BridgePart> part);
  void Unhinge(BridgePart& part);
  void BeginAcception() { _currentState = CraneState::Accepting; }
  void Accept(BridgePart& part);
  void Remove(BridgePart& part);
  void ResetHooks(bool initReset);
  void IndexHooks();

 private:
  void OnCreate() override { instance = this; }

  std::vector<engine::Ref<HookController>> _hooks;
  std::vector<engine::Ref<Bridge>> _bridges;
  std::vector<engine::Ref<BridgePart>> _bridgeParts;
  engine::Ref<Bridge> _currentBridge;
  int _currentBridgeIndex = 0;  // of the bridge to take next
  CraneState _currentState = CraneState::Idle;
};

// One bridge: its parts, and the edge of the play area under it. A finished bridge slides away to the left, and waits
// off to the right for its next round.
class Bridge final : public engine::Component {
 public:
  static void Describe(engine::Type<Bridge>& type);

  const std::vector<engine::Ref<BridgePart>>& BridgeParts() const { return _bridgeParts; }
  engine::Ref<engine::Object> LevelBounds() const { return _levelBounds; }

  void ScrollIn(float duration);
  void ScrollOut(float duration);
  void ResetBridge();
  void ResetParts();

 private:
  void OnDisable() override { _scroll.Kill(); }

  float _scrollXOffset = 20;
  std::vector<engine::Ref<BridgePart>> _bridgeParts;
  engine::Ref<engine::Object> _levelBounds;
  engine::Tween _scroll;
};

enum class PartState { Unhinged = 0, Hinged = 1, Falling = 2, Drag = 3, Accepting = 4, Accepted = 5, Reset = 6 };

// A part of a bridge: it hangs on a hook, a finger takes it, and it snaps into its own place if that place is held up.
class BridgePart final : public engine::Component {
 public:
  static void Describe(engine::Type<BridgePart>& type);

  bool IsHinged() const { return _currentState == PartState::Hinged; }
  PartState State() const { return _currentState; }
  engine::Ref<BridgePartPlace> PartTargetPlace() const { return _partTargetPlace; }

  void OnDragStart();
  void OnDragEnd();
  void SetState(PartState state);
  void OnHingeStart(engine::Ref<engine::Object> hingePlace, int index);
  void OnHingeEnd() { SetState(PartState::Hinged); }
  void OnUnhinge() { SetState(PartState::Unhinged); }
  void OnAccept() { SetState(PartState::Accepted); }
  void AcceptOnAlign();
  void Respawn(engine::Vec3 position);
  void ResetPart() { EnableDrag(); }
  void SetKinematic(bool kinematic);
  void EnableDrag();
  void DisableDrag();
  void EnableConstraint();
  void DisableConstraint();
  void ResetVelocity();
  void KillTweens();

  int hookIndex = -1;

 private:
  void OnCreate() override;
  void OnDisable() override { KillTweens(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  PartState _currentState = PartState::Reset;
  engine::Ref<BridgePartPlace> _partTargetPlace;
  engine::Ref<engine::Object> _rope;
  float _alignDuration = 1;  // seconds of the snap into its place
  engine::Ref<engine::PositionConstraint> _posConstraint;
  engine::Ref<engine::RotationConstraint> _rotConstraint;
  engine::Ref<engine::Body> partRigidbody;
  engine::Ref<engine::Object> _partHingePlace;
  engine::Ref<engine::DragGesture> _drag;
  bool _accepted = false;   // over its own place, and that place held up
  bool _overPlace = false;  // over its own place
  engine::Tween _alignPosTween, _alignRotTween;
  engine::Sequence _alignSequence;
};

}  // namespace Kivo::Planes::BridgeConstruction
