/*
 * Holds the plane's parts for others to reach, and passes flame commands on to each flame in its
 * list. It also listens for scene transitions, to set the sorting layers and to end the plane's
 * tweens.
 */
#include "planes/vehicle/plane_controller.h"

#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"
#include "planes/camera/plane_camera_operator.h"
#include "planes/trail/flame_animation_controller.h"
#include "planes/vehicle/plane_behaviour.h"

namespace Kivo::Planes::Vehicles {

void PlaneController::Describe(engine::Type<PlaneController>& type) {
  type.Base<SceneSorting>()
      .Field("_flames", &PlaneController::_flames)
      .Field("heroPosition", &PlaneController::heroPosition)
      .Field("hookTransform", &PlaneController::hookTransform)
      .Field("anchorPoint", &PlaneController::anchorPoint)
      .Field("rotatingBody", &PlaneController::rotatingBody)
      .Action("InitFlames", &PlaneController::InitFlames)
      .Action("StopFlames", &PlaneController::StopFlames);
}

PlaneController::PlaneController() {
  // Both orders are members of the base class, which an initialiser list here cannot name, so the
  // body sets them.
  _outdoorOrderInLayer = 2;
  _planesOrderInLayer = 200;
}

void PlaneController::OnCreate() {
  cameraOperator = Owner().GetInChildren<PlaneCameraOperator>();
  SceneTransition::onPlanesLoaded.AddListener(this, &PlaneController::SetLayerPlanes);
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &PlaneController::KillTweens);
}

void PlaneController::KillTweens() { engine::tween::KillAll(Owner()); }

void PlaneController::InitFlames() {
  for (const auto& flame : _flames) flame->InitFlameManually();
}

void PlaneController::StopFlames() {
  // A stop asked for while the wheels are out is dropped, not kept for later, so it has to be
  // asked for again.
  if (Get<PlaneBehaviour>()->ChassisState()) return;
  for (const auto& flame : _flames) flame->StopFlame();
}

ENGINE_COMPONENT(PlaneController);

}  // namespace Kivo::Planes::Vehicles
