#include "cars/race/camera_track.h"

#include "cars/track/track_car.h"
#include "engine/tween/tween.h"

namespace Cars {

namespace {
constexpr float kFullSpeed = 100;      // units a second, where the camera is farthest back
constexpr float kDraggingOffset = -1;  // close in while a finger holds the car
}  // namespace

void CameraTrack::Describe(engine::Type<CameraTrack>& type) {
  type.Field("_rig", &CameraTrack::_rig)
      .Field("_colliderBorder", &CameraTrack::_colliderBorder)
      .Field("_cameraMinDistance", &CameraTrack::_cameraMinDistance)
      .Field("_cameraMaxDistance", &CameraTrack::_cameraMaxDistance)
      .Field("_setDeadZoneDuration", &CameraTrack::_setDeadZoneDuration)
      .Property("targetOffset", &CameraTrack::TargetOffset)
      .Action("SetOffsetDistance", &CameraTrack::SetOffsetDistance)
      .Action("DisableCustomOffset", &CameraTrack::DisableCustomOffset);
}
ENGINE_COMPONENT(CameraTrack);

void CameraTrack::OnCreate() {
  if (!_rig) _rig = Get<engine::FollowRig>();
}

void CameraTrack::OnStart() {
  _car = Roadvale::TrackCar::Car();
  if (!_car || !_rig) return;
  const engine::Vec3 car = _car->Position();
  if (_colliderBorder)
    _colliderBorder->SetPosition(engine::Vec3{car.x, _colliderBorder->Position().y, _colliderBorder->Position().z});
  Owner().SetPosition(engine::Vec3{car.x, car.y, Owner().Position().z});
  _initialDeadZone = _rig->deadZone.x;
  _rig->target = _car;
  _rig->Snap();
}

void CameraTrack::OnEnable() {
  if (_rig) _rig->SetEnabled(true);
}

void CameraTrack::OnDisable() {
  if (_rig) _rig->SetEnabled(false);
}

void CameraTrack::OnFrame() {
  if (!_rig) return;
  if (!_car) _car = Roadvale::TrackCar::Car();
  SetCameraClampToCar(Roadvale::TrackCar::IsDragged());
  if (_colliderBorder) {
    const engine::Vec3 border = _colliderBorder->Position();
    _colliderBorder->SetPosition(engine::Vec3{Owner().Position().x, border.y, border.z});
  }
  if (!_customZDistance) {
    const float speed = std::clamp(std::abs(Roadvale::TrackCar::Velocity().x / kFullSpeed), 0.f, 1.f);
    _targetOffset = engine::Lerp(_cameraMinDistance, _cameraMaxDistance, speed);
  }
  _offset = engine::Lerp(_offset, _targetOffset, engine::DeltaTime());
  _rig->offset.z = _offset;
}

void CameraTrack::SetCameraClampToCar(bool clamp) {
  if (clamp == _cameraClampToCar) return;
  _cameraClampToCar = clamp;
  if (clamp) {
    SetCameraDeadZone(0);
    _customZDistance = true;
    _targetOffset = kDraggingOffset;
  } else {
    SetCameraDeadZone(_initialDeadZone);
    _customZDistance = false;
  }
}

void CameraTrack::SetCameraDeadZone(float deadZone) {
  _deadZoneTween.Kill();
  _deadZoneTween = engine::tween::Field(_rig, _rig->deadZone.x, deadZone, _setDeadZoneDuration);
}

void CameraTrack::SetOffsetDistance(float distance) {
  _customZDistance = true;
  _targetOffset = distance;
}

}  // namespace Cars
