/*
 * Moves an activated object at a constant velocity and reports once when it is out of range, which
 * lets its spawner reuse it.
 */
#include "planes/world/spawning/passing_object.h"

namespace Kivo::Planes::Environment::Spawning {

void PassingObject::Describe(engine::Type<PassingObject>& type) {
  type.Field("_onAway", &PassingObject::_onAway).Action("AllowMove", &PassingObject::AllowMove);
}

void PassingObject::Init(engine::Object& camera, float awayDistance) {
  _cameraGo = camera;
  _awayDistance = awayDistance;
}

void PassingObject::Spawn(engine::Vec3 position, engine::Vec3 direction, float speed) {
  _isAway = false;
  // Kept in the object's own axes and rotated every frame, so turning the object also turns its
  // course.
  _velocity = direction * speed;
  _isMoveAllowed = true;
  Owner().SetPosition(position);
  Owner().SetActive(true);
}

float PassingObject::DistanceFrom(const engine::Object& camera) const {
  return engine::Distance(camera.Position2D(), Owner().Position2D());
}

void PassingObject::OnFrame() {
  if (_isMoveAllowed) Owner().Move(Owner().Rotation() * _velocity * engine::DeltaTime());
}

void PassingObject::OnLateFrame() {
  if (_isAway || DistanceFrom(*_cameraGo) < _awayDistance) return;
  // Set before the callbacks so that they run once for each Spawn. The flag starts out true, which
  // keeps an object that was never spawned from reporting. The spawner's OnAway runs ahead of the
  // bound event.
  _isAway = true;
  _isMoveAllowed = false;
  OnAway();
  _onAway.Dispatch();
}

}  // namespace Kivo::Planes::Environment::Spawning
