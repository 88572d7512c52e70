/*
 * Runs a companion's outing from its waiting area and back. BotSpawnArea notices the player,
 * activates and detaches the bot and calls Init; after a delay DelayedInit places it and starts
 * SecondaryCycle, which draws new offset angles until the lifetime is spent. Meanwhile OnFrame
 * eases the bot towards a point beside its target. FlyAway then widens the distance, and ResetBot
 * returns the bot to its area, inactive. While out, the bot is entered in the plane controller's
 * currentFollowingBot and holds up the spawner of following objects, and ResetBot has to undo
 * both.
 */
#include "planes/world/bots/following_bot.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "planes/constants_planes.h"
#include "planes/plane_data.h"
#include "planes/world/spawning/following_objects_spawner.h"

namespace Kivo::Planes::Bots {

using engine::Ref;
using engine::Vec3;

namespace {

void InterruptFlocks(bool interrupted) {
  if (const auto spawner = Vehicles::FollowingObjectsSpawner::instance) spawner->isSpawnInterrupted = interrupted;
}

Ref<Vehicles::PlaneController> PlaneControllerOf(const Ref<Vehicles::PlaneBehaviour>& plane) {
  return plane ? plane->Get<Vehicles::PlaneController>() : nullptr;
}

}  // namespace

void FollowingBot::Describe(engine::Type<FollowingBot>& type) {
  type.Field("_initDelay", &FollowingBot::_initDelay)
      .Field("_botLifetime", &FollowingBot::_botLifetime)
      .Field("_minFlyHeight", &FollowingBot::_minFlyHeight)
      .Field("_spawnOutside", &FollowingBot::_spawnOutside)
      .Field("_spawnDistance", &FollowingBot::_spawnDistance)
      .Field("_minSpawnAngle", &FollowingBot::_minSpawnAngle)
      .Field("_maxSpawnAngle", &FollowingBot::_maxSpawnAngle)
      .Field("_despawnDistance", &FollowingBot::_despawnDistance)
      .Field("_despawnDelay", &FollowingBot::_despawnDelay)
      .Field("_despawnAngle", &FollowingBot::_despawnAngle)
      .Field("_minOffsetAngle", &FollowingBot::_minOffsetAngle)
      .Field("_maxOffsetAngle", &FollowingBot::_maxOffsetAngle)
      .Field("_offsetChangeMultiplier", &FollowingBot::_offsetChangeMultiplier)
      .Field("_offsetUpdateDelay", &FollowingBot::_offsetUpdateDelay)
      .Field("_nearestDistance", &FollowingBot::_nearestDistance)
      .Field("_distanceUpdateSpeed", &FollowingBot::_distanceUpdateSpeed)
      .Field("_speedMultiplier", &FollowingBot::_speedMultiplier)
      .Field("_minPlaneHeight", &FollowingBot::_minPlaneHeight)
      .Field("_flightAwayVelocity", &FollowingBot::_flightAwayVelocity)
      .Property("IsInitalized", &FollowingBot::IsInitalized)
      .Property("IsLeaving", &FollowingBot::IsLeaving);
}
ENGINE_COMPONENT(FollowingBot);

Ref<Vehicles::PlaneBehaviour> FollowingBot::Plane() { return SelectedPlane(); }

void FollowingBot::OnCreate() {
  _botAnimator = Get<engine::Animator>();
  // Local to the parent it has at this moment; ResetBot puts it back under botSpawnArea at the
  // same local position.
  _initialPosition = Owner().LocalPosition();
}

void FollowingBot::OnEnable() { FlyingStateSignal().AddListener(this, &FollowingBot::OnFlyingState); }

void FollowingBot::OnDisable() {
  FlyingStateSignal().RemoveListener(this, &FollowingBot::OnFlyingState);
  ResetBot();
}

// Leaves at once, but going back is left to SecondaryCycle, which finds the time spent when it
// next wakes. With the defaults that is up to 2 seconds, and then 5 more of _despawnDelay.
void FollowingBot::OnFlyingState(AirVehicleFlyingState state) {
  if (state != AirVehicleFlyingState::Landing || !_intialized) return;
  _elapsedTime = _botLifetime;
  FlyAway();
}

void FollowingBot::Init() {
  const auto& record = Outdoor::PlaneData::instance;
  _target = record ? record->Vehicle() : nullptr;
  _cycle.Stop();
  _cycle = Start(DelayedInit());
}

// Without a target UpdatePosition carries the bot straight on along its last direction. The spent
// lifetime makes SecondaryCycle call FlyAway when it next wakes; a bot whose time is already up is
// left as it is.
void FollowingBot::FlyAwayImmediately() {
  if (_elapsedTime >= _botLifetime) return;
  _elapsedTime = _botLifetime;
  _target = nullptr;
  _flyAwayTarget = Owner().Position();
}

engine::Routine FollowingBot::DelayedInit() {
  co_await engine::Seconds(_initDelay);
  if (const auto controller = PlaneControllerOf(Plane())) controller->currentFollowingBot = this;
  _spawnAngle = engine::Random::Shared().Range(_minSpawnAngle, _maxSpawnAngle);
  InterruptFlocks(true);
  if (!_target) _target = Plane() ? Ref<engine::Object>(Plane()->Owner()) : nullptr;
  // SetSpawnPos and the measuring below dereference _target, so nothing may be placed without one.
  if (!_target) co_return;
  if (_spawnOutside) {
    _currentDistance = _spawnDistance;
    _desiredDistance = _nearestDistance;
    SetSpawnPos();
  } else {
    // Placed first, as distance and angle are then measured from where it stands, so that it
    // doesn't jump when it starts to follow.
    SetSpawnPos();
    _currentDistance = engine::Distance(engine::Vec2(Owner().Position()), engine::Vec2(_target->Position()));
    _desiredDistance = _nearestDistance;
    // The cosine of the angle at which the bot stands: 6 units to the right at a distance of 10
    // gives 0.6, about 0.93 radians. A distance of 0 would divide by zero and takes 1 instead, and
    // the clamp keeps rounding from pushing acos out of its range.
    const float share = _currentDistance > 0 ? (Owner().Position().x - _target->Position().x) / _currentDistance : 1;
    _currentOffsetAngle = _desiredOffsetAngle = std::acos(engine::Clamp(share, -1.f, 1.f));
  }
  // OnFrame does nothing before this is set, so the distances, the angle and the position must be
  // ready by now.
  _intialized = true;
  Start(SecondaryCycle());
}

// OnFrame counts the time, but it is compared only after each wait, so the bot may stay up to one
// _offsetUpdateDelay longer: with 12 and 2 seconds, until about 14.
engine::Routine FollowingBot::SecondaryCycle() {
  while (_elapsedTime <= _botLifetime) {
    co_await engine::Seconds(_offsetUpdateDelay);
    GenerateOffset();
  }
  FlyAway();
  co_await engine::Seconds(_despawnDelay);
  ResetBot();
}

// A point on the circle round the target: angle 0 and distance 10 put it 10 units to the right.
// The angle is handed on to the offset, so that the wandering begins on the same side.
void FollowingBot::SetSpawnPos() {
  const Vec3 around = _target->Position();
  _spawnPosition = {around.x + _spawnDistance * std::cos(_spawnAngle),
                    around.y + _spawnDistance * std::sin(_spawnAngle), 0};
  Owner().SetPosition(_spawnPosition);
  _currentOffsetAngle = _spawnAngle;
}

// The distance is updated before the position, which builds its offset from it. A leaving bot has
// a pace of its own, so it gets away even from a standing plane, and keeps the rotation it had.
void FollowingBot::OnFrame() {
  if (!_intialized) return;
  const Ref<Vehicles::PlaneBehaviour> plane = Plane();
  _targetVelocity = _timeElapsed ? _flightAwayVelocity : (plane ? plane->Velocity() : 0);
  UpdateDistance();
  UpdatePosition();
  if (!_timeElapsed) UpdateRotation();
  _elapsedTime += engine::DeltaTime();
}

void FollowingBot::UpdateDistance() {
  // A share of the rest in each frame, so it slows as it nears: from 10 towards 4 the first step
  // gives 9.91.
  _currentDistance = engine::Lerp(_currentDistance, _desiredDistance, _distanceUpdateSpeed);
}

void FollowingBot::UpdatePosition() {
  UpdateOffset();
  // The share of the gap closed in this frame: a velocity of 30 gives 0.3. The clamp stops a fast
  // plane from making the bot overshoot its point.
  const float k = engine::Clamp01(_targetVelocity * _speedMultiplier);
  Vec3 position = Owner().Position();
  if (_target) {
    position += (_target->Position() + _currentOffset - position) * k;
  } else {
    position += _directionVector * k;  // straight on, the way the plane last went
  }
  // Lifted a little above the limit: with a minimum of 3 it is put at 3.1.
  if (position.y < _minFlyHeight) position.y = _minFlyHeight + 0.1f;
  Owner().SetPosition({position.x, position.y, 0});
}

void FollowingBot::UpdateOffset() {
  UpdateOffsetAngle();
  const float a = _currentOffsetAngle;
  // Half the height makes the path a flat ellipse: at a distance of 4 it reaches 4 to the sides
  // but only 2 up or down.
  _currentOffset = {_currentDistance * std::cos(a), 0.5f * _currentDistance * std::sin(a), 0};
}

// The angles are compared as plain numbers, without wrapping, so the way round may be the longer
// one. A new goal may come before this one is reached: at 1 a second and 2 seconds between goals
// the angle moves by about 2.
void FollowingBot::UpdateOffsetAngle() {
  const float step = engine::DeltaTime() * _offsetChangeMultiplier;
  if (_currentOffsetAngle < _desiredOffsetAngle) {
    _currentOffsetAngle += step;
  } else if (_currentOffsetAngle > _desiredOffsetAngle) {
    _currentOffsetAngle -= step;
  }
}

void FollowingBot::GenerateOffset() {
  _desiredOffsetAngle = engine::Random::Shared().Range(_minOffsetAngle, _maxOffsetAngle);
  _desiredOffset = {_currentDistance * std::cos(_desiredOffsetAngle),
                    0.5f * _currentDistance * std::sin(_desiredOffsetAngle), 0};
}

// After a landing this runs a second time at the end of SecondaryCycle, which sets the final angle
// again in case GenerateOffset has drawn another since.
void FollowingBot::FlyAway() {
  _timeElapsed = true;
  _desiredDistance = _despawnDistance;
  SetFinalOffset();
}

void FollowingBot::SetFinalOffset() {
  const Ref<Vehicles::PlaneBehaviour> plane = Plane();
  float angle = _despawnAngle;
  if (plane && plane->Owner().Position().y < _minPlaneHeight) angle += 45;
  _desiredOffsetAngle = angle;
  _desiredOffset = {_currentDistance * std::cos(angle), 0.5f * _currentDistance * std::sin(angle), 0};
}

// Overrides read _directionVector after calling this. Without a plane both it and the rotation
// stay as they were. At 60 frames a second each frame turns the bot by about a fifteenth of the
// angle left.
void FollowingBot::UpdateRotation() {
  const Ref<Vehicles::PlaneBehaviour> plane = Plane();
  if (!plane) return;
  _directionVector = plane->Direction();
  _lookAngle = engine::Degrees(std::atan2(_directionVector.y, _directionVector.x));
  _targetRotation = engine::FromAngle(_lookAngle);
  Owner().SetRotation(engine::Slerp(Owner().Rotation(), _targetRotation, engine::Clamp01(engine::DeltaTime() * 4)));
}

void FollowingBot::ResetBot() {
  // SetActive(false) below leads to OnDisable, which calls this again; the flag ends that inner
  // call.
  if (std::exchange(_resetting, true)) return;
  _cycle.Stop();
  if (botSpawnArea) {
    Owner().SetParent(botSpawnArea, engine::Keep::LocalPose);
    Owner().SetLocalPosition(_initialPosition);
  }
  // Kept before the flag is cleared: a bot that was still waiting must not lift the interruption
  // that another bot has set.
  const bool wasOut = _intialized;
  _elapsedTime = 0;
  _timeElapsed = false;
  if (wasOut) InterruptFlocks(false);
  _intialized = false;
  // Another bot may have been entered since, and its entry has to stay.
  if (const auto controller = PlaneControllerOf(Plane()); controller && controller->currentFollowingBot.Get() == this)
    controller->currentFollowingBot = nullptr;
  if (_botAnimator) _botAnimator->Rebind();
  Owner().SetLocalRotation(engine::FromAngle(0));
  Owner().SetActive(false);
  _resetting = false;
}

// ---- The area it waits in -----------------------------------------------------------------------------------------

class BotSpawnArea final : public engine::Component {
 public:
  static void Describe(engine::Type<BotSpawnArea>& type) {
    type.Field("_bot", &BotSpawnArea::_bot, engine::Required).Property("IsTriggered", &BotSpawnArea::IsTriggered);
  }

