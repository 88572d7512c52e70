/*
 * Flies the plane: its mode picks the speed to aim for and how each frame moves it. Callers enter
 * through SetMode or the EnablePlane and DisablePlane helpers, and OnModeChanged passes the change
 * on to the trail, the camera and the animator. In most modes a frame eases the heading toward
 * `_directionTarget`, rights an inverted plane, bends the heading away from the height bounds and
 * then moves. Heading and orientation are kept apart: `_direction` is where the nose points,
 * `_orientation` the side on which the plane is upright. Flying states go out to listeners only
 * when they change.
 */
#include "planes/vehicle/plane_behaviour.h"

#include "planes/camera/plane_camera_operator.h"
#include "planes/trail/trail_controller.h"
#include "planes/vehicle/plane_controller.h"
#include "planes/vehicle/plane_manual_mode_controller.h"
#include "planes/world/reactions/hero_reaction.h"
#include "services/extended_methods.h"

namespace Kivo::Planes::Vehicles {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kCoastingFactor = 1.5f;
// How far past straight up or down the nose may lean toward the plane's back before it turns about, as the sine of
// that angle (about eight degrees): enough that a finger straight above the plane does not flip it to and fro.
constexpr float kPastUpright = 0.14f;

// Positive when b lies counter-clockwise of a. Only the sign is used, so neither vector needs unit
// length.
float Cross2dNorm(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Degrees counter-clockwise from flying right, so both sides are covered: a climb of 30 degrees
// reads 30 to the right and 150 to the left.
bool IsPlaneInclinedUp(float angle) { return angle > 25 && angle < 155; }
bool IsPlaneInclinedDown(float angle) { return angle > 210 && angle < 330; }
engine::Quat Facing(Vec2 direction) { return engine::FromAngle(engine::AngleOf(direction)); }

}  // namespace

void PlaneBehaviour::Describe(engine::Type<PlaneBehaviour>& type) {
  type.Field("_accelerationFactor", &PlaneBehaviour::_accelerationFactor)
      .Field("_turboAccelerationFactor", &PlaneBehaviour::_turboAccelerationFactor)
      .Field("_deaccelerationFactor", &PlaneBehaviour::_deaccelerationFactor)
      .Field("_angularVelocityFactor", &PlaneBehaviour::_angularVelocityFactor)
      .Field("_normalVelocity", &PlaneBehaviour::_normalVelocity)
      .Field("_manualModeVelocity", &PlaneBehaviour::_manualModeVelocity)
      .Field("_turboModeVelocity", &PlaneBehaviour::_turboModeVelocity)
      .Field("_turnVelocity", &PlaneBehaviour::_turnVelocity)
      .Field("_minY", &PlaneBehaviour::_minY)
      .Field("_maxY", &PlaneBehaviour::_maxY)
      .Field("_thresholdDeltaY", &PlaneBehaviour::_thresholdDeltaY)
      .Field("_flightStatusChanged", &PlaneBehaviour::_flightStatusChanged)
      .Field("_chassisStateChanged", &PlaneBehaviour::_chassisStateChanged)
      .Property("Mode", &PlaneBehaviour::Mode)
      .Property("Orientation", &PlaneBehaviour::Orientation)
      .Property("Velocity", &PlaneBehaviour::Velocity)
      .Property("FlightStatus", &PlaneBehaviour::FlightStatus)
      .Property("ChassisState", &PlaneBehaviour::ChassisState)
      .Action("SetMode", &PlaneBehaviour::SetMode);
}

void PlaneBehaviour::OnCreate() {
  animator = Get<engine::Animator>();
  // Park restores this floor, whatever `_minY` has become during the flight.
  StartMinY = _minY;
}

void PlaneBehaviour::Park() {
  // A mode change still waiting from EnablePlane would set the parked plane flying.
  _delayedMode.Stop();
  _minY = StartMinY;
  SetVelocity(0);
  _orientation = PlaneOrientation::Right;
  HoldDirection(Forward());
  SetMode(PlaneMode::None);
  _canFlip = true;
  _canSetNoneState = false;
}

// --- Modes ---

void PlaneBehaviour::SetMode(PlaneMode mode) {
  // The new mode is stored before the handler runs, so whatever it calls already sees it; the old
  // one is passed along. Setting the current mode again does nothing.
  if (mode != mMode) OnModeChanged(std::exchange(mMode, mode));
}

void PlaneBehaviour::OnModeChanged(PlaneMode previous) {
  Get<Trail::TrailController>()->SetIsTrail(IsFast());
  const engine::Ref<PlaneCameraOperator> camera = Get<PlaneController>()->cameraOperator;
  switch (mMode) {
    case PlaneMode::None:
    case PlaneMode::Slave: break;
    case PlaneMode::Autopilot: _velocityTarget = _normalVelocity; break;
    case PlaneMode::Manual:
      _velocityTarget = _manualModeVelocity;
      if (camera) camera->PlayForward();
      break;
    case PlaneMode::Turn:
      SetVelocity(_turnVelocity);
      // The orientation still names the old side here, since TurnRound swaps it on the next frame,
      // so a plane facing right is told to move left.
      if (animator) animator->SetTrigger(_orientation == PlaneOrientation::Right ? "MoveLeft" : "MoveRight");
      break;
    case PlaneMode::Turbo:
      _velocityTarget = _turboModeVelocity;
      if (camera) camera->PlayTurbo();
      break;
  }
  // Going from Manual to Turbo leaves the camera to PlayTurbo, called just above; any other way
  // out of Manual plays it back.
  if (camera && previous == PlaneMode::Manual && mMode != PlaneMode::Turbo) camera->PlayBackward();
}

void PlaneBehaviour::AllowControl(bool allowed) {
  _canFlip = allowed;
  Get<PlaneManualModeController>()->SetEnabled(allowed);
}

void PlaneBehaviour::EnablePlane(PlaneMode planeMode, float velocity, Vec3 direction, bool flightStatusOn) {
  SetDirection(direction);
  EnablePlane(planeMode, velocity, flightStatusOn);
}

void PlaneBehaviour::EnablePlane(PlaneMode startPlaneMode, float velocity, PlaneMode afterPlaneMode,
                                 float delayToSetMode) {
  // Set before the mode, so a start in Turn takes that mode's own speed. The two overloads with a
  // flight status set it afterwards, and there the caller's speed wins.
  SetVelocity(velocity);
  EnablePlane(startPlaneMode, false);
  // With a delay of zero or less the plane simply stays in its start mode.
  if (delayToSetMode > 0)
    _delayedMode = ExtendedMethods::Timeout(*this, delayToSetMode, [this, afterPlaneMode] { SetMode(afterPlaneMode); });
}

void PlaneBehaviour::EnablePlane(PlaneMode planeMode, float velocity, bool flightStatusOn) {
  EnablePlane(planeMode, flightStatusOn);
  SetVelocity(velocity);
}

void PlaneBehaviour::EnablePlane(PlaneMode planeMode, bool flightStatusOn) {
  SetMode(planeMode);
  AllowControl(true);
  if (flightStatusOn) SetFlightStatus(true);
}

void PlaneBehaviour::DisablePlane(PlaneMode planeMode, float velocity) {
  DisablePlane(planeMode);
  SetVelocity(velocity);
}

void PlaneBehaviour::DisablePlane(PlaneMode planeMode) {
  AllowControl(false);
  SetMode(planeMode);
}

// --- Flying ---

void PlaneBehaviour::OnFrame() {
  switch (mMode) {
    case PlaneMode::None: return;
    case PlaneMode::Slave:
      Fly(kCoastingFactor);
      // Silence is allowed only once Autopilot or Manual has flown since parking, so a plane that
      // is led out from its stand does not announce None.
      if (_canSetNoneState) SetFlyingState(AirVehicleFlyingState::None);
      return;
    case PlaneMode::Autopilot:
      // Set anew every frame, so whatever direction was last steered is dropped and the plane
      // eases back to Forward().
      _directionTarget = Forward();
      Fly(_deaccelerationFactor);
      _canSetNoneState = true;
      return SetFlyingState(AirVehicleFlyingState::CalmFlying);
    case PlaneMode::Manual:
      Fly(_accelerationFactor);
      _canSetNoneState = true;
      return SetFlyingState(Classify());
    case PlaneMode::Turn:
      // Turn lasts a single frame: TurnRound ends by setting Autopilot, which also replaces the
      // speed target before Move uses it.
      TurnRound();
      Move(kCoastingFactor);
      return SetFlyingState(Classify());
    case PlaneMode::Turbo: Fly(_turboAccelerationFactor); return SetFlyingState(AirVehicleFlyingState::Turbo);
  }
}

void PlaneBehaviour::Fly(float accelerationFactor) {
  // The order matters: the flip judges the freshly turned heading, the height limit corrects it,
  // and Move travels along the result.
  TurnHeading();
  FlipWhenBackwards();
  KeepWithinHeights();
  Move(accelerationFactor);
}

void PlaneBehaviour::TurnHeading() {
  // Capped at 1, so a long frame lands on the target instead of swinging past it.
  const float share = engine::Clamp01(engine::DeltaTime() * _angularVelocityFactor);
  SetDirection(
      {engine::Direction(engine::LerpAngle(Owner().LocalAngle(), engine::AngleOf(_directionTarget), share)), 0});
}

// A nose steered past straight up or down toward the plane's back turns it about at once, rather than letting it fly on
// upside down with the pilot hanging under it: its top stays the top however a finger circles.
void PlaneBehaviour::FlipWhenBackwards() {
  // The product is negative when the nose points behind the plane. Facing right, a heading of 95
  // degrees gives about -0.09 and is left alone; 100 degrees gives about -0.17 and flips. To flip
  // back, the nose must then lean as far past upright on the other side.
  if (!_canFlip || _direction.x * GetPlaneDirection() >= -kPastUpright) return;

  SetOrientation(-GetPlaneDirection());
  if (!animator) return;
  ObjectAndHeroReaction::PlayingHeroAnimation::InvokeHeroAnimationReaction(
      ObjectAndHeroReaction::HeroAnimationType::Flip);
  // Sent directly rather than through SetFlyingState, so the state before it stays the remembered
  // one and is not announced again after the flip. PlanesTrail resumes its line on its own timer
  // for that reason.
  FlyingStateSignal().Dispatch(AirVehicleFlyingState::Flip);
  animator->SetTrigger(_orientation == PlaneOrientation::Left ? "FlipLeft" : "FlipRight");
}

// The steepest heading allowed is vertical at a band's inner edge, and level at the bound itself.
void PlaneBehaviour::KeepWithinHeights() {
  const float up = engine::Sign(_direction.y);
  const float bound = up > 0 ? _maxY : _minY;
  // Depth is 0 at the band's inner edge and 1 at the bound. With a ceiling of 10 and a band of 4,
  // a height of 8 gives 0.5, so the limit is (0.5, 0.5) to the right: 45 degrees. A climb at 60
  // degrees is cut to 45, while one at 30 passes.
  const float depth = engine::InverseLerp(bound - up * _thresholdDeltaY, bound, Owner().Position().y);
  const float side = _direction.x > 0 ? 1 : -1;
  const Vec2 limit = engine::Lerp(Vec2(0, up), Vec2(side, 0), depth);
  // Multiplying by side and up mirrors the test, so that one comparison serves left and right,
  // ceiling and floor.
  if (Cross2dNorm(limit, _direction) * side * up > 0) SetDirection({limit, 0});
}

void PlaneBehaviour::TurnRound() {
  SetOrientation(-GetPlaneDirection());
  SetDirection(Forward());
  SetMode(PlaneMode::Autopilot);
}

void PlaneBehaviour::Move(float accelerationFactor) {
  // Closes a share of the gap each frame: from 10 toward 20 with a factor of 1.5 and a frame of
  // 0.02 seconds, the speed becomes 10.3.
  _velocity = engine::Lerp(_velocity, _velocityTarget, engine::DeltaTime() * accelerationFactor);
  Vec3 position = Owner().Position() + _direction * (_velocity * engine::DeltaTime());
  // The heading limit only bends the path, and TurnRound skips it, so the clamp is what holds the
  // height inside the bounds.
  position.y = engine::Clamp(position.y, _minY, _maxY);
  Owner().SetPosition(position);
}

void PlaneBehaviour::SetDirection(Vec3 direction) {
  Owner().SetLocalRotation(Facing(direction));
  // Read back from the rotation, so only the angle of the argument counts: a limit of (0.5, 0.5)
  // does not slow the plane down.
  _direction = Vec3(engine::Heading(Owner().LocalRotation()), 0);
}

void PlaneBehaviour::HoldDirection(Vec3 direction) {
  SetDirection(direction);
  // With the target left elsewhere, the next frames would turn the nose back toward it.
  _directionTarget = direction;
}

void PlaneBehaviour::SetOrientation(int direction) {
  _orientation = direction <= 0 ? PlaneOrientation::Left : PlaneOrientation::Right;
}

// --- What others hear and see ---

AirVehicleFlyingState PlaneBehaviour::Classify() const {
  // A slow plane counts as calm whatever its slope; with a manual speed of 12, that is anything
  // under 10.
  if (_velocity < _manualModeVelocity - 2) return AirVehicleFlyingState::CalmFlying;
  if (IsPlaneInclinedDown(Owner().LocalAngle())) return AirVehicleFlyingState::Falling;
  if (IsPlaneInclinedUp(Owner().LocalAngle())) return AirVehicleFlyingState::Climbing;
  return AirVehicleFlyingState::Manual;
}

void PlaneBehaviour::SetFlyingState(AirVehicleFlyingState state) {
  if (state == _previousFlyingState) return;
  // Keeps the end of a take-off from being heard as None, which would stop the particles and their
  // sound. TakeOff stays remembered, so the next real state is still sent.
  if (state == AirVehicleFlyingState::None && _previousFlyingState == AirVehicleFlyingState::TakeOff) return;
  _previousFlyingState = state;
  FlyingStateSignal().Dispatch(state);
}

void PlaneBehaviour::PlayDirectionAnimation(int direction) {
  if (animator) animator->Play(direction <= 0 ? "MoveLeft" : "MoveRight");
}

void PlaneBehaviour::SetFlightStatus(bool flying) {
  // Without an animator there is no status to change, and listeners hear nothing.
  if (!animator || flying == FlightStatus()) return;
  animator->SetBool("FlightStatus", flying);
  _flightStatusChanged.Dispatch();
}

void PlaneBehaviour::ChangeChassisState(bool extended) {
  // Stored before the dispatch, so listeners that ask for the state get the new one. ShowChassis
  // and HideChassis set only the animator's flag and leave this state alone.
  if (std::exchange(_chassisState, extended) != extended) _chassisStateChanged.Dispatch();
}

void PlaneBehaviour::ShowChassis() {
  if (animator) animator->SetBool("Chassis", true);
}

void PlaneBehaviour::HideChassis() {
  if (animator) animator->SetBool("Chassis", false);
}

ENGINE_COMPONENT(PlaneBehaviour);

}  // namespace Kivo::Planes::Vehicles
