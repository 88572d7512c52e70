#include "planes/camera/plane_camera.h"

#include "engine/tween/tween.h"
#include "planes/plane_data.h"
#include "planes/planes_signals.h"
#include "planes/vehicle/plane_landing_controller.h"
#include "vehicles/photo/photograph.h"

namespace Kivo::Planes {

namespace tween = engine::tween;
using Utils::Messaging::PlanesSignals::PlaneTakeOffSignal;

namespace {

constexpr float kFinishFieldOfView = 50;  // degrees: the closest that the finish comes
constexpr float kFinishMargin = 0.6f;     // units of room around what the finish shows

engine::Rect Grown(engine::Rect area) { return {area.min - kFinishMargin, area.max + kFinishMargin}; }

struct View {
  engine::Vec2 centre;
  float half;  // height
};

// The smallest view, and never one less than `least` high, that holds `photo` whole at the photo's aspect and
// `screen`, which holds it, whole at the screen's. Each area allows the view's middle a range on each axis; the middle
// is put as near that of `photo` as both ranges allow.
View Frame(engine::Rect photo, engine::Rect screen, float photoAspect, float screenAspect, float least) {
  const engine::Vec2 photoHalf(photoAspect, 1), screenHalf(screenAspect, 1);  // each for a view one unit high
  float half = least;
  for (int axis : {0, 1}) {
    const float sum = photoHalf[axis] + screenHalf[axis];
    half = std::max({half, photo.Size()[axis] / (2 * photoHalf[axis]), screen.Size()[axis] / (2 * screenHalf[axis]),
                     (screen.max[axis] - photo.min[axis]) / sum, (photo.max[axis] - screen.min[axis]) / sum});
  }
  const engine::Vec2 low = glm::max(photo.max - photoHalf * half, screen.max - screenHalf * half);
  const engine::Vec2 high = glm::min(photo.min + photoHalf * half, screen.min + screenHalf * half);
  return {glm::clamp(photo.Center(), low, high), half};
}

}  // namespace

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

void PlaneCamera::FinishTransition(engine::Object& target, engine::Rect photo, engine::Rect screen, float duration) {
  CanUpdate = false;
  engine::FollowRig& rig = *_virtualCamera;
  const float closest = rig.distance * std::tan(glm::radians(kFinishFieldOfView / 2));
  const float screenAspect = engine::ScreenAspect();
  const View view = Frame(Grown(photo), Grown(screen), Game::Reusable::kPhotoAspect, screenAspect, closest);

  // The rig holds its point at its screen position, so the point lies that far from the middle of the view.
  const engine::Vec2 point =
      view.centre + (rig.screenPosition - 0.5f) * engine::Vec2(screenAspect, 1) * (2 * view.half);
  SetTarget(target);
  tween::Move(target, point, duration);
  Zoom(glm::degrees(2 * std::atan(view.half / rig.distance)), duration);
  tween::Field(_virtualCamera, rig.offset, engine::Vec3(0), duration);
  // Low enough that the confiner lets the camera come down to the middle of the view.
  tween::MoveY(*_cameraBounds, std::min(0.f, view.centre.y - rig.confinerArea.min.y), duration);
}

void PlaneCamera::ResetVirtualCamera() {
  _cameraSequence.Kill();
  _virtualCamera->damping = engine::Vec3(0);
}

ENGINE_COMPONENT(PlaneCamera);

}  // namespace Kivo::Planes
