/*
 * Each physics step turns the one driving finger into a motor command for the wheel joints, a
 * spring that carries the car, or a coast when the finger lifts. SetUp has to run first, because
 * it fills the lists of colliders, road sensors and smoke that the step reads. The step first
 * restores collisions and limits the lean, then picks one path: carrying ends the step early,
 * while driving goes through Touch to Accelerate or Brake. The flags `accelerate` and `breaks` and
 * the throttle carry the outcome over to the smoke, which is drawn at the start of the next step.
 */
#include "cars/car/car_wheel.h"

#include <cmath>
#include <optional>

#include "cars/car/car_sounds.h"
#include "cars/car/dragable_objects.h"
#include "cars/car/get_on_road.h"
#include "cars/driver/hero_animation.h"
#include "cars/water/car_wheel_sleigh_activator.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {
namespace {

constexpr float kTurnaroundSpeed = 4;  // units a second: slower than this, the finger chooses the way
constexpr float kIdleSeconds = 15;
constexpr float kCoastDrag = 0.5f;
constexpr float kDragReach = 10;  // units around the car that the drag point may go
constexpr float kDragSpeedX = 35, kDragSpeedY = 20;
constexpr float kCarriedSuspension = 25;  // Hz: stiff, so the wheels do not dangle while it is carried
constexpr float kHardLanding = -25;       // units a second, downward
constexpr float kHeldSpeed = 1;           // units a second: slower than this, a driven car is held
constexpr float kHeldSeconds = 0.6f;      // before it lets go of what holds it
constexpr float kNear = 0.3f;             // units around the car's box that it looks for what holds it
constexpr float kApart = 1;               // units between the car's box and a thing's before it meets it again

// The z of the rotation quaternion of a turn about z: 0.2 is about 23 degrees, 0.4 about 47 and 0.5 is 60.
float QuaternionZ(float degrees) { return std::sin(engine::Radians(degrees) / 2); }

}  // namespace

void CarWheel::Describe(engine::Type<CarWheel>& type) {
  type.Field("driveUnit", &CarWheel::driveUnit)
      .Field("wheels", &CarWheel::wheels)
      .Field("car", &CarWheel::car)
      .Field("maxSpeed", &CarWheel::maxSpeed)
      .Field("motorTorque", &CarWheel::motorTorque)
      .Field("breakTorque", &CarWheel::breakTorque)
      .Field("speedUp", &CarWheel::speedUp)
      .Field("curSpeed", &CarWheel::curSpeed, engine::ReadOnly)
      .Field("tmpMaxSpeed", &CarWheel::tmpMaxSpeed, engine::ReadOnly)
      .Field("centerOfMass", &CarWheel::centerOfMass)
      .Field("rb2d", &CarWheel::rb2d)
      .Field("smokeParticles", &CarWheel::smokeParticles)
      .Field("currentTouchPosition", &CarWheel::currentTouchPosition, engine::ReadOnly)
      .Field("heroAnimation", &CarWheel::heroAnimation)
      .Field("accelerate", &CarWheel::accelerate, engine::ReadOnly)
      .Field("breaks", &CarWheel::breaks, engine::ReadOnly)
      .Field("isSkiing", &CarWheel::isSkiing, engine::ReadOnly)
      .Field("isPressedInCamera", &CarWheel::isPressedInCamera, engine::ReadOnly)
      .Field("canDragCar", &CarWheel::canDragCar, engine::ReadOnly)
      .Field("onCarInLoop", &CarWheel::onCarInLoop)
      .Property("isDragging", [](const CarWheel& wheel) { return wheel.isDragging(); })
      .Property("onRoad", [](const CarWheel& wheel) { return wheel.CheckWheelOnRoad(); })
      .Property("direction", [](const CarWheel& wheel) { return wheel._direction; })
      .Action("SetUpForTrack", &CarWheel::SetUpForTrack)
      .Action("StopDragCar", &CarWheel::StopDragCar);
}
ENGINE_COMPONENT(CarWheel);

void CarWheel::OnCreate() {
  instance = this;
  car = Owner();
  if (!rb2d) rb2d = Get<engine::Body>();
  _carSound = Get<CarSounds>();
  currentMaxSpeed = maxSpeed;
  _bodies = Owner().GetAllInChildren<engine::Body>(engine::Search::IncludeInactive);
  for (const auto& body : _bodies) body->interpolation = engine::Interpolation::Interpolate;
  if (!heroAnimation) heroAnimation = Owner().GetInChildren<HeroAnimation>(engine::Search::IncludeInactive);
}

