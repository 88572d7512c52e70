#include "planes/camera/plane_camera.h"

#include "engine/tween/tween.h"
#include "planes/plane_data.h"
#include "planes/planes_signals.h"
#include "planes/vehicle/plane_landing_controller.h"

namespace Kivo::Planes {

namespace tween = engine::tween;
using Utils::Messaging::PlanesSignals::PlaneTakeOffSignal;

void PlaneCamera::Describe(engine::Type<PlaneCamera>& type) {
  type.Field("mTarget", &PlaneCamera::mTarget)
      .Field("mMinPosition", &PlaneCamera::mMinPosition, engine::Required)
      .Field("mMaxPosition", &PlaneCamera::mMaxPosition, engine::Required)
      .Field("_maxFieldOfView", &PlaneCamera::_maxFieldOfView)
      .Field("_fieldOfViewChangeSpeed", &PlaneCamera::_fieldOfViewChangeSpeed)
      .Field("_offsetChangeSpeed", &PlaneCamera::_offsetChangeSpeed)
      .Field("_xOffset", &PlaneCamera::_xOffset)
      .Field("_virtualCamera", &PlaneCamera::_virtualCamera, engine::Required)
      .Field("_cameraBounds", &PlaneCamera::_cameraBounds, engine::Required)
      .Property("RatioY", &PlaneCamera::RatioY);
}

void PlaneCamera::OnEnable() { Signals::Get<PlaneTakeOffSignal>().AddListener(this, &PlaneCamera::OnTakeOff); }

void PlaneCamera::OnDisable() { Signals::Get<PlaneTakeOffSignal>().RemoveListener(this, &PlaneCamera::OnTakeOff); }

void PlaneCamera::OnStart() {
  _normalView = Get<engine::Camera>()->fieldOfView;
  _planeBehaviour = SelectedPlane();
  Vehicles::PlaneLandingController::onLanding.AddListener(this, &PlaneCamera::SetMaxFieldOfView);
}

void PlaneCamera::OnLateFrame() {
  if (!CanUpdate || !_planeBehaviour) return;
  engine::FollowRig& rig = *_virtualCamera;

  const float ahead =
      _planeBehaviour->IsFast() ? _xOffset * engine::ScreenAspect() * _planeBehaviour->Direction().x : 0;
  rig.offset = engine::Lerp(rig.offset, {ahead, 0, 0}, _offsetChangeSpeed * engine::DeltaTime());

  const float view = _canUpdateFieldOfView
                         ? engine::Clamp(_normalView + _planeBehaviour->Velocity(), _normalView, _maxFieldOfView)
                         : _maxFieldOfView;
  rig.fieldOfView = engine::Lerp(rig.fieldOfView, view, _fieldOfViewChangeSpeed * engine::DeltaTime());
}

void PlaneCamera::Zoom(float fov, float duration) {
  _zoomTween.Kill();
  _zoomTween = tween::Field(_virtualCamera, _virtualCamera->fieldOfView, fov, duration);
}

engine::Tween PlaneCamera::Damp(float x, float y, float duration) {
  return tween::Field(_virtualCamera, _virtualCamera->damping, {x, y, 0}, duration).SetEase(engine::Ease::Linear);
}

void PlaneCamera::PlayForward(float xDamping, float yDamping, float forwardDuration, float backDuration) {
  _cameraSequence.Kill();
  _cameraSequence =
      engine::Sequence(*this).Append(Damp(xDamping, yDamping, forwardDuration)).Append(Damp(0, 0, backDuration));
}

void PlaneCamera::PlayBackward(float duration) {
  _cameraSequence.Kill();
  _cameraSequence = Damp(0, 0, duration);
}

void PlaneCamera::FinishTransition(engine::Object& target, float zoom, float duration) {
  CanUpdate = false;
  SetTarget(target);
  Zoom(zoom, duration);
  tween::MoveY(*_cameraBounds, -1.8f, duration);
}

void PlaneCamera::ResetVirtualCamera() {
  _cameraSequence.Kill();
  _virtualCamera->damping = engine::Vec3(0);
}

ENGINE_COMPONENT(PlaneCamera);

}  // namespace Kivo::Planes
