#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "planes/vehicle/plane_hit_trigger.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class SortingGroup;
struct Gesture;
}  // namespace engine
namespace Common::EyesStaring {
class EyesStaring;
}

// A jelly creature on a cloud that watches the plane, reaches up for it, swallows it, holds it for five seconds or
// three taps, and spits it out fast. Its parts each tell the mediator what they did, and the mediator wakes the others.
namespace Kivo::Planes::JellyMonster {

enum class JellyMonsterAction { In_Sight, Eat, Touch_On, Timer_On, Wiggle, Touch_Counter_Completed, Release };

namespace Interfaces {

class IJellyMonsterMediator {
 public:
  virtual void PerformAction(JellyMonsterAction action) = 0;

 protected:
  ~IJellyMonsterMediator() = default;
};

class IJellyMonsterReceiver {
 public:
  virtual void Notify() = 0;

 protected:
  ~IJellyMonsterReceiver() = default;
};

}  // namespace Interfaces

class JellyMonsterMediator;

// A part of the creature: what it does, it tells the mediator.
class JellyMonsterBehaviour : public engine::Component {
 public:
  static void Describe(engine::Type<JellyMonsterBehaviour>&) {}

 protected:
  void Send(JellyMonsterAction action) const;
};

// The sight: a wide area in which the body turns to keep its eyes on the pilot.
class JellyMonsterBodySurveillance final : public JellyMonsterBehaviour, public Interfaces::IJellyMonsterReceiver {
 public:
  static void Describe(engine::Type<JellyMonsterBodySurveillance>& type);

  void Notify() override;

  // `angle` in degrees from straight up, anticlockwise, as Watch measures it.
  bool IsTargetOutsideTheSegmentInTheLeftSide(float angle) const;
  bool IsTargetInLowerSegment(float angle) const;
  bool IsTargetOutsideTheSegmentInTheRightSide(float angle) const;
  bool IsTargetInUpperSegment(float angle) const;
  void SetRotation(float angle, float duration);
  void Watch(const engine::Object& target);
  void StopWatch();

  float _maxAngle = 60;
  float _minAngle = -60;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  engine::Routine SmoothReturn();
  void EyesToCentre() const;

  float _longDuration = 1.4f;
  float _timeToSmoothRotation = 1.2f;
  engine::Ref<engine::Object> _jellyRotation;  // the body's pivot
  float _shortDuration = 0.1f;
  float _degreeOffset = -90;
  engine::Ref<::Common::EyesStaring::EyesStaring> _jelleMonsterEyesStaring;
  engine::Ref<engine::Collider> _collider;
  engine::Tween _rotateTweener;
  engine::RoutineHandle _smoothReturn;
  bool _canRotate = false;
};

// The mouth: it swallows the plane, and holds it where it is while the creature moves.
class JellyMonsterMouth final : public JellyMonsterBehaviour, public Interfaces::IJellyMonsterReceiver {
 public:
  static void Describe(engine::Type<JellyMonsterMouth>& type);

  void Notify() override;

  engine::Ref<Vehicles::PlaneHitTrigger> PlaneHitTrigger;

 private:
  void OnEnable() override;
  void OnDisable() override { _canReactToTrigger = false; }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  bool _canHoldPlaneInside = false;
  bool _canReactToTrigger = false;
  engine::Tween _holdTweener;
  float _duration = 0.05f;  // seconds to bring the plane back to the middle of the mouth
};

// Pulls the swallowed plane into the mouth.
class JellyMonsterEating final : public JellyMonsterBehaviour, public Interfaces::IJellyMonsterReceiver {
 public:
  static void Describe(engine::Type<JellyMonsterEating>& type);

  void Notify() override;

 private:
  void BringToFront();

  engine::Ref<engine::Object> _mouth;
  float _duration = 0.8f;  // seconds of the pull
  engine::Ref<engine::SortingGroup> _bodyFrontSortingGroup;
  engine::Ref<engine::SortingGroup> _cloudSortingGroup;
  engine::Tween _catchTweener;
};

// Lets the plane go after five seconds, or at once after the third tap.
class JellyMonsterLiberator final : public JellyMonsterBehaviour, public Interfaces::IJellyMonsterReceiver {
 public:
  static void Describe(engine::Type<JellyMonsterLiberator>& type);

