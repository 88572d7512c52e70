// Track pieces that act on the car through physics: rough ground, boost pads, obstacles that are knocked away, props
// that fly off, and boxes that let a stuck car through.
#include <string>

#include "cars/car/car_wheel.h"
#include "cars/car/get_on_road.h"
#include "cars/driver/hero_animation.h"
#include "cars/race/end_of_race.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "services/sound/sound.h"

namespace Roadvale {
namespace {

int CarsLayer() { return engine::LayerByName("Cars"); }

// Makes `own` pass through every collider of the car, or stop doing so.
void IgnoreCar(engine::Collider& own, const std::vector<engine::Ref<engine::Collider>>& car, bool ignore) {
  for (const auto& collider : car) {
    if (!collider) break;
    own.Ignore(*collider, ignore);
  }
}

}  // namespace

// Rough ground and mud: pulls the wheels down, and shakes the driver when the car goes over it fast. Like mud, it
// also holds the car from rising or falling fast, and soaks up the springing of the wheels in it: a car that flew
// into a wallow came down hard on its far wall, which sent it up like a ramp, and its springs, pressed flat, threw it
// about two of its heights out of the far side.
class OffRoad final : public engine::Component {
 public:
  static void Describe(engine::Type<OffRoad>& type) {
    type.Field("forceDown", &OffRoad::forceDown)
        .Field("soaking", &OffRoad::soaking)
        .Field("holding", &OffRoad::holding);
  }

 private:
  void OnTriggerStay(engine::Collider& other) override {
    if (!other.Owner().Get<GetOnRoad>()) return;  // only a car's wheel has one
    const auto body = other.AttachedBody();
    if (!body) return;
    body->AddForce({0, forceDown});
    const auto car = CarWheel::instance;
    if (car) Soak(*car, *body);
    if (car && car->rb2d) car->rb2d->AddForce({0, -holding * car->rb2d->Velocity().y});
    if (std::abs(body->Velocity().x) > kBumpySpeed && car && car->heroAnimation) car->heroAnimation->PlayBadRoad();
  }

  // Damps the wheel's slide along its suspension, between it and the car.
  void Soak(const CarWheel& car, engine::Body& wheel) const {
    if (!car.rb2d) return;
    for (const auto& joint : car.wheels) {
      if (!joint || joint->connectedBody.Id() != wheel.Id()) continue;
      const engine::Vec2 at = wheel.Position();
      const engine::Vec2 axis = engine::Direction(car.rb2d->Angle() + joint->suspension.angle);
      const float sliding = glm::dot(wheel.Velocity() - car.rb2d->VelocityAt(at), axis);
      const engine::Vec2 force = -soaking * sliding * axis;
      wheel.AddForce(force);
      car.rb2d->AddForceAt(-force, at);
      return;
    }
  }

  static constexpr float kBumpySpeed = 15;
  float forceDown = -300;  // newtons
  float soaking = 40;      // newtons for each unit a second that a wheel slides on its spring
  float holding = 60;      // newtons on the car for each unit a second that it rises or falls, for each wheel in it
};
ENGINE_COMPONENT(OffRoad);

// A boost pad: a push to the right, once a second at most.
class SpeedUps final : public engine::Component {
 public:
  static void Describe(engine::Type<SpeedUps>& type) {
    type.Field("force", &SpeedUps::force).Field("_canSpeeding", &SpeedUps::_canSpeeding, engine::ReadOnly);
  }

  void Delay() {
    CallAfter("rearm", 1, [this] { _canSpeeding = true; });
  }

 private:
  void OnCreate() override {
    _sound = Get<Kivo::Common::Sound>();
    _forceVector = {force, 0};
  }
  void OnStart() override { _carWheel = CarWheel::instance; }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().Layer() != CarsLayer() || !_canSpeeding) return;
    _canSpeeding = false;
    Delay();
    if (!_carWheel) _carWheel = CarWheel::instance;
    if (!_carWheel || !_carWheel->rb2d || _carWheel->rb2d->Velocity().x < 0) return;
    _carWheel->rb2d->AddForce(_forceVector);
    if (_sound) _sound->PlaySound();
    if (_carWheel->heroAnimation) _carWheel->heroAnimation->PlayOnSpeedUp();
  }

  float force = 30000;  // newtons, for one physics step
  bool _canSpeeding = true;
  engine::Ref<Kivo::Common::Sound> _sound;
  engine::Ref<CarWheel> _carWheel;
  engine::Vec2 _forceVector{0};
};
ENGINE_COMPONENT(SpeedUps);

