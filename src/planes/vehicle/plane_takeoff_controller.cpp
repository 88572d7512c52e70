/*
 * Drives a plane from standstill to steerable flight as a state machine advanced once a frame. A
 * press while the plane has no mode, or the Takeoff action, starts the run, which leads into the
 * climb. The climb ends by switching to autopilot, allowing manual control and disabling the
 * component. Both phases measure progress in _ratio, so each is entered through Begin, which
 * resets it. The start of a painting scene load cuts the sequence short.
 */
#include "planes/vehicle/plane_takeoff_controller.h"

#include "engine/input/input.h"
#include "framework/transition/scene_transition.h"
#include "planes/constants_planes.h"
#include "planes/planes_signals.h"

namespace Kivo::Planes::Vehicles {

void PlaneTakeoffController::Describe(engine::Type<PlaneTakeoffController>& type) {
  type.Field("_plane", &PlaneTakeoffController::_plane, engine::Required)
      .Field("_manualModeController", &PlaneTakeoffController::_manualModeController, engine::Required)
      .Field("_runDuration", &PlaneTakeoffController::_runDuration)
      .Field("_takeoffDuration", &PlaneTakeoffController::_takeoffDuration)
      .Field("_velocity", &PlaneTakeoffController::_velocity)
      .Action("Takeoff", &PlaneTakeoffController::Takeoff);
}

void PlaneTakeoffController::OnEnable() {
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &PlaneTakeoffController::DisableTakeOff);
}

void PlaneTakeoffController::OnDisable() {
  SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &PlaneTakeoffController::DisableTakeOff);
}

void PlaneTakeoffController::OnFrame() {
  // Takeoff puts the plane in Slave mode, so a finger that stays down does not restart the run on
  // later frames.
  if (_plane->Mode() == PlaneMode::None && engine::IsAnyFingerDown()) Takeoff();  // a finger held from before too
  switch (_mode) {
    case Mode::Off: return _plane->SetFlyingState(AirVehicleFlyingState::Idling);
    case Mode::Run: return Run();
    case Mode::Takeoff: return Climb();
  }
}

void PlaneTakeoffController::Begin(Mode mode) {
  _mode = mode;
  _ratio = 0;
}

void PlaneTakeoffController::Takeoff() {
  Begin(Mode::Run);
  _manualModeController->CanControl = false;
  _plane->SetMode(PlaneMode::Slave);
  _plane->SetVelocityTarget(_velocity);
  _plane->SetFlyingState(AirVehicleFlyingState::TakeOff);
  Signals::Get<Utils::Messaging::PlanesSignals::PlaneTakeOffSignal>().Dispatch();
}

void PlaneTakeoffController::DisableTakeOff() {
  _mode = Mode::Off;
  SetEnabled(false);
}

void PlaneTakeoffController::Run() {
  _ratio += engine::DeltaTime() / _runDuration;
  _plane->SetDirectionTarget(_plane->Forward());
  // With a duration of 1 and frames of 0.25 s, the fourth frame reaches exactly 1 and still counts
  // as running; the fifth ends the phase. Begin drops the excess.
  if (_ratio <= 1) return;
  Begin(Mode::Takeoff);
  _plane->SetFlightStatus(true);
  _plane->SetFlyingState(AirVehicleFlyingState::Climbing);
}

void PlaneTakeoffController::Climb() {
  _ratio += engine::DeltaTime() / _takeoffDuration;
  // A plane facing (1, 0, 0) is aimed at (0.75, 0.25, 0), about 18 degrees upwards.
  _plane->SetDirectionTarget(engine::Lerp(engine::Vec3(0, 1, 0), _plane->Forward(), 0.75f));
  // This runs before the check below because the last frame has a ratio above 1, which the clamp
  // turns into a final weight of exactly 0.
  if (const auto animator = _plane->Get<engine::Animator>())
    animator->SetLayerWeight(animator->FindLayer("NoOscillation"), engine::Clamp01(1 - _ratio));
  if (_ratio <= 1) return;

  _plane->SetMode(PlaneMode::Autopilot);
  _manualModeController->CanControl = true;
  onTakeoffCompleteAction.Dispatch();
  _plane->SetMinY(_plane->MinY() + ConstantsPlanes::roadNewPositionY);
  DisableTakeOff();
}

ENGINE_COMPONENT(PlaneTakeoffController);

}  // namespace Kivo::Planes::Vehicles