  void Notify() override;
  void Release();
  void ReleasePlane(Vehicles::PlaneHitTrigger& hit) const;
  bool IsTimerLaunched() const { return _isTimerLaunched; }

 private:
  static constexpr float kHoldSeconds = 5;

  void OnEnable() override { _isTimerLaunched = false; }
  engine::Routine Timer();

  float _delayToSetPlaneMode = 1.5f;  // seconds of turbo after the spit; above zero, or the turbo never ends
  engine::Ref<engine::SortingGroup> _bodyFrontSortingGroup;
  engine::Ref<engine::SortingGroup> _cloudSortingGroup;
  float neededTimeForSpitting = 5;
  bool _isTimerLaunched = false;
  engine::RoutineHandle _timerCoroutine;
};

// The body that reaches up to the plane's height, and falls back.
class JellyMonsterScalling final : public JellyMonsterBehaviour, public Interfaces::IJellyMonsterReceiver {
 public:
  static void Describe(engine::Type<JellyMonsterScalling>& type);

  void Notify() override;
  void Scale(float value, float duration, float delay, bool touchPossibility);

 private:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<engine::Object> _mouth;
  engine::Ref<engine::Object> _jellyScale;
  float _duration = 0.6f;  // seconds of a reach
  float _delay = 0.3f;     // before it falls back
  float _minScaleY = 0;
  float _maxScaleY = 20;
  float _offsetToStopScale = 1.5f;  // units above or below the plane at which it holds still
  engine::Ref<engine::Collider> _collider;
  engine::Tween _scaleTweener;
  bool _checkHeroPosition = false;
};

// Taps on the full creature: each makes it wobble, and the third lets the plane go.
class JellyMonsterTouchReaction final : public JellyMonsterBehaviour {
 public:
  static void Describe(engine::Type<JellyMonsterTouchReaction>& type);

  int Counter() const { return _counter; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _wiggleTweener.Kill(); }
  void TouchBegan(const engine::Gesture& gesture);
  void Wiggle();
  void AbortWiggle();

  engine::Ref<engine::Object> _jellyRotation;
  float _initWiggleDuration = 0.3f;
  float _initDegree = 20;
  int _counter = 0;  // finished wobbles
  bool _canTouch = false;
  float _degree = 0;
  float _wiggleDuration = 0;
  float _angleToAbortWiggle = 4;
  engine::Ref<engine::Collider> _collider;
  engine::Tween _wiggleTweener;
};

class JellyMonsterParticle final : public engine::Component {
 public:
  static void Describe(engine::Type<JellyMonsterParticle>& type);

  void SetParticle(Vehicles::PlaneOrientation orientation);

 private:
  engine::Ref<engine::ParticleSystem> _spitting;
};

class JellyMonsterMediator final : public engine::Component, public Interfaces::IJellyMonsterMediator {
 public:
  static void Describe(engine::Type<JellyMonsterMediator>& type);

  // The one of this flight, if there is one.
  static engine::Ref<JellyMonsterMediator> Instance();

  void PerformAction(JellyMonsterAction action) override;
  JellyMonsterAction PreviousAction() const { return _prevAction; }
  bool IsHolding() const { return !canBalloonPop; }

  engine::Ref<Vehicles::PlaneHitTrigger> PlaneHitTrigger;
  bool canBalloonPop = true;  // the plane is not inside

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Eat();
  void Hold();
  void Release();

  engine::Ref<JellyMonsterMouth> _mouth;
  engine::Ref<JellyMonsterScalling> _scalling;
  engine::Ref<JellyMonsterTouchReaction> _touchReaction;
  engine::Ref<JellyMonsterBodySurveillance> _bodySurveillance;
  engine::Ref<JellyMonsterEating> _eating;
  engine::Ref<JellyMonsterLiberator> _liberator;
  engine::Ref<JellyMonsterParticle> _particle;
  JellyMonsterAction _prevAction = JellyMonsterAction::In_Sight;
  bool _hasPlane = false;  // from the swallow to the spit
  engine::Ref<engine::Animator> _jellyMonsterAnimator;

  static inline engine::Ref<JellyMonsterMediator> _instance;
};

}  // namespace Kivo::Planes::JellyMonster
