#pragma once

#include "services/resettable_component.h"

namespace Kivo::Planes::Environment {

// Moves a creature. Its owner sets a mode, a speed and a direction; the mover eases toward them every frame.
class Mover : public Engine::Components::ResettableComponent {
 public:
  static void Describe(engine::Type<Mover>& type);

  engine::Vec2 Direction() const { return _direction; }
  engine::Vec2 DirectionTarget() const { return _directionTarget; }
  void SetDirectionTarget(engine::Vec2 direction) { _directionTarget = direction; }  // of any length
  void HeadFor(engine::Vec2 point) { _directionTarget = point - Owner().Position2D(); }
  float Velocity() const { return _velocity; }
  void SetVelocity(float velocity) { _velocity = _velocityTarget = velocity; }
  float VelocityTarget() const { return _velocityTarget; }
  void SetVelocityTarget(float velocity) { _velocityTarget = velocity; }

 protected:
  void Advance(engine::Vec2 direction);  // one frame's way
  float TurnShare() const { return _angularVelocityFactor * engine::DeltaTime(); }

  engine::Vec2 _direction{0};
  engine::Vec2 _directionTarget{0};

 private:
  float _accelerationFactor = 0.5f;
  float _angularVelocityFactor = 2;
  float _velocity = 5;
  float _velocityTarget = 5;
};

enum class BirdMode {
  None,
  Fly,
  Slave,  // turns without moving
};

// Flies nose first, in curves, and never upside down.
class FlyingEntity final : public Mover {
 public:
  void SetMode(BirdMode mode) { _mode = mode; }

 private:
  void OnFrame() override;

  BirdMode _mode = BirdMode::None;
};

enum class FlyMode { None, FlyAway, FlyHome, Slave };

// Flies straight. Its picture leans into a flight, and rights itself on the way home.
class FlyingEntityLinear final : public Mover {
 public:
  void SetMode(FlyMode mode) { _mode = mode; }
  bool IsStopped() const { return _stopped; }  // at home

 private:
  void OnFrame() override;
  void LeanToward(float angle);

  bool _stopped = true;
  FlyMode _mode = FlyMode::None;
  float _zAngle = 0;  // clockwise from upright
};

}  // namespace Kivo::Planes::Environment