// A newer car may already have taken over `instance`, so it is cleared only while it still refers
// to this one. The drag point is an object that TryStartDrag made, so it is destroyed here by
// hand.
void CarWheel::OnDestroy() {
  if (instance.Id() == Id()) instance = nullptr;
  if (_dragPoint) engine::Destroy(_dragPoint);
}

void CarWheel::OnEnable() {
  SceneTransition::onCarsTrackLoaded.AddListener(this, &CarWheel::SetUpForTrack);
  auto& grooves = Owner().GetOrAdd<Cars::CarWheelSleighActivator>();
  if (OnSnow()) grooves.AddSleighTracks();
}

void CarWheel::OnDisable() {
  SceneTransition::onCarsTrackLoaded.RemoveListener(this, &CarWheel::SetUpForTrack);
  StopDragCar();
  auto& grooves = Owner().GetOrAdd<Cars::CarWheelSleighActivator>();
  // Disabling the car on snow leaves the grooves in place; they go when the current scene is not a
  // snowy one.
  if (!OnSnow()) grooves.RemoveSleighTracks();
}

bool CarWheel::OnSnow() { return Cars::CarWheelSleighActivator::IsSnowScene(SceneTransition::CurrentSceneName()); }

// On snow the wheels plough grooves and throw up no smoke.
void CarWheel::SetUpForTrack() {
  // Until this is set, a finger neither drives the car nor picks it up, and lifting it does not
  // call Release.
  canDragCar = true;
  _showSmoke = !OnSnow();
  if (OnSnow()) Owner().GetOrAdd<Cars::CarWheelSleighActivator>().AddSleighTracks();
}

void CarWheel::SetUp() {
  _mainCamera = engine::Camera::Main();
  _timeWaiting = engine::Time();
  collider2Ds = Owner().GetAllInChildren<engine::Collider>(engine::Search::IncludeInactive);
  // Kept in step with `wheels`, with null where a wheel has no sensor, because
  // WheelParticleControl pairs sensors and emitters by index.
  _wheelsOnRoad.assign(wheels.size(), nullptr);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    if (wheels[i] && wheels[i]->connectedBody) _wheelsOnRoad[i] = wheels[i]->connectedBody->Get<GetOnRoad>();
  }
  // The drive wheel and its emitter are found by a word in their objects' names, so renaming those
  // objects breaks the link. The search does not stop at a match: with two names that contain the
  // word, the later one is kept. AllWheelDrive needs neither reference.
  if (driveUnit != DriveUnit::AllWheelDrive) {
    const std::string_view word = driveUnit == DriveUnit::RearWheeDrive ? "Rear" : "Front";
    for (std::size_t i = 0; i < wheels.size(); ++i) {
      if (i < smokeParticles.size() && smokeParticles[i] &&
          smokeParticles[i]->Owner().Name().find(word) != std::string::npos) {
        _targetSmokeEmission = smokeParticles[i];
      }
      if (wheels[i] && wheels[i]->connectedBody &&
          wheels[i]->connectedBody->Owner().Name().find(word) != std::string::npos) {
        _headWheel = wheels[i];
      }
    }
  }
  if (centerOfMass && rb2d) rb2d->centerOfMass = engine::Vec2(centerOfMass->LocalPosition());
  // The first wheel's frequency stands for all of them; StopDragCar gives it back to every wheel
  // after the stiff suspension used while carried.
  if (!wheels.empty() && wheels[0]) _wheelJointFrequency = wheels[0]->suspension.frequency;
}

// True when at least one wheel touches the road. Before SetUp the list is empty and the answer is
// false.
bool CarWheel::CheckWheelOnRoad() const {
  return std::ranges::any_of(_wheelsOnRoad, [](const auto& wheel) { return wheel && wheel->onRoad; });
}

