#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Roadvale {

// A crane on the building site that swings its load when the child taps it.
class RedCraneCar final : public engine::Component {
 public:
  static void Describe(engine::Type<RedCraneCar>& type) { type.Field("parametr", &RedCraneCar::parametr); }

 private:
  void OnCreate() override { _animator = Get<engine::Animator>(); }
  void OnEnable() override { _canPlay = true; }
  void OnPressClick() override {
    if (_canPlay && _animator) _animator->SetTrigger(parametr);
  }

  std::string parametr = "Tap";
  engine::Ref<engine::Animator> _animator;
  bool _canPlay = false;
};
ENGINE_COMPONENT(RedCraneCar);

namespace Cars {

// A concrete mixer that spins its drum and tips a dollop the moment a finger presses it.
class ConcreteMixerCar final : public engine::Component {
 public:
  static void Describe(engine::Type<ConcreteMixerCar>& type) {
    type.Field("_animator", &ConcreteMixerCar::_animator).Field("_trigger", &ConcreteMixerCar::_trigger);
  }

 private:
  void OnCreate() override {
    if (!_animator) _animator = Get<engine::Animator>();
  }
  void OnPress() override {
    if (_animator) _animator->SetTrigger(_trigger);
  }

  engine::Ref<engine::Animator> _animator;
  std::string _trigger = "Tap";
};
ENGINE_COMPONENT(ConcreteMixerCar);

}  // namespace Cars
}  // namespace Roadvale
