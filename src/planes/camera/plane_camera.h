#pragma once

#include "engine/render/camera/follow_rig.h"
#include "engine/tween/tween_handle.h"
#include "planes/vehicle/plane_behaviour.h"

namespace Kivo::Planes {

// On the flight's camera: tunes the rig so that the view widens with speed and looks ahead of a steered plane.
class PlaneCamera final : public engine::Component {
 public:
  static void Describe(engine::Type<PlaneCamera>& type);

  // What the game says it is showing. The motion does not depend on it: SetTarget is what the rig follows.
  engine::Ref<engine::Object> Target() const { return mTarget; }
  void SetTargetObject(engine::Ref<engine::Object> target) { mTarget = target; }
  void SetTarget(engine::Ref<engine::Object> target) { _virtualCamera->target = target; }
  void SetPosition(engine::Vec3 position) { Owner().SetPosition(position); }

  // The camera's height, from 0 at the ground to 1 at the top of the sky, or at the edge of space.
  float RatioY() const { return engine::InverseLerp(mMinPosition.y, mMaxPosition.y, Owner().Position().y); }
  float RatioYBackground() const { return engine::InverseLerp(mMinPosition.y, 70, Owner().Position().y); }

  void Zoom(float fov, float duration);
  void SetMaxFieldOfView() { _canUpdateFieldOfView = false; }
  // Lags behind for a moment, then catches up.
  void PlayForward(float xDamping, float yDamping, float forwardDuration, float backDuration);
  void PlayBackward(float duration);
  // Takes `target` to where the camera frames two areas at the plane's depth: `photo` whole in the photo, and `screen`
  // whole on the screen, which hold the view's height alike. The view widens or narrows to fit them, never closer
  // than the finish's own, and keeps the photo as near the middle of its area as they allow.
  void FinishTransition(engine::Object& target, engine::Rect photo, engine::Rect screen, float duration);
  void ResetVirtualCamera();

  static inline engine::Ref<PlaneCamera> instance;
  bool CanUpdate = true;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void OnTakeOff() { PlayBackward(3); }
  engine::Tween Damp(float x, float y, float duration);

  engine::Ref<engine::Object> mTarget;
  engine::Vec3 mMinPosition{0};
  engine::Vec3 mMaxPosition{0};
  float _maxFieldOfView = 67;
  float _fieldOfViewChangeSpeed = 2;  // like the next, the share of the remaining way in a second
  float _offsetChangeSpeed = 1;
  float _xOffset = 1;  // how far it looks ahead, for each unit of the screen's aspect
  engine::Ref<engine::FollowRig> _virtualCamera;
  engine::Ref<engine::Object> _cameraBounds;

  engine::Ref<Vehicles::PlaneBehaviour> _planeBehaviour;
  float _normalView = 0;
  bool _canUpdateFieldOfView = true;
  engine::Tween _zoomTween;
  engine::Tween _cameraSequence;
};

}  // namespace Kivo::Planes