void CarWheel::OnPhysicsStep() {
  if (!rb2d) return;
  TakeBackWhatHasGone();
  LimitTilt();
  if (wheels.size() < 2 || !wheels[0] || !wheels[1]) return;
  // Must come before the throttle is cleared on the next line: ShowSmoke reads the value that
  // Touch left in the previous step, and with zero the speeding-up smoke would not show.
  if (!_dragging && _showSmoke) ShowSmoke();
  currentTouchPosition = 0;

  // The hand that drives keeps driving while the other one taps what passes by or carries a loose thing about.
  const auto carrying = _DragableObjects::DragableObjects::instance;
  const engine::Touch* finger = _drivingFinger.Find(carrying ? carrying->CarryingFingers() : std::span<const int>{});
  // Once the car brakes on the road, `breaks` shuts this block, so the motors stay at a standstill
  // command until the finger lifts and Release clears the flag. The next press can then choose a
  // new way.
  if (finger && !breaks) {
    isPressedInCamera = true;
    TryStartDrag(finger->position);
    // While carried, the step ends here, so neither the throttle nor the riding reactions and the
    // idle timer below run.
    if (_dragging && _dragSpringJoint) return DragStep(*finger);
    if (canDragCar) Touch(finger->position);
  }
  if (!finger && isPressedInCamera && canDragCar) Release();
  ReactToRide();
  if (engine::Time() - _timeWaiting > kIdleSeconds) {
    if (heroAnimation) heroAnimation->PlayWait();
    _timeWaiting = engine::Time();
  }
}

// Leans are kept within about 47 degrees, or 60 nose down on the road, and nudged back beyond 23.
void CarWheel::LimitTilt() {
  const float angle = rb2d->Angle();
  const float z = QuaternionZ(angle), w = std::cos(engine::Radians(angle) / 2);
  // A positive lean is nudged back on the road or off it, a negative one only in the air. On the
  // road a negative lean is left alone up to the wider limit of 0.5.
  const bool nudge = z > 0.2f || (z < -0.2f && !CheckWheelOnRoad());
  const float limit = nudge ? 0.4f : 0.5f;
  if (nudge) rb2d->AddAngularImpulse(-10 * z);
  const float clamped = std::clamp(z, -limit, limit);
  if (clamped != z) {
    // Since `w` stays that of the unclamped angle, the limit is approached over a few steps. At 60
    // degrees z is 0.5 and w 0.866, so clamping z to 0.4 gives about 49.6 degrees; the next step
    // gives about 47.6.
    rb2d->SetAngle(engine::Degrees(2 * std::atan2(clamped, w)));
    // Only a turn further out stops at the limit: the nudge back, just given, stays.
    if (rb2d->AngularVelocity() * z > 0) rb2d->SetAngularVelocity(0);
  }
}

// Speeding up smokes at the drive wheels below 15 units a second and above half throttle; braking
// smokes at every wheel above 15. Otherwise the rates are set to zero, since an emitter keeps the
// last rates it was given.
void CarWheel::ShowSmoke() {
  const float vx = std::abs(rb2d->Velocity().x);
  if (accelerate && vx < 15 && std::abs(currentTouchPosition) > 0.5f) {
    WheelParticleControl(5, 10, driveUnit);
  } else if (breaks && vx > 15) {
    WheelParticleControl(2, 10, DriveUnit::AllWheelDrive);
  } else {
    WheelParticleControl(0, 0, DriveUnit::AllWheelDrive);
  }
}

void CarWheel::SetEmission(engine::ParticleSystem* smoke, float rateOverTime, float rateOverDistance) {
  if (!smoke) return;
  smoke->rateOverTime = rateOverTime;
  smoke->rateOverDistance = rateOverDistance;
}

void CarWheel::WheelParticleControl(float rateOverTime, float rateOverDistance, DriveUnit unit) {
  if (unit != DriveUnit::AllWheelDrive) {
    const bool onRoad = CheckWheelOnRoad();
    // The single drive emitter smokes if any wheel is on the road, whereas in the loop below each
    // emitter follows its own wheel.
    SetEmission(_targetSmokeEmission.Get(), onRoad ? rateOverTime : 0, onRoad ? rateOverDistance : 0);
    return;
  }
  for (std::size_t i = 0; i < smokeParticles.size(); ++i) {
    const bool onRoad = i < _wheelsOnRoad.size() && _wheelsOnRoad[i] && _wheelsOnRoad[i]->onRoad;
    SetEmission(smokeParticles[i].Get(), onRoad ? rateOverTime : 0, onRoad ? rateOverDistance : 0);
  }
}

