#include "cars/garage/car_movement_simulator.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"

namespace Roadvale {

// Rolls the cars of the selection list on their wheels while the list is scrolled, and rocks them while a finger
// pulls it along: that finger, not a hand that rests elsewhere on the glass while the list glides on by itself.
class CarsListAnimator final : public engine::Component {
 public:
  static void Describe(engine::Type<CarsListAnimator>& type) {
    type.Field("carsListRect", &CarsListAnimator::carsListRect, engine::Required)
        .Action("OnScrollValueChange", &CarsListAnimator::OnScrollValueChange);
  }

  void Initialize() {
    if (std::exchange(isInitialized, true)) return;
    _carMovementSimulators = engine::FindAll<CarMovementSimulator>(engine::Search::IncludeInactive);
    _lastNormalizedPosition = ContentX();
  }

  // The content's move since the last call, in world units.
  float VelocityContent() {
    const float x = ContentX();
    return x - std::exchange(_lastNormalizedPosition, x);
  }

  void OnScrollValueChange() {
    Initialize();
    if (_carMovementSimulators.empty()) return;
    const float moved = VelocityContent();
    SimulateCars(-moved, moved > 0 ? CarSimulationDirection::Front : CarSimulationDirection::Back);
  }

  void SimulateCars(float delta, CarSimulationDirection direction) {
    for (const engine::Ref<CarMovementSimulator>& car : _carMovementSimulators) {
      if (!car) continue;
      if (carsListRect->IsDragging()) car->Torque(direction, carsListRect->velocity.x);
      car->DriveTrack(direction, delta);
      car->RotateWheels(delta);
    }
  }

 private:
  // Heard from the list itself, whose own bindings belong to the selection scene.
  void OnEnable() override { carsListRect->onValueChanged.AddListener(this, &CarsListAnimator::OnScrollValueChange); }
  void OnDisable() override { carsListRect->onValueChanged.RemoveListenersOf(this); }

  float ContentX() const { return carsListRect->content ? carsListRect->content->Owner().Position().x : 0; }

  engine::Ref<engine::ScrollView> carsListRect;
  std::vector<engine::Ref<CarMovementSimulator>> _carMovementSimulators;
  float _lastNormalizedPosition = 0;
  bool isInitialized = false;
};
ENGINE_COMPONENT(CarsListAnimator);

}  // namespace Roadvale
