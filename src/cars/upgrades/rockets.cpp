#include "cars/car/car_wheel.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale::_Upgrades {

// Rocket flames that grow with the car's speed, and may swing round while it goes backwards.
class Rockets final : public engine::Component {
 public:
  static void Describe(engine::Type<Rockets>& type) {
    type.Field("maxSpeed", &Rockets::maxSpeed)
        .Field("animatorStateName", &Rockets::animatorStateName)
        .Field("shouldRotateOnMove", &Rockets::shouldRotateOnMove)
        .Field("power", &Rockets::power, engine::ReadOnly)
        .Field("_canSpread", &Rockets::_canSpread, engine::ReadOnly);
  }

  void Init() {
    _carWheel = CarWheel::instance;
    _rigidBody2D = _carWheel ? _carWheel->rb2d : nullptr;
    _animator = Get<engine::Animator>();
    // A car that is not built for rocket speeds shows full flames at a speed it reaches.
    if (_carWheel && _carWheel->maxSpeed < 800) maxSpeed = kUsualTopSpeed;
  }

  void RotateAnimationOnMove() {
    const float wanted = power < -0.1f ? _rotateAngle : 0;
    Owner().SetLocalEuler({0, 0, engine::LerpAngle(Owner().LocalAngle(), wanted, kTurnShare)});
  }

  float power = 0;  // -1 to 1: the car's speed to the right, as a share of maxSpeed
  float maxSpeed = 30;
  std::string animatorStateName = "Value";  // the float parameter that sets the flames' size
  bool shouldRotateOnMove = false;

 private:
  void OnStart() override {
    Init();
    SceneTransition::onPaintingSceneLoaded.AddListener(this, &Rockets::SetSpreadDisable);
    SceneTransition::onCarsTrackLoaded.AddListener(this, &Rockets::SetSpreadEnable);
  }

  void OnDestroy() override {
    SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
    SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this);
  }

  void SetSpreadEnable() { _canSpread = true; }
  void SetSpreadDisable() {
    Init();
    _canSpread = false;
  }

  void OnPhysicsStep() override {
    if (!_canSpread || !_rigidBody2D) return;
    power = std::clamp(_rigidBody2D->Velocity().x / maxSpeed, -1.f, 1.f);
    if (_animator) _animator->SetFloat(animatorStateName, std::abs(power));
    if (shouldRotateOnMove) RotateAnimationOnMove();
  }

  static constexpr float kUsualTopSpeed = 12;  // units a second
  static constexpr float kTurnShare = 0.03f;   // of the way round, in each step

  engine::Ref<CarWheel> _carWheel;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Body> _rigidBody2D;
  float _rotateAngle = 180;
  bool _canSpread = false;
};
ENGINE_COMPONENT(Rockets);

}  // namespace Roadvale::_Upgrades
