#pragma once

// The trampoline's island: the hero ashore bounces on a sprung cloth. Each bounce spends one unit of power; a tap adds
// power and aims the next jump; a finger may pull the hero down into the cloth and let go, which shoots him up, or
// throw him in the air. No score and no end.
#include "engine/engine.h"
#include "services/island_type.h"

namespace engine {
class Animator;
class Body;
class FixedJoint;
}  // namespace engine

namespace Kivo::Common {
class Sound;
}  // namespace Kivo::Common

class TrampolineController;

// The hero of one boat's home, for the trampoline.
struct TramplineHero {
  static void Describe(engine::Type<TramplineHero>& type) {
    type.Field("heroPrefab", &TramplineHero::heroPrefab, engine::Required)
        .Field("garageType", &TramplineHero::garageType);
  }

  engine::Ref<engine::Object> heroPrefab;
  IslandType garageType = IslandType::None;
};

// Where the hero may be: its centre's x from the trampoline and its centre's height in the world, and its size.
struct SafeArea {
  static void Describe(engine::Type<SafeArea>& type) {
    type.Field("x", &SafeArea::x)
        .Field("y", &SafeArea::y)
        .Field("width", &SafeArea::width)
        .Field("height", &SafeArea::height);
  }

  float x = 0, y = 0, width = 1, height = 1;
};

// A rectangle as min x, min y, max x, max y.
struct Bounds {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class TrampolineController final : public engine::Component {
 public:
  enum class TrampolineStates {
    Disabled = 0,
    Landing = 1,
    Landed = 2,
    Standing = 3,
    Jumping = 4,
    Dragging = 5,
    DragEnded = 6
  };

  static void Describe(engine::Type<TrampolineController>& type);

  void ShowIsland();
  void HideIsland();

  void SetState(TrampolineStates state) { currentState = state; }
  TrampolineStates State() const { return currentState; }
  Bounds GetTampolineBounds() const { return {_heroMinPosX, _heroMinPosY, _heroMaxPosX, _heroMaxPosY}; }
  void IncreaseJumpPower() { _currentJumpPower = std::min(_currentJumpPower + 1, _maxJumpSteps + 1); }
  void ClickInRegion(engine::Vec2 point);

  TrampolineStates currentState = TrampolineStates::Disabled;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;

  void JumpHero(bool isNeedIncrease);
  void OnLanding();
  void OnLanded();
  void OnDragging();
  void OnDragEnd();
  bool IsHeroOnTrampoline() const { return Feet() <= ClothY(); }
  bool IsHeroAtTopPoint() const;
  bool IsHeroStaying();
  bool IsHeroStopping();
  void AttachHeroToTrampoline(bool attach);
  void DetachHeroFromTrampolineAndJump();
  int GetJumpPower();
  int GetJumpPowerByHeroHeight() const;
  void GetDraggingTargetVector();
  void ClampHeroPosition();
  void GetHeroBounds();

  float Feet() const { return _heroTransform->Position().y - _heroOffsetY; }
  float ClothY() const { return _trampolineMiddlePoint->Position().y; }

  engine::Ref<class TrampolineHeroController> _heroController;
  float _heroOffsetY = 1.76f;
  engine::Ref<engine::Object> _heroTransform;
  engine::Ref<engine::Body> _heroRigidbody2D;
  engine::Ref<engine::Object> _trampolineMiddlePoint;
  engine::Ref<engine::FixedJoint> _trampolineFixedJoint;
  engine::Ref<class TrampolineLineShape> _trampolineLinesController;
  float _minJumpForce = 70;
  float _maxJumpForce = 260;
  int _maxJumpSteps = 10;
  float percentSlowDownX = 0.3f;
  SafeArea _trampolineSafeArea;
  float _heroMinPosX = 0, _heroMaxPosX = 0, _heroMinPosY = 0, _heroMaxPosY = 0;
  int _currentJumpPower = 0;
  engine::Vec2 _currentjumpVector{0, 1};
  float _heroLastSpeed = -1;
  float _heroLastPositionY = 0;
  engine::Vec2 heroDestinationPosition{0};
  bool _isNeedGetPowerAferDrag = false;
  int _bounces = 0;  // for scripts: how often the hero has left the cloth since the island opened
  engine::Ref<Kivo::Common::Sound> _sound;
};

// Brings in the hero of the boat's home and tells its animator what the trampoline does.
class TrampolineHeroController final : public engine::Component {
 public:
  enum class HeroAnimatorState { Staying = 0, Jumping = 1, Falling = 2, Dragging = 3 };

  static void Describe(engine::Type<TrampolineHeroController>& type);

  void CreateHeroInstance();
  void ResetHero();
  void SetActiveHero(bool active, float heroOffsetY, float middleY);
  void SetAnimatorState(TrampolineController::TrampolineStates state, int jumpPower);
  void UpdateHeroAnimatorState(HeroAnimatorState state) { _currentAnimatorState = state; }
  void SetAnimatorStates(bool jumping, bool falling, bool dragging);
  void UpdateDragForce();
  bool IsLandingHero() const {
    return _heroPosition->Position().y - _heroOffsetY < _trampolineMiddlePosition + _landingOffset;
  }

  engine::Ref<engine::Body> heroRiggidBody;
  engine::Ref<engine::Object> heroTransform;

 private:
  void OnCreate() override { CreateHeroInstance(); }

  engine::Ref<TrampolineController> _trampolineController;
  HeroAnimatorState _currentAnimatorState = HeroAnimatorState::Staying;
  engine::Ref<engine::Animator> _heroAnimator;
  engine::Ref<class TrampolineHeroDrag> _heroDrag;
  float _heroOffsetY = 1.76f;
  float _landingOffset = 4;
  float _trampolineMiddlePosition = 0;
  float _maxDragForceDistance = 1;
  engine::Ref<engine::Object> _heroPosition;
  std::vector<TramplineHero> _heroes;
};