// An obstacle that the car knocks out of its way, and then drives through.
class OffPhysics final : public engine::Component {
 public:
  static void Describe(engine::Type<OffPhysics>& type) {
    type.Field("_directionX", &OffPhysics::_directionX)
        .Field("_directionY", &OffPhysics::_directionY)
        .Action("TurnOFF", &OffPhysics::TurnOFF);
  }

  // From now on it lets the object that hit it through, with everything under it.
  void TurnOFF() {
    if (!_go || !_thisC2D) return;
    for (const auto& collider : _go->GetAllInChildren<engine::Collider>(engine::Search::IncludeInactive)) {
      _thisC2D->Ignore(*collider);
    }
    if (const auto nearest = _go->GetInParents<engine::Collider>()) _thisC2D->Ignore(*nearest);
  }

 private:
  void OnStart() override {
    _thisC2D = Get<engine::Collider>();
    _rigidbody2D = Get<engine::Body>();
  }
  void OnCollisionEnter(const engine::Collision& hit) override {
    engine::Object& other = hit.other.Owner();
    if (!other.HasTag("Car") && other.Name().find("Wheel") == std::string::npos) return;
    _go = other;
    const auto car = CarWheel::instance;
    const bool backwards = car && car->rb2d && car->rb2d->Velocity().x < 0;
    if (_rigidbody2D) _rigidbody2D->AddForce({backwards ? -_directionX : _directionX, _directionY});
    TurnOFF();
  }

  float _directionX = 1000, _directionY = 100;  // newtons
  engine::Ref<engine::Object> _go;
  engine::Ref<engine::Collider> _thisC2D;
  engine::Ref<engine::Body> _rigidbody2D;
};
ENGINE_COMPONENT(OffPhysics);

// A prop that answers the car's first bump: it comes loose, may sound and fly off, and is gone once it falls out of
// the world.
class CollisionObject final : public engine::Component {
 public:
  static void Describe(engine::Type<CollisionObject>& type) {
    type.Field("disableCollisionCarOnCollide", &CollisionObject::disableCollisionCarOnCollide)
        .Field("addForceOnCollide", &CollisionObject::addForceOnCollide)
        .Field("forceControl", &CollisionObject::forceControl)
        .Field("onCollision", &CollisionObject::onCollision)
        .Field("_isCollide", &CollisionObject::_isCollide, engine::ReadOnly)
        .Action("DisableCollision", &CollisionObject::DisableCollision);
  }

  void Init() {
    _objectCollider = Get<engine::Collider>();
    _objectRigidbody = Get<engine::Body>();
    _carWheel = CarWheel::instance;
    _targetLayer = CarsLayer();
    _sound = Get<engine::AudioSource>();
    _haveSound = static_cast<bool>(_sound);
  }

  void DisableCollision() {
    if (!_carWheel) _carWheel = CarWheel::instance;
    if (_objectCollider && _carWheel) IgnoreCar(*_objectCollider, _carWheel->collider2Ds, true);
  }

  bool disableCollisionCarOnCollide = false;
  bool addForceOnCollide = false;
  float forceControl = 1;
  engine::ActionEvent onCollision;

 private:
  static constexpr float kFallenOut = -50;
  static constexpr float kLookAgain = 3;  // seconds

  void OnStart() override { Init(); }
  // At the finish, the car passes through whatever is still about.
  void OnEnable() override {
    EndOfRace::disableComponents.RemoveListener(this, &CollisionObject::DisableCollision);
    EndOfRace::disableComponents.AddListener(this, &CollisionObject::DisableCollision);
  }
  void OnDisable() override { EndOfRace::disableComponents.RemoveListener(this, &CollisionObject::DisableCollision); }
  void OnCollisionEnter(const engine::Collision& hit) override {
    if (_isCollide || hit.other.Owner().Layer() != _targetLayer) return;
    _isCollide = true;
    Owner().SetParent(nullptr);
    onCollision.Dispatch();
    if (disableCollisionCarOnCollide) DisableCollision();
    if (_haveSound && !_isPlayedSound) {
      _sound->Play();
      _isPlayedSound = true;
    }
    if (addForceOnCollide && _objectRigidbody && _carWheel && _carWheel->rb2d) {
      _objectRigidbody->AddImpulse(_carWheel->rb2d->Velocity() * forceControl);
    }
    Start(DestroyOnFall());
  }

  engine::Routine DestroyOnFall() {
    while (true) {
      co_await engine::Seconds(kLookAgain);
      if (Owner().Position().y <= kFallenOut) {
        engine::Destroy(engine::Ref<engine::Entity>(&Owner()));
        co_return;
      }
    }
  }

  bool _haveSound = false;
  bool _isPlayedSound = false;
  engine::Ref<engine::Collider> _objectCollider;
  int _targetLayer = 0;
  engine::Ref<CarWheel> _carWheel;
  engine::Ref<engine::AudioSource> _sound;
  engine::Ref<engine::Body> _objectRigidbody;
  bool _isCollide = false;
};
ENGINE_COMPONENT(CollisionObject);

}  // namespace Roadvale