  bool IsTriggered() const { return _isTriggered; }

 private:
  // Makes the area ready for one more outing. A bot that is already out is neither taken back nor
  // switched off; a waiting one is gathered under the area.
  void OnEnable() override {
    _isTriggered = false;
    _botInstance = _bot->Get<FollowingBot>();
    if (!_botInstance) return;
    _botInstance->botSpawnArea = Owner();
    if (!_botInstance->IsInitalized()) {
      _bot->SetParent(Owner(), engine::Keep::WorldPose);
      _bot->SetActive(false);
    }
  }
  void OnStart() override { _currentPlane = PlaneControllerOf(SelectedPlane()); }

  // One bot at a time keeps the plane company.
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsPlanes::player) || !_botInstance || _botInstance->IsInitalized() || _isTriggered) return;
    // The plane may not have been there yet at OnStart, so it is looked for again.
    if (!_currentPlane) _currentPlane = PlaneControllerOf(SelectedPlane());
    if (_currentPlane && _currentPlane->currentFollowingBot) {
      // Only a FollowingBot that is already out turns this one away; one that is entered but not
      // yet placed does not.
      if (auto* current = dynamic_cast<FollowingBot*>(_currentPlane->currentFollowingBot.Get());
          current && current->IsInitalized())
        return;
    }
    // Activated before Init, so that OnEnable has run by the time the outing starts, and detached
    // so that it doesn't move along with the area.
    _bot->SetActive(true);
    _bot->SetParent(nullptr, engine::Keep::WorldPose);
    _botInstance->Init();
    _isTriggered = true;
  }

  Ref<engine::Object> _bot;
  Ref<FollowingBot> _botInstance;
  Ref<Vehicles::PlaneController> _currentPlane;
  bool _isTriggered = false;
};
ENGINE_COMPONENT(BotSpawnArea);

}  // namespace Kivo::Planes::Bots