void CarWheel::Touch(engine::Vec2 finger) {
  // Taken afresh each time, so that the middle moves with the window.
  const float half = std::nearbyint(static_cast<float>(engine::ScreenWidth()) / 2);
  const float vx = rb2d->Velocity().x;
  // Above this speed the heading is kept, so a finger on the other side means braking, not
  // reversing.
  if (std::abs(vx) <= kTurnaroundSpeed) {
    _direction = finger.x > half ? -1 : 1;
    // A motor speed left over from the other way is dropped, so that a turnaround builds up from
    // zero.
    if (curSpeed * static_cast<float>(_direction) <= 0) curSpeed = 0;
  }
  // On a screen 1000 wide, a finger at 750 gives (750 - 500) / 500 = 0.5, and one at 100 gives 1 -
  // 100 / 500 = 0.8. With a `maxSpeed` of 2000 those allow 1000 and 1600. A finger exactly in the
  // middle gives 0 and neither speeds up nor brakes.
  const float throttle = finger.x > half ? (finger.x - half) / half : 1 - finger.x / half;
  currentTouchPosition = engine::Clamp01(throttle);
  tmpMaxSpeed = breaks ? 0 : currentTouchPosition * maxSpeed;
  const bool right = finger.x > half, left = finger.x < half;
  if ((right && _direction == -1) || (left && _direction == 1)) {
    Accelerate();
  } else if ((left && _direction == -1) || (right && _direction == 1)) {
    Brake();
  }
  _timeWaiting = engine::Time();
}

void CarWheel::Accelerate() {
  // The motor turns in the air as well, but the flag needs a wheel on the road to be set. It is
  // not cleared on leaving the ground.
  if (CheckWheelOnRoad()) accelerate = true;
  breaks = false;
  const float way = static_cast<float>(_direction);
  float speed = curSpeed + speedUp * way;
  // Going toward +x, a speed of -1000 with a top of 1000 becomes -1010 and is cut back to -1000.
  // Easing the finger toward the middle lowers the top, and the motor speed drops to it at once.
  if (std::abs(speed) > tmpMaxSpeed) speed = tmpMaxSpeed * way;
  _motor = {speed, motorTorque};
  ApplyMotor(driveUnit);
  curSpeed = speed;
  WatchForBeingHeld();
}

// Knocked props and loose balls roll down into the hollows, where a stopping car comes down on one with its belly and
// stands on it, its wheels light and spinning, or one lies between its wheels taller than they can climb. Whichever
// way the finger drives, nothing would get it off. So a car that is driven and does not move for a moment passes
// through the loose things it touches, and meets them again once they are apart.
void CarWheel::WatchForBeingHeld() {
  // Only an unbroken spell counts: one driven step at `kHeldSpeed` or faster starts it again from
  // zero, as do Brake and Release.
  _heldFor = std::abs(rb2d->Velocity().x) < kHeldSpeed ? _heldFor + engine::kPhysicsStepSeconds : 0;
  if (_heldFor < kHeldSeconds) return;
  _heldFor = 0;
  LetThroughWhatHoldsIt();
}

// The box around the car's solid colliders that are switched on, since `collider2Ds` also holds
// triggers and inactive ones. With none left, it is an empty box at the body's position.
engine::Rect CarWheel::Bounds() const {
  std::optional<engine::Rect> bounds;
  for (const auto& collider : collider2Ds) {
    if (!collider || collider->IsTrigger() || !collider->IsEnabled() || !collider->Owner().IsActive()) continue;
    const engine::Rect each = collider->WorldBounds();
    bounds = bounds ? bounds->Including(each) : each;
  }
  return bounds.value_or(engine::Rect::Around(rb2d->Position(), engine::Vec2(0)));
}

void CarWheel::LetThroughWhatHoldsIt() {
  const engine::Rect near = Bounds();
  // The margin is added on both sides, so a box 4 wide is searched as 4.6.
  for (const auto& thing : engine::CollidersInBox(near.Center(), near.Size() + 2 * kNear)) {
    if (!thing || thing->IsTrigger() || thing->Owner().IsWithin(Owner()) || thing->Owner().HasTag("Road")) continue;
    const auto body = thing->AttachedBody();
    // Static and kinematic things keep blocking the car, and a thing already let through is not
    // listed twice.
    if (!body || body->kind != engine::BodyKind::Dynamic || std::ranges::find(_letThrough, thing) != _letThrough.end())
      continue;
    for (const auto& own : collider2Ds) {
      if (own && !own->IsTrigger()) own->Ignore(*thing);
    }
    _letThrough.push_back(thing);
  }
}

