// The car's own animator, played by its speed on the track: wobbling faster, or a ghost car's eyes waking.
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {
namespace {

// What the three share: the animator and the body of their own object, and a routine that runs on tracks only.
template <class Self>
class SpeedAnimation : public engine::Component {
 public:
  void DisableAnimation() { _running.Stop(); }

 protected:
  float Speed() const { return _body ? _body->Velocity().x : 0; }

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Body> _body;

 private:
  void OnStart() override {
    _animator = Get<engine::Animator>();
    _body = engine::NearestBody(Owner());
  }
  void OnEnable() override { SceneTransition::onCarsTrackLoaded.AddListener(this, &SpeedAnimation::Begin); }
  void OnDisable() override {
    SceneTransition::onCarsTrackLoaded.RemoveListener(this, &SpeedAnimation::Begin);
    _running.Stop();
  }
  void Begin() {
    _running.Stop();
    _running = Start(static_cast<Self*>(this)->Follow());
  }

  engine::RoutineHandle _running;
};

}  // namespace

// Sets a float of the car's animator from its speed, every frame.
class CarVelocityAnimation final : public SpeedAnimation<CarVelocityAnimation> {
 public:
  static void Describe(engine::Type<CarVelocityAnimation>& type) {
    type.Field("parameter", &CarVelocityAnimation::parameter)
        .Field("maxVelocity", &CarVelocityAnimation::maxVelocity)
        .Field("animationOffset", &CarVelocityAnimation::animationOffset)
        .Action("DisableAnimation", &CarVelocityAnimation::DisableAnimation);
  }

  engine::Routine Follow() {
    while (true) {
      co_await engine::EndOfFrame();
      _currentVelocity = engine::Clamp01(Speed() / maxVelocity + animationOffset);
      if (_animator) _animator->SetFloat(parameter, _currentVelocity);
    }
  }

  std::string parameter = "Velocity";
  float maxVelocity = 30;
  float animationOffset = 0;

 private:
  float _currentVelocity = 0;
};
ENGINE_COMPONENT(CarVelocityAnimation);

// "IsMoving" while the car goes faster than a walk, looked at twice a second.
class CarAnimationBool final : public SpeedAnimation<CarAnimationBool> {
 public:
  static void Describe(engine::Type<CarAnimationBool>& type) {
    type.Field("_minVelocity", &CarAnimationBool::_minVelocity)
        .Action("DisableAnimation", &CarAnimationBool::DisableAnimation);
  }

  engine::Routine Follow() {
    while (true) {
      if (_animator) _animator->SetBool("IsMoving", std::abs(Speed()) > _minVelocity);
      co_await engine::Seconds(0.5f);
    }
  }

 private:
  float _minVelocity = 22;
};
ENGINE_COMPONENT(CarAnimationBool);

// A car with a face: it wakes as it moves and grins when fast, and only calms down once it nearly stops.
class GhostCar final : public SpeedAnimation<GhostCar> {
 public:
  static void Describe(engine::Type<GhostCar>& type) {
    type.Field("minVelocity", &GhostCar::minVelocity)
        .Field("middleVelocity", &GhostCar::middleVelocity)
        .Field("maxVelocity", &GhostCar::maxVelocity)
        .Action("EnableEyeBlink", &GhostCar::EnableEyeBlink)
        .Action("DisableEyeBlink", &GhostCar::DisableEyeBlink)
        .Action("DisableAnimation", &GhostCar::DisableAnimation);
  }

  void EnableEyeBlink() { Set("EyeBlink", true); }
  void DisableEyeBlink() { Set("EyeBlink", false); }

  engine::Routine Follow() {
    while (true) {
      const float speed = std::abs(Speed());
      if (minVelocity < speed && speed < maxVelocity) {
        Set("IsMoving", true);
      } else if (speed > maxVelocity) {
        Set("IsFast", true);
      } else if (speed < middleVelocity) {
        Set("IsFast", false);
        Set("IsMoving", false);
      }
      co_await engine::Seconds(0.5f);
    }
  }

  float minVelocity = 2;
  float middleVelocity = 3;
  float maxVelocity = 18;

 private:
  void Set(std::string_view name, bool value) {
    if (_animator) _animator->SetBool(name, value);
  }
};
ENGINE_COMPONENT(GhostCar);

}  // namespace Roadvale
