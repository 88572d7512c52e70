/*
 * Moves one bird by routines that either chase a point behind the plane or wander near the flock,
 * depending on whether the bird has a target. A late check each frame drops the whole flock's
 * targets when following is no longer allowed, and reports the bird once it is too far from the
 * camera. Init must run before these checks take effect, because a bird counts as away until then.
 */
#include "planes/world/birds/bird.h"

#include "planes/plane_data.h"
#include "planes/world/birds/bird_flock.h"

namespace Kivo::Planes::Birds {

using engine::Routine;
using Environment::BirdMode;
using Vehicles::PlaneMode;

void Bird::Describe(engine::Type<Bird>& type) {
  type.Field("_flyingEntity", &Bird::_flyingEntity, engine::Required)
      .Field("_flyVelocity", &Bird::_flyVelocity)
      .Field("_followDuration", &Bird::_followDuration)
      .Field("_followFactor", &Bird::_followFactor)
      .Field("_followMaxVelocity", &Bird::_followMaxVelocity)
      .Field("_targetFollowDelayCoeff", &Bird::_targetFollowDelayCoeff)
      .Field("_onAway", &Bird::_onAway)
      .Property("IsFollowing", [](const Bird& bird) { return bool(bird.Target()); });
}
ENGINE_COMPONENT(Bird);

// The sway is drawn at random for each bird, so that the flock does not move in step.
void Bird::Init(engine::Object& camera, float awayDistance) {
  _isAway = false;
  _cameraGo = camera;
  _awayDistance = awayDistance;
  _rndMotionMagnitude = engine::RandomRange(0.f, 0.1f);
  _rndMotionFrequency = engine::RandomRange(1.f, 3.f);
  _planeBehaviour = SelectedPlane();
}

void Bird::SetFlock(BirdFlock& flock) { _birdFlock = flock; }

void Bird::Follow(engine::Object& anchor, int index) {
  SetTarget(anchor);
  birdIndexInFlock = index;
  atHome = false;
}

// Where it left off in its last life may be far above or below the flock.
void Bird::OnCreate() { _startHeight = Owner().LocalPosition().y; }
void Bird::OnEnable() { Owner().SetLocalPosition({0, _startHeight, 0}); }

Routine Bird::SelectNextAction() { return Target() ? FollowToTarget() : Wander(); }

Routine Bird::FollowToTarget() {
  // Birds set off one after another: with a coefficient of 0.3, the bird at index 3 waits 0.9 s.
  co_await engine::Seconds(_targetFollowDelayCoeff * static_cast<float>(birdIndexInFlock));
  _flyingEntity->SetMode(BirdMode::Fly);
  // The target is tested again after each frame's wait, since the flock can drop it in the
  // meantime.
  for (float time = 0; time < _followDuration && Target(); time += engine::DeltaTime()) {
    const engine::Vec3 lag = Target()->Position() - _flyingEntity->Owner().Position();
    _flyingEntity->SetDirectionTarget(lag);
    // Speed grows with the lag: at a factor of 0.5, a lag of 10 gives 5, and the cap of 20 is
    // reached at a lag of 40.
    _flyingEntity->SetVelocity(std::min(_followMaxVelocity, engine::Length(lag) * _followFactor));
    co_await engine::NextFrame();
  }
  DropTarget();
}

Routine Bird::Wander() {
  if (!_birdFlock) co_return;
  _flyingEntity->SetMode(BirdMode::Fly);
  _flyingEntity->SetVelocityTarget(_flyVelocity);
  co_await SteerFor(_flyingEntity, _birdFlock->GetPosition(), _flyVelocity);
  // Only the first wander after following, or after creation, is reported to the flock; later ones
  // find atHome already set.
  if (!std::exchange(atHome, true)) _birdFlock->OnBirdAtHome();
}

void Bird::OnLateFrame() {
  if (_isAway || !_planeBehaviour) return;
  // One bird above the height limit is enough to make the whole flock give up the chase.
  if (!AllowedPlaneMode() || !_birdFlock->IsInRange(Owner().Position())) _birdFlock->FlyAwayImmediately();
  if (Target() && _planeBehaviour->Mode() != PlaneMode::Autopilot) Flutter();
  if (engine::Distance(_cameraGo->Position(), Owner().Position()) >= _awayDistance) FlyAway();
}

bool Bird::AllowedPlaneMode() const {
  return _planeBehaviour->Mode() != PlaneMode::Slave && _planeBehaviour->Mode() != PlaneMode::Turbo;
}

void Bird::Flutter() {
  Owner().Move(Owner().Right() * std::cos(engine::Time() * _rndMotionFrequency) * _rndMotionMagnitude);
}

void Bird::FlyAway() {
  // Set before the listeners are called, so that each life reports once and a listener that calls
  // Init again does not have its reset overwritten.
  _isAway = true;
  OnAway(*_birdFlock);
  _onAway.Dispatch();
}

}  // namespace Kivo::Planes::Birds