void CarWheel::TakeBackWhatHasGone() {
  if (_letThrough.empty()) return;
  const engine::Rect near = Bounds();
  // `kApart` is larger than `kNear`, so a thing has to be well clear of the search box before it
  // turns solid again. That keeps it from switching back and forth, or from becoming solid while
  // inside the car.
  const engine::Rect reach{near.min - kApart, near.max + kApart};
  std::erase_if(_letThrough, [&](const engine::Ref<engine::Collider>& thing) {
    if (!thing) return true;
    if (reach.Overlaps(thing->WorldBounds())) return false;
    for (const auto& own : collider2Ds) {
      if (own) own->Ignore(*thing, false);
    }
    return true;
  });
}

// Stops all the wheels, driven or not, with a motor speed of zero. In the air `breaks` stays
// unset, so the finger is read again on the next step.
void CarWheel::Brake() {
  _heldFor = 0;
  const bool onRoad = CheckWheelOnRoad();
  if (onRoad) breaks = true;
  accelerate = false;
  _motor = {0, breakTorque};
  ApplyMotor(DriveUnit::AllWheelDrive);
  curSpeed = 0;
  if (!heroAnimation) return;
  if (!onRoad) return heroAnimation->SetStopExitAnim(true);
  heroAnimation->SetSpeedUp(false);
  const float vx = rb2d->Velocity().x;
  if (vx < 2) heroAnimation->SetStopExitAnim(true);
  if (vx > 20) {
    heroAnimation->SetStopExitAnim(false);
    heroAnimation->PlayStopEnter();
  }
}

void CarWheel::ApplyMotor(DriveUnit unit) {
  // Takes away the coasting drag that Release put on.
  rb2d->linearDrag = 0;
  for (const auto& joint : wheels) {
    if (!joint) continue;
    const bool driven = unit == DriveUnit::AllWheelDrive || joint.Id() == _headWheel.Id();
    // An undriven wheel has its motor switched off, so that it rolls freely instead of holding to
    // its last command.
    joint->useMotor = driven;
    if (driven) joint->motor = _motor;
  }
}

// Lets the car roll on with its motors off and a light drag. `curSpeed` is kept, so a new press
// the same way goes on from that motor speed.
void CarWheel::Release() {
  isPressedInCamera = false;
  _heldFor = 0;
  StopDragCar();
  for (const auto& joint : wheels) {
    if (joint) joint->useMotor = false;
  }
  rb2d->linearDrag = kCoastDrag;
  accelerate = breaks = false;
  _timeWaiting = engine::Time();
}

void CarWheel::ReactToRide() {
  if (!heroAnimation) return;
  const engine::Vec2 velocity = rb2d->Velocity();
  heroAnimation->SetSpeedUp(velocity.x >= 25);
  heroAnimation->SetLookBack(velocity.x <= -5);
  heroAnimation->PlayHighSpeed(velocity.x >= 42);
  heroAnimation->SetStopExitAnim(true);
  if (velocity.y < kHardLanding && CheckWheelOnRoad()) {
    heroAnimation->PlayStun();
    if (_carSound) _carSound->PlayFall();
  }
}

// Tried on every step with a finger down and `breaks` unset, so a finger that slides onto the car
// while driving picks it up too. Sliding off does not drop it: `_dragging` lasts until
// StopDragCar.
bool CarWheel::TryStartDrag(engine::Vec2 finger) {
  if (!canDragCar || !_mainCamera) return false;
  const engine::Ray sight = _mainCamera->ScreenRay(finger);
  const engine::Vec2 point(sight.AtDepth(0));
  const auto hits = engine::CollidersOnSightLine(sight);
  const bool onCar = std::ranges::any_of(hits, [&](const engine::Ref<engine::Collider>& hit) {
    return hit && hit->HasTag("Car") && hit->Owner().IsWithin(*car);
  });
  if (!onCar) return false;

  if (!_dragSpringJoint) {
    engine::Object& holder = engine::CreateObject("DragPoint");
    holder.SetPosition(engine::Vec3(point, 0));
    _dragPointOffset = rb2d->Position() - point;
    // Kinematic, so the spring pulls the car toward the point and not the point toward the car.
    // The joint starts disabled because its body and anchor are set further down.
    holder.Add<engine::Body>().kind = engine::BodyKind::Kinematic;
    _dragSpringJoint = holder.Add<engine::SpringJoint>([](engine::SpringJoint& spring) { spring.SetEnabled(false); });
    _dragPoint = holder;
  }
  _dragSpringJoint->distance = 1;
  _dragSpringJoint->frequency = 1;
  _dragSpringJoint->autoDistance = false;
  _dragSpringJoint->connectedBody = rb2d;
  _dragSpringJoint->connectedAnchor = _dragPointOffset;
  _dragSpringJoint->SetEnabled(true);

  SetSuspension(kCarriedSuspension);
  rb2d->SetVelocity(engine::Vec2(0));
  for (const auto& joint : wheels) {
    if (!joint) continue;
    if (const auto holder = engine::NearestBody(joint->Owner())) holder->SetVelocity(engine::Vec2(0));
  }
  // Taken at pick-up only; afterwards DragStep keeps it, and overwriting it here would hide the
  // movement that tells the heading.
  if (!_dragging) _dragLastPos = rb2d->Position().x;
  _dragging = true;
  return true;
}

