/*
 * Passes the plane's changes of speed on to the flight camera as damping, through
 * PlaneCamera::instance. The last request is kept in mMode, so a repeated PlayForward or
 * PlayBackward does not restart the motion already under way, while PlayTurbo restarts it at each
 * call. SetModeNone, run when the painting scene starts to load, lets the next request through
 * again.
 */
#include "planes/camera/plane_camera_operator.h"

#include "framework/transition/scene_transition.h"
#include "planes/camera/plane_camera.h"

namespace Kivo::Planes::Vehicles {

void PlaneCameraOperator::Describe(engine::Type<PlaneCameraOperator>& type) {
  type.Field("_playForwardXDamping", &PlaneCameraOperator::_playForwardXDamping)
      .Field("_lowAspectPlayForwardXDamping", &PlaneCameraOperator::_lowAspectPlayForwardXDamping);
}

void PlaneCameraOperator::OnEnable() {
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &PlaneCameraOperator::SetModeNone);
}

void PlaneCameraOperator::OnDisable() {
  SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &PlaneCameraOperator::SetModeNone);
}

void PlaneCameraOperator::PlayForward() {
  if (std::exchange(mMode, Mode::Forward) == Mode::Forward || !PlaneCamera::instance) return;
  // A 4:3 screen, about 1.33, takes the low value; a 16:9 one, about 1.78, takes the other.
  const float xDamping = engine::ScreenAspect() < 1.5f ? _lowAspectPlayForwardXDamping : _playForwardXDamping;
  PlaneCamera::instance->PlayForward(xDamping, 2, 0.5f, 3);
}

void PlaneCameraOperator::PlayTurbo() {
  mMode = Mode::Forward;
  if (PlaneCamera::instance) PlaneCamera::instance->PlayForward(1, 0.5f, 0.5f, 2);
}

void PlaneCameraOperator::PlayBackward() {
  if (std::exchange(mMode, Mode::Back) != Mode::Back && PlaneCamera::instance) PlaneCamera::instance->PlayBackward(2);
}

ENGINE_COMPONENT(PlaneCameraOperator);

}  // namespace Kivo::Planes::Vehicles
