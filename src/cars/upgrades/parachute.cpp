#include "cars/car/car_wheel.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale::_Upgrades {

// Opens behind the car while it brakes hard on the road.
class Parachute final : public engine::Component {
 public:
  static void Describe(engine::Type<Parachute>& type) {
    type.Field("animator", &Parachute::animator, engine::Required);
  }

  static constexpr std::string_view IsStop = "isStop";

 private:
  void OnEnable() override { SceneTransition::onCarsTrackLoaded.AddListener(this, &Parachute::EnableAnimator); }
  void OnDisable() override { SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this); }

  void EnableAnimator() { _isCurrentScene = true; }

  void OnFrame() override {
    const auto car = CarWheel::instance;
    if (!_isCurrentScene || !car || !car->rb2d) return;
    animator->SetBool(IsStop, car->rb2d->Velocity().x > kOpeningSpeed && car->breaks);
  }

  static constexpr float kOpeningSpeed = 10;  // units a second, to the right

  engine::Ref<engine::Animator> animator;
  bool _isCurrentScene = false;  // it has been on a road
};
ENGINE_COMPONENT(Parachute);

}  // namespace Roadvale::_Upgrades
