/*
 * Runs a routine that checks twice a second how fast the wheel's body moves and passes the result
 * to the animator as IsMoving. The loading of a cars track starts it; the end of a race and the
 * loading of the painting scene stop it, through listeners held while the component is enabled.
 * Starting and stopping are also actions that the scene can call.
 */
#include "cars/car/car_wheel.h"
#include "cars/race/end_of_race.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale::Cars {

// Tells a water car's animator whether the car is on the move, so that what rides on it comes alive.
class WaterCarScript final : public engine::Component {
 public:
  static void Describe(engine::Type<WaterCarScript>& type) {
    type.Field("_animator", &WaterCarScript::_animator, engine::Required)
        .Action("EnableAnimator", &WaterCarScript::EnableAnimator)
        .Action("DisableAnimator", &WaterCarScript::DisableAnimator);
  }

  void EnableAnimator() {
    // Without this a second call would leave two routines running, with a handle to the later one
    // alone.
    _animateFish.Stop();
    _animateFish = Start(Moving());
  }
  void DisableAnimator() { _animateFish.Stop(); }

 private:
  static constexpr float kMoving = 2;  // units a second

  void OnStart() override {
    if (CarWheel::instance) _rigidbody2D = CarWheel::instance->rb2d;
  }
  void OnEnable() override {
    EndOfRace::disableComponents.AddListener(this, &WaterCarScript::DisableAnimator);
    SceneTransition::onPaintingSceneLoaded.AddListener(this, &WaterCarScript::DisableAnimator);
    SceneTransition::onCarsTrackLoaded.AddListener(this, &WaterCarScript::EnableAnimator);
  }
  void OnDisable() override {
    EndOfRace::disableComponents.RemoveListener(this, &WaterCarScript::DisableAnimator);
    SceneTransition::onPaintingSceneLoaded.RemoveListener(this, &WaterCarScript::DisableAnimator);
    SceneTransition::onCarsTrackLoaded.RemoveListener(this, &WaterCarScript::EnableAnimator);
  }

  engine::Routine Moving() {
    co_await engine::Seconds(2);
    while (IsActiveAndEnabled()) {
      // The wheel may not have been there at OnStart, so the body is looked up again until it is
      // found.
      if (!_rigidbody2D && CarWheel::instance) _rigidbody2D = CarWheel::instance->rb2d;
      const bool dragged = CarWheel::instance && CarWheel::instance->isDragging();
      // Speed counts in both directions: -3 is rolling, exactly 2 is not.
      const bool rolling = _rigidbody2D && std::abs(_rigidbody2D->Velocity().x) > kMoving;
      _animator->SetBool("IsMoving", rolling || dragged);
      co_await engine::Seconds(0.5f);
    }
  }

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Body> _rigidbody2D;
  engine::RoutineHandle _animateFish;
};
ENGINE_COMPONENT(WaterCarScript);

}  // namespace Roadvale::Cars
