// Trampolines and jelly that throw the car up, and the platform that notices a fast car leaving it.
#include "cars/car/car_wheel.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/layers.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"

namespace Roadvale {

namespace {
// The car's body is the collider's, or an ancestor's.
engine::Ref<engine::Body> CarBody() {
  const auto car = CarWheel::instance;
  return car ? car->rb2d : engine::Ref<engine::Body>{};
}

// Thrown up, the car goes on its way: one that came on slowly, or stopped on it, at least at a walk, so that it comes
// down beside the set piece. Thrown straight up, it came down onto it again, and hopped there for as long as it was
// armed.
void ThrowUp(engine::Body& body, const CarWheel& car) {
  constexpr float kOnItsWay = 5;  // units a second
  const float vx = body.Velocity().x;
  const float way = car.Direction() == -1 ? 1.f : -1.f;
  body.SetVelocity({std::abs(vx) >= kOnItsWay ? vx : kOnItsWay * way, 0});
}
}  // namespace

// Fires once per arming, when the car is over its middle; its animation ends by calling SwitchOnCollider.
class Trampline final : public engine::Component {
 public:
  static void Describe(engine::Type<Trampline>& type) {
    type.Field("force", &Trampline::force)
        .Field("isRebindAnimation", &Trampline::isRebindAnimation)
        .Field("parametr", &Trampline::parametr)
        .Field("shouldDisableCarDrag", &Trampline::shouldDisableCarDrag)
        .Action("ResetParametr", &Trampline::ResetParametr)
        .Action("SwitchOnCollider", &Trampline::SwitchOnCollider);
  }

  void ResetParametr() {
    if (_animator && !parametr.empty()) _animator->SetBool(parametr, false);
  }
  void SwitchOnCollider() {
    _canForce = true;
    if (_boxCollider2D) _boxCollider2D->SetEnabled(true);
  }
  bool Armed() const { return _canForce; }

 private:
  static constexpr float kMiddle = 0.5f;  // units either side of the middle that still throw

  void OnCreate() override {
    _animator = Get<engine::Animator>();
    _boxCollider2D = Get<engine::Collider>();
    _sound = Get<Kivo::Common::Sound>();
    _carsLayer = engine::LayerByName("Cars");
  }

  void OnTriggerStay(engine::Collider& other) override {
    if (!_canForce || other.Owner().Layer() != _carsLayer || !_boxCollider2D) return;
    if (std::abs(other.WorldBounds().Center().x - _boxCollider2D->WorldBounds().Center().x) >= kMiddle) return;
    auto body = CarBody();
    auto car = CarWheel::instance;
    if (!body || !car) return;

    if (shouldDisableCarDrag) {
      car->StopDragCar();
      car->canDragCar = false;
      _delay.Kill();
      _delay = engine::tween::After(car, 0.5f, [car] {
                 if (car) car->canDragCar = true;
               }).IgnoreTimeScale();
    }
    ThrowUp(*body, *car);
    body->AddForce({0, force});
    if (isRebindAnimation && _animator) _animator->Rebind();

    _canForce = false;
    _boxCollider2D->SetEnabled(false);
    if (_sound) _sound->PlaySound();
    if (_animator && !parametr.empty()) _animator->SetBool(parametr, true);
  }

  float force = 20000;  // newtons, for one step
  bool isRebindAnimation = true;
  std::string parametr;
  bool shouldDisableCarDrag = false;
  bool _canForce = true;
  int _carsLayer = 0;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Collider> _boxCollider2D;
  engine::Ref<Kivo::Common::Sound> _sound;
  engine::Tween _delay;
};
ENGINE_COMPONENT(Trampline);

// A wobbly block that bounces the car up as it drives on; its animation switches the collider back on.
class Jelly final : public engine::Component {
 public:
  static void Describe(engine::Type<Jelly>& type) {
    type.Field("force", &Jelly::force)
        .Field("isRebindAnimation", &Jelly::isRebindAnimation)
        .Field("parametr", &Jelly::parametr)
        .Action("ResetParametr", &Jelly::ResetParametr)
        .Action("SwitchOnCollider", &Jelly::SwitchOnCollider);
  }

  void ResetParametr() {
    if (_animator && !parametr.empty()) _animator->SetBool(parametr, false);
  }
  void SwitchOnCollider() {
    if (!_boxCollider2D) _boxCollider2D = Get<engine::Collider>();
    if (_boxCollider2D) _boxCollider2D->SetEnabled(true);
  }

 private:
  void OnCreate() override {
    _animator = Get<engine::Animator>();
    _boxCollider2D = Get<engine::Collider>();
    _carsLayer = engine::LayerByName("Cars");
  }

  void OnTriggerEnter(engine::Collider& other) override {
    const auto car = CarWheel::instance;
    if (!car || (car->isDragging() && car->isPressedInCamera)) return;
    if (!other.Owner().HasTag("Car") && other.Owner().Layer() != _carsLayer) return;
    auto body = CarBody();
    if (!body) return;
    ThrowUp(*body, *car);
    body->AddImpulse({0, force});
    if (isRebindAnimation && _animator) _animator->Rebind();
    if (_boxCollider2D) _boxCollider2D->SetEnabled(false);
    if (auto sound = Get<Kivo::Common::Sound>()) sound->PlaySound();
    if (_animator && !parametr.empty()) _animator->SetBool(parametr, true);
  }

  float force = 20000;  // newton seconds
  bool isRebindAnimation = true;
  std::string parametr;
  int _carsLayer = 0;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Collider> _boxCollider2D;
};
ENGINE_COMPONENT(Jelly);

// Counts a jump when the trailing wheel leaves it fast, at most once in `delay` seconds.
class JumpingPlatform final : public engine::Component {
 public:
  static void Describe(engine::Type<JumpingPlatform>& type) {
    type.Field("delay", &JumpingPlatform::delay).Field("timePlayed", &JumpingPlatform::timePlayed);
  }

 private:
  static constexpr float kFast = 20;  // units a second

  void OnCollisionExit(const engine::Collision& collision) override {
    const engine::Object& wheel = collision.other.Owner();
    const std::string& name = wheel.Name();
    if (name.find("Wheel") == std::string::npos) return;
    if (engine::Time() - timePlayed < delay) return;
    const auto body = collision.other.AttachedBody();
    const auto car = CarWheel::instance;
    if (!body || (car && car->isDragging())) return;
    const float speed = body->Velocity().x;
    if (std::abs(speed) < kFast) return;
    const bool trailing =
        (speed > 0 && name.find("Rear") != std::string::npos) || (speed < 0 && name.find("Front") != std::string::npos);
    if (trailing) timePlayed = engine::Time();
  }

  float delay = 2;  // seconds
  float timePlayed = 0;
};
ENGINE_COMPONENT(JumpingPlatform);

}  // namespace Roadvale
