#pragma once

#include "boats/water/water_simulation.h"
#include "engine/tween/tween_handle.h"
#include "services/touch/touch_target_dispatcher.h"

namespace Game::Games::Boats {

class BoatDrag;

// Sailing. The boat makes for a finger that rests on the sea, and a quick tap brakes it.
class BoatFloat final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<BoatFloat>& type);

  static inline engine::Ref<BoatFloat> instance;

  // Whoever finds that a touch was not meant for it may hand it over through these.
  bool TouchBegan(engine::Vec2 position, int fingerId) override;
  void TouchMoved(engine::Vec2 position, int fingerId) override;
  void TouchEnded(engine::Vec2 position, int fingerId) override;
  void TouchCanceled(engine::Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(engine::Vec2 position, int fingerId) override;

  bool Floating() const { return _floating; }  // a finger is sailing
  void SetFloating(bool value) { _floating = value; }

  engine::Ref<WaterSimulation> water;
  float forceFactor = 2;

  // What a motor boat's engine sounds like.
  float currentTouchPosition = 0;  // the throttle, from 0 to 1
  bool accelerate = false;
  bool breaks = false;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  void EnableStoppingOnClickWithDelay();
  void StartFloating(BoatDrag& boat, int fingerId, engine::Vec2 position);
  void CalcForce(const BoatDrag& boat);
  void FollowThrottle(float speed);
  void Stay();

  float maxVelocity = 5;
  float accDuration = 1;                  // seconds until the full force
  float _stoppingOnClickEnableDelay = 2;  // seconds after a ramp's push in which a tap does not brake

  bool _floating = false;
  int _fingerId = -1;
  int _waitingFingerId = -1;  // held on the sea since before the boat could sail
  engine::Vec2 _finger{0};    // pixels
  float _beganTime = 0;
  float force = 0;              // from -1 to 1
  float _touchLeftOrRight = 0;  // -1, 0 or 1
  float _movingDirection = -1;
  engine::Tween _enableStoppingTween;
};

}  // namespace Game::Games::Boats