namespace Kivo::Cars {

// A box the car could get stuck on: after some seconds of touching the car, it lets the car through, and becomes solid
// again a while after the car has gone.
class IgnoreCollisionByTime final : public engine::Component {
 public:
  static void Describe(engine::Type<IgnoreCollisionByTime>& type) {
    type.Field("_thisCollider", &IgnoreCollisionByTime::_thisCollider)
        .Field("_maxCollisionTime", &IgnoreCollisionByTime::_maxCollisionTime)
        .Field("_carLayer", &IgnoreCollisionByTime::_carLayer)
        .Field("_thisRigidBody", &IgnoreCollisionByTime::_thisRigidBody)
        .Field("_additionalLayer", &IgnoreCollisionByTime::_additionalLayer)
        .Field("_jumpForce", &IgnoreCollisionByTime::_jumpForce)
        .Field("_currentCollisionTime", &IgnoreCollisionByTime::_currentCollisionTime, engine::ReadOnly)
        .Field("_collisionIgnored", &IgnoreCollisionByTime::_collisionIgnored, engine::ReadOnly);
  }

  static bool CompareLayersValue(int layer, engine::LayerMask mask) { return mask.Contains(layer); }

  void JumpOut() {
    if (_collisionIgnored) return;
    _currentCollisionTime = _maxCollisionTime;
    if (!_thisRigidBody) return;
    const engine::Vec2 velocity = _thisRigidBody->Velocity();
    const float speed = glm::length(velocity);
    if (speed > 0) _thisRigidBody->AddForce(velocity / speed * _jumpForce);
  }

  void IgnoreCollision(bool ignore) {
    _currentCollisionTime = 0;
    if (_thisCollider) Roadvale::IgnoreCar(*_thisCollider, _carCollider, ignore);
    _collisionIgnored = ignore;
  }

  void EnableCollision() {
    if (!_objectDetected && _collisionIgnored) IgnoreCollision(false);
  }
  void ResetTimer() { _currentCollisionTime = 0; }

 private:
  static constexpr float kEntryTime = 0.2f;  // seconds that each new touch counts for

  void OnStart() override {
    const auto car = Roadvale::CarWheel::instance;
    if (!car) {
      engine::LogWarning("CarWheel not found, script disabled{}", Owner().Name());
      return SetEnabled(false);
    }
    _carCollider = car->collider2Ds;
    if (!_thisCollider) _thisCollider = Get<engine::Collider>();
    if (!_thisRigidBody) _thisRigidBody = engine::NearestBody(Owner());
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!IsEnabled()) return;
    const int layer = other.Owner().Layer();
    if (CompareLayersValue(layer, _additionalLayer)) JumpOut();
    if (!CompareLayersValue(layer, _carLayer)) return;
    _objectDetected = true;
    _currentCollisionTime += kEntryTime;
    if (_currentCollisionTime >= _maxCollisionTime) IgnoreCollision(true);
  }

  void OnTriggerStay(engine::Collider& other) override {
    if (!IsEnabled() || !CompareLayersValue(other.Owner().Layer(), _carLayer)) return;
    _objectDetected = true;
    if (_collisionIgnored) return;
    _currentCollisionTime += engine::kPhysicsStepSeconds;
    if (_currentCollisionTime >= _maxCollisionTime) IgnoreCollision(true);
  }

  void OnTriggerExit(engine::Collider& other) override {
    if (!IsEnabled() || !CompareLayersValue(other.Owner().Layer(), _carLayer)) return;
    _objectDetected = false;
    ReInvoke("ResetTimer", 1, &IgnoreCollisionByTime::ResetTimer);
    ReInvoke("EnableCollision", 3, &IgnoreCollisionByTime::EnableCollision);
  }

  void ReInvoke(std::string_view name, float delay, void (IgnoreCollisionByTime::*method)()) {
    CancelCall(name);
    CallAfter(name, delay, [this, method] { (this->*method)(); });
  }

  engine::Ref<engine::Collider> _thisCollider;  // the solid one, which the car stops against
  float _maxCollisionTime = 6;                  // seconds
  engine::LayerMask _carLayer;
  engine::Ref<engine::Body> _thisRigidBody;
  engine::LayerMask _additionalLayer;
  float _jumpForce = 100;
  std::vector<engine::Ref<engine::Collider>> _carCollider;
  float _currentCollisionTime = 0;
  bool _objectDetected = false;
  bool _collisionIgnored = false;
};
ENGINE_COMPONENT(IgnoreCollisionByTime);

}  // namespace Kivo::Cars