void CarWheel::DragStep(const engine::Touch& finger) {
  accelerate = breaks = false;
  for (const auto& wheel : _wheelsOnRoad) {
    if (wheel) wheel->Lift();
  }
  WheelParticleControl(0, 0, DriveUnit::AllWheelDrive);
  if (heroAnimation) {
    heroAnimation->SetStopExitAnim(true);
    heroAnimation->SetSpeedUp(false);
    heroAnimation->SetLookBack(false);
  }

  rb2d->SetAngularVelocity(0);
  // Eases the car level by a share of what is left: with a step of 0.02 seconds, 30 degrees aims
  // at 27.
  rb2d->TurnTo(engine::Lerp(rb2d->Angle(), 0.f, engine::DeltaTime() * 5));

  const engine::Vec2 carPosition = rb2d->Position();
  engine::Vec2 target = carPosition;
  target = engine::Vec2(engine::ScreenToWorld(finger.position));
  // Keeps the spring from being stretched without bound: with the car at x = 5, a finger at x = 40
  // puts the point at 15.
  target = glm::clamp(target, carPosition - kDragReach, carPosition + kDragReach);
  _dragPoint->Get<engine::Body>()->SetPosition(target);
  _dragSpringJoint->connectedAnchor = (carPosition - target) - _dragPointOffset;

  engine::Vec2 velocity = rb2d->Velocity();
  velocity.x = std::clamp(velocity.x, -kDragSpeedX, kDragSpeedX);
  velocity.y = std::clamp(velocity.y, -kDragSpeedY, kDragSpeedY);
  rb2d->SetVelocity(velocity);

  // The heading follows the way the car is carried, so that a car let go at speed takes the
  // finger's side correctly. No sideways movement leaves it as it was.
  if (carPosition.x < _dragLastPos && _direction == -1) {
    _direction = 1;
  } else if (carPosition.x > _dragLastPos && _direction == 1) {
    _direction = -1;
  }
  _dragLastPos = carPosition.x;

  // These thresholds must stay below `kDragSpeedY`, because the velocity has just been clamped to
  // it.
  if (heroAnimation && velocity.y > 15) heroAnimation->PlayScary(0);
  if (heroAnimation && velocity.y < -15) heroAnimation->PlayScary(1);
}

// Does nothing unless the car is being carried, so pausing, disabling and releasing can all call
// it. The drag point and its joint are kept for the next pick-up.
void CarWheel::StopDragCar() {
  if (!_dragging) return;
  if (rb2d) rb2d->kind = engine::BodyKind::Dynamic;
  _dragging = false;
  if (_dragSpringJoint) {
    _dragSpringJoint->SetEnabled(false);
    _dragSpringJoint->connectedBody = nullptr;
  }
  SetSuspension(_wheelJointFrequency);
}

void CarWheel::SetSuspension(float frequency) {
  if (wheels.empty() || !wheels[0]) return;
  // The first wheel's whole suspension is copied to the others, not just the frequency, so any
  // differences between wheels are lost after the first carry.
  engine::WheelJoint::Suspension suspension = wheels[0]->suspension;
  suspension.frequency = frequency;
  for (const auto& joint : wheels) {
    if (joint) joint->suspension = suspension;
  }
}

}  // namespace Roadvale
