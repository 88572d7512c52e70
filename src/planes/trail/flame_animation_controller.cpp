/*
 * Lights an engine's animator when a flight has loaded, then feeds it the selected plane's speed
 * each frame until it is reset. Scene events drive it: the end of loading lights the flame unless
 * it is set to manual, and the start of the way back to the painting scene resets it. `_isInit`
 * links the two halves, since the frame update does nothing until InitFlame has set it and after
 * ResetFlame has cleared it.
 */
#include "planes/trail/flame_animation_controller.h"

#include "framework/transition/scene_transition.h"
#include "planes/camera/plane_camera.h"
#include "planes/plane_data.h"
#include "services/extended_methods.h"

namespace Kivo::Planes::Trail {

void FlameAnimationController::Describe(engine::Type<FlameAnimationController>& type) {
  using Flame = FlameAnimationController;
  type.Field("_initTrigger", &Flame::_initTrigger)
      .Field("_isFastBool", &Flame::_isFastBool)
      .Field("_stopTrigger", &Flame::_stopTrigger)
      .Field("_flameControl", &Flame::_flameControl)
      .Field("_maxPlaneSpeed", &Flame::_maxPlaneSpeed)
      .Field("_minControlScale", &Flame::_minControlScale)
      .Field("_maxControlScale", &Flame::_maxControlScale)
      .Field("_manualFlameInit", &Flame::_manualFlameInit)
      .Field("_heightDependantFlames", &Flame::_heightDependantFlames)
      .Field("_minYThreshold", &Flame::_minYThreshold)
      .Field("_maxYThreshold", &Flame::_maxYThreshold)
      .Action("InitFlame", &Flame::InitFlame)
      .Action("StopFlame", &Flame::StopFlame)
      .Action("ResetFlame", &Flame::ResetFlame);
}

void FlameAnimationController::OnEnable() {
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &FlameAnimationController::ResetFlame);
  if (!_manualFlameInit) SceneTransition::onPlanesLoaded.AddListener(this, &FlameAnimationController::InitFlame);
}

void FlameAnimationController::OnDisable() {
  SceneTransition::onPaintingSceneLoadStart.RemoveListenersOf(this);
  SceneTransition::onPlanesLoaded.RemoveListenersOf(this);
}

void FlameAnimationController::InitFlame() {
  if (!SelectedPlane()) return;
  // Rebind puts the animator back to its starting state, so it has to come before the trigger,
  // which it would otherwise wipe out. It also makes a second call light the flame afresh.
  ResetFlame();
  Get<engine::Animator>()->SetTrigger(_initTrigger);
  _isInit = true;
}

void FlameAnimationController::InitFlameManually() {
  // Without the manual flag the flame lights by itself on loading, so a call here is logged and
  // lights nothing.
  if (_manualFlameInit) return InitFlame();
  engine::LogError("You're using manual flame init method. Manual Flame Init must be 'true'. {}", Owner().Path());
}

void FlameAnimationController::ResetFlame() {
  Get<engine::Animator>()->Rebind();
  _isInit = false;
}

void FlameAnimationController::OnFrame() {
  const auto plane = SelectedPlane();
  if (!_isInit || !plane) return;
  Get<engine::Animator>()->SetBool(_isFastBool, plane->IsFast());
  // The fast flag above is still set for an engine with no flame to stretch, such as a propeller.
  if (!_flameControl || !PlaneCamera::instance) return;

  // With the default limits, a speed of 12 is half of 24, which gives 0.6 + 0.5 * 0.4 = 0.8.
  float power =
      engine::Lerp(_minControlScale, _maxControlScale, engine::InverseLerp(0, _maxPlaneSpeed, plane->Velocity()));
  if (_heightDependantFlames)
    power *= engine::InverseLerp(_minYThreshold, _maxYThreshold, PlaneCamera::instance->Owner().Position().y);
  _flameControl->SetLocalScale(ExtendedMethods::WithX(_flameControl->LocalScale(), power));
}

ENGINE_COMPONENT(FlameAnimationController);

}  // namespace Kivo::Planes::Trail
