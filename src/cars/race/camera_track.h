#pragma once

#include "engine/engine.h"
#include "engine/render/camera/follow_rig.h"
#include "engine/tween/tween_handle.h"

namespace Cars {

// Drives the rig that follows the car: it pulls back as the car speeds up, holds the car tightly while a finger drags
// it, and lets set pieces choose a distance of their own. When the car flies higher than the picture reaches, it
// frames the road under the car too, as someone filming would: it lowers its aim and, if that is not enough, draws
// back until both are in the picture, and settles back onto the car as it lands.
class CameraTrack final : public engine::Component {
 public:
  static void Describe(engine::Type<CameraTrack>& type);

  bool CameraClampToCar() const { return _cameraClampToCar; }
  void SetCameraClampToCar(bool clamp);
  void SetCameraDeadZone(float deadZone);
  void SetOffsetDistance(float distance);
  void DisableCustomOffset() { _customZDistance = false; }

  float TargetOffset() const { return _targetOffset; }

  // What the picture holds of the car and of the road under it, as the camera last saw them.
  bool ShowsCar() const;
  bool ShowsRoad() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void FeelForRoad();
  void FrameRoadBelow();
  engine::Rect VisibleArea() const;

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
  engine::Rect _carBounds;  // of its colliders, wheels included
  float _roadHeight = 0;    // under the car, or where it last was under it

  // Follows a changing goal so smoothly that neither its speed nor the change of its speed ever jumps.
  struct Glide {
    float value = 0;
    float speed = 0;
    float goal = 0;  // the goal, itself eased
    float goalSpeed = 0;
    void Toward(float target, float seconds);
  };
  float _aimHeight = 0;  // of the rig's aim above the car, on the road
  Glide _ground;         // the road's height under the car, eased over its steps
  Glide _lower;          // how far the aim is lowered, to show the road
  Glide _pull;           // how much farther back the camera is, to show the road
};

}  // namespace Cars
