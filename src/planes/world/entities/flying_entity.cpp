/*
 * Both movers turn by a share of the remaining angle each frame and advance at a speed that eases
 * toward its target. FlyingEntity moves along the nose it has actually turned, which bends its
 * path into curves. FlyingEntityLinear takes the wanted direction at once, and only its picture
 * turns gradually.
 */
#include "planes/world/entities/flying_entity.h"

namespace Kivo::Planes::Environment {

void Mover::Describe(engine::Type<Mover>& type) {
  type.Field("_accelerationFactor", &Mover::_accelerationFactor)
      .Field("_angularVelocityFactor", &Mover::_angularVelocityFactor)
      .Field("_velocity", &Mover::_velocity)
      .Field("_velocityTarget", &Mover::_velocityTarget);
}

void Mover::Advance(engine::Vec2 direction) {
  // Closes a share of the gap each frame: from 5 toward 10 with factor 0.5 and a frame of 0.02
  // seconds, the speed becomes 5.05.
  _velocity = engine::Lerp(_velocity, _velocityTarget, _accelerationFactor * engine::DeltaTime());
  Owner().Move({direction * _velocity * engine::DeltaTime(), 0});
}

ENGINE_COMPONENT(FlyingEntity);

void FlyingEntity::OnFrame() {
  if (_mode == BirdMode::None) return;
  const engine::Quat wanted = engine::FromAngle(engine::AngleOf(_directionTarget));
  Owner().SetLocalRotation(engine::Slerp(Owner().LocalRotation(), wanted, TurnShare()));
  _direction = Owner().LocalRotation() * engine::Vec3(1, 0, 0);
  // Mirrors the picture vertically once the nose points left, which keeps its back upward.
  Owner().SetLocalScale({1, _direction.x > 0 ? 1 : -1, 1});
  if (_mode == BirdMode::Fly) Advance(_direction);
}

ENGINE_COMPONENT(FlyingEntityLinear);

void FlyingEntityLinear::OnFrame() {
  constexpr float kHomeRadius = 0.1f;
  if (_mode == FlyMode::None) return;
  _direction = _directionTarget;
  if (_mode == FlyMode::FlyAway) {
    // Turns an angle measured from the right into a clockwise lean from upright: right, 0, gives
    // 90, and left, 180, gives -90, wrapped to 270.
    LeanToward(engine::Repeat(90 - engine::AngleOf(_direction), 360));
    _stopped = false;
    Advance(_direction);  // not normalised: a glancing blow throws it further
  } else if (_mode == FlyMode::FlyHome) {
    LeanToward(0);
    // On the way home the direction is the whole offset to the home, so its length is the distance
    // left.
    _stopped = engine::Length(_direction) <= kHomeRadius;
    Advance(_stopped ? engine::Vec2(0) : engine::Normalized(_direction));
  }
}

void FlyingEntityLinear::LeanToward(float angle) {
  _zAngle = engine::Lerp(_zAngle, angle, TurnShare());
  Owner().SetLocalAngle(-_zAngle);
}

}  // namespace Kivo::Planes::Environment
