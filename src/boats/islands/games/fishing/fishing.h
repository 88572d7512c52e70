#pragma once

// The fishing island: fish and junk ride along lanes in the water before it, and a hook on a rod catches them. A fish
// goes into the hold (or a box ashore), junk is shown to the fisher and dropped back. No score and no end: the game
// runs while the island is open and is put back when it closes.
#include <optional>
#include <vector>

#include "boats/touch/object_drag.h"
#include "boats/touch/object_view.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/signals/signals.h"
#include "services/sound/sound.h"
#include "services/touch/touch_target_dispatcher.h"
#include "services/u_random.h"

namespace Game::Games::Boats {
class Island;
}

namespace Kivo::Boats::MiniGames::Fishing {

enum class LineDirection { Left = 0, Right = 1 };
enum class FishingHeroAnimations { Swing = 0, Caught = 1, Fun = 2, Try = 3, Sad = 4 };

}  // namespace Kivo::Boats::MiniGames::Fishing

namespace Kivo::Utils::Messaging::BoatsSignals {
// What the fisher should act out.
struct PlayFishingHeroAnimationSignal final : ASignal<Kivo::Boats::MiniGames::Fishing::FishingHeroAnimations> {};
}  // namespace Kivo::Utils::Messaging::BoatsSignals

namespace Kivo::Boats::MiniGames::Fishing {

class FishingAreaController;
class FishingObject;

// The rectangle that a dragged hook keeps inside, given from the rod's base.
struct Boundary {
  static void Describe(engine::Type<Boundary>& type);

  engine::Vec2 minXY{-5, -5};
  engine::Vec2 maxXY{5, 5};
};

// One lane of the water, which carries its slots from one edge to the other.
struct MovementLine {
  static void Describe(engine::Type<MovementLine>& type);

  int lineIndex = 0;
  engine::Ref<engine::Object> leftEdgePoint, rightEdgePoint;
  LineDirection direction = LineDirection::Right;
};

// The hook on its line: dragged by a finger within its rectangle, or sent to a tapped point and back.
class FishingDraggableHook final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<FishingDraggableHook>& type);

  bool HasCaught() const { return _hasCaught; }
  bool CanCatch() const { return _canCatch; }
  void SetHasCaught(bool value) { _hasCaught = value; }
  void SetCanCatch(bool value) { _canCatch = value; }

  void SetDragBoundaries();    // the rectangle, from the rod's base where it is now
  void ResetDragBoundaries();  // back to the rectangle as content gave it
  void ResetObject();
  void ResetHook();  // ready for the next catch
  void ResetRigidbody(bool isKinematic);
  void StopMovement();
  void TryCatchObjectAtPosition(engine::Vec2 screenPoint);
  void MoveByDrag(engine::Vec3 point);
  void MoveByClick(engine::Vec3 target, float duration, engine::Listener<> onComplete);
  void ResetPosition(float duration, engine::Ease ease, engine::Listener<> onComplete = {});
  void DropObject(float duration, engine::Listener<> onComplete);  // along the drop waypoints, to the hold
  float GetMoveTime(engine::Vec3 target) const;
  void RotateHookTowardsDirection();
  void PlayCatchSound();

  bool TouchBegan(engine::Vec2 position, int fingerId) override;
  void TouchMoved(engine::Vec2 position, int fingerId) override;
  void TouchEnded(engine::Vec2 position, int fingerId) override;
  void TouchCanceled(engine::Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }

  engine::Ref<engine::Collider> hookTrigger;
  engine::Ref<engine::Body> rigid;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnAppPause(bool paused) override;

  void KillTweens();
  void EndTouch();

  engine::Ref<engine::Object> _rodBasePoint, _hookBasePoint;
  float _hookRotationSpeed = 1;
  float _maxMoveDuration = 1;
  float _defaultResetDuration = 0.5f;
  Boundary _boundary;
  bool _hasCaught = false;
  bool _canCatch = true;
  float _dragAreaMaxLength = 1;
  Boundary _initialBoundary;
  engine::Vec2 _initialLocalPosition{0};
  engine::Vec3 _initialRotation{0};
  engine::Vec3 _initialScale{1};
  engine::Tween _resetFishingHookTween, _moveFishingHookTween;
  engine::Vec2 _hookMovementDirection{0};
  float _inclinationAngle = 0;
  std::vector<engine::Vec3> _dropWaypoints;
  std::vector<engine::Vec3> _dropWaypointsOffset;
  bool _touchBegan = false;
  int _touchId = -1;
  engine::Ref<engine::AudioSource> _source;  // the reel
  engine::Ref<Kivo::Common::Sound> sound;    // splashes, and the catch
};

