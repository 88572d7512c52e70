#pragma once

#include "engine/engine.h"
#include "engine/render/camera/follow_rig.h"
#include "engine/tween/tween_handle.h"

namespace Cars {

// Drives the rig that follows the car: it pulls back as the car speeds up, holds the car tightly while a finger drags
// it, and lets set pieces choose a distance of their own.
class CameraTrack final : public engine::Component {
 public:
  static void Describe(engine::Type<CameraTrack>& type);

  bool CameraClampToCar() const { return _cameraClampToCar; }
  void SetCameraClampToCar(bool clamp);
  void SetCameraDeadZone(float deadZone);
  void SetOffsetDistance(float distance);
  void DisableCustomOffset() { _customZDistance = false; }

  float TargetOffset() const { return _targetOffset; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  engine::Ref<engine::FollowRig> _rig;
  engine::Ref<engine::Object> _colliderBorder;  // what confines the camera
  float _cameraMinDistance = 0;                 // the rig's z offset at rest
  float _cameraMaxDistance = -5;                // at a speed of 100 and more
  float _setDeadZoneDuration = 0.5f;

  bool _cameraClampToCar = false;
  bool _customZDistance = false;
  float _initialDeadZone = 0;
  float _offset = 0;
  float _targetOffset = 0;
  engine::Tween _deadZoneTween;
  engine::Ref<engine::Object> _car;
};

}  // namespace Cars