// A place on a lane that carries one fish or one piece of junk.
class FishingSlot final : public engine::Component {
 public:
  static void Describe(engine::Type<FishingSlot>& type);

  void Initialize();
  void ResetObject();
  void StopMovement();
  void MoveTowardsPoint(engine::Vec3 point, float duration, engine::Listener<> onComplete);
  void MoveBetweenPoints(engine::Vec3 point1, engine::Vec3 point2, float duration);
  void MoveUpDown(float distance, float duration);
  engine::Vec3 GetSpawnPoint() const;
  engine::Vec3 GetDestinationPoint() const;
  static float GetHorizontalMoveTime(engine::Vec3 from, engine::Vec3 to, float speed);
  LineDirection Direction() const { return currentMovementLine.direction; }

  engine::Ref<FishingAreaController> fishingAreaController;
  engine::Ref<FishingObject> fishingObject;
  int lineIndex = 0;
  bool hasObjectAtStart = false;
  MovementLine currentMovementLine;

 private:
  void OnCreate() override;
  void OnDisable() override { StopMovement(); }

  engine::Vec3 _initialPosition{0}, _initialLocalPosition{0}, _initialRotation{0}, _initialLocalScale{1};
  engine::Tween _horizontal, _vertical;
};

// The water before the island: it owns the lanes and their slots, and sends the hook to a tapped point.
class FishingAreaController final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<FishingAreaController>& type);

  void Initialize();
  void ResetObject();
  void ResetDropToBoat();
  void ResetTouchBegan() { _touchBegan = false; }

  engine::Ref<engine::Object> GetRandomObject();  // a fish or a piece of junk, and counts it
  void NewObjectAtSlot(FishingSlot& slot);
  void TryInstantiateObjectAtSlot(FishingSlot& slot);
  static void RotateObjectInDirection(engine::Object& object, LineDirection direction);
  void MoveSlots(float speed);

  bool TouchBegan(engine::Vec2 position, int fingerId) override;
  void TouchEnded(engine::Vec2 position, int fingerId) override;
  void TouchCanceled(engine::Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(engine::Vec2 position, int fingerId) override;

  const MovementLine& Line(int index) const { return movementLines.at(static_cast<size_t>(index)); }

  engine::Ref<FishingDraggableHook> fishingHook;
  std::vector<MovementLine> movementLines;
  std::vector<engine::Ref<FishingSlot>> slots;
  int collectingObjectsCount = 0;
  int penalizingObjectsCount = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Collider> _collider;
  float _upDownDistance = 0.25f;
  float _upDownDuration = 2;
  float _upDownDurationDeviation = 0.1f;
  float _objectHorizontalSpeed = 1;
  int _maxCollectingObjectsCount = 8;
  std::vector<engine::Ref<engine::Object>> _collectingObjects;
  std::vector<engine::Ref<engine::Object>> _penalizingObjects;
  std::optional<URandom> _collectingObjectsRandom, _penalizingObjectsRandom;
  engine::Random _rolls = engine::Random::Stream("fishing");  // of its own, so that the catch never moves the route
  bool _touchBegan = false;
  int _touchId = -1;
};

// A fish or a piece of junk in a slot. A fish goes to the hold when caught; junk falls back into the water.
class FishingObject : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<FishingObject>& type);

  void Initialize();
  void ResetTransform();
  void ResetComponents();
  void CatchObject();
  void PenalizePlayer();
  virtual void DropObject();
  void DestroyOnClose();

  bool WasCaught() const { return _wasCaught; }
  void SetWasCaught(bool value) { _wasCaught = value; }

  // Held, so the water under it takes no tap; in its lane it wriggles and squeaks, and stays for the hook to catch.
  bool TouchBegan(engine::Vec2, int) override;

 protected:
  FishingAreaController& Area() const;
  void Deliver();  // the caught thing becomes ordinary cargo

  float _jumpPower = 2;
  float _catchDuration = 0.9f;
  float _dropDuration = 0.5f;
  bool _canPenalize = false;
  engine::Ref<Game::Games::Boats::Island> _fishingIsland;
  engine::Ref<FishingSlot> _currentSlot;
  engine::Ref<engine::Body> _rigidbody;
  engine::Ref<Game::Games::Boats::ObjectDrag> _objectDrag;
  engine::Ref<Game::Reusable::ObjectView> _objectView;
  engine::Vec3 _initialLocalPosition{0}, _initialRotation{0}, _initialLocalScale{1};
  engine::Ref<FishingDraggableHook> _hook;
  bool _wasCaught = false;
  bool _isDropped = false;

 private:
  engine::Tween _wriggle;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kivo::Boats::MiniGames::Fishing
