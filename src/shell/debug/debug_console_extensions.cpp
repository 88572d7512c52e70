// Two short cuts for a developer who wants to see a finish without riding all the way to it.
#include "boats/boat/boat_data.h"
#include "cars/car/car_wheel.h"

using Roadvale::CarWheel;
#include "engine/tween/tween.h"

namespace Game::Games::Boats {

class DebugConsoleExtensions final : public engine::Component {
 public:
  static void Describe(engine::Type<DebugConsoleExtensions>& type) {
    type.Action("FastFinish", &DebugConsoleExtensions::FastFinish)
        .Action("GoToFinish", &DebugConsoleExtensions::GoToFinish);
  }

  // On the boats' ride, glides the boat to just before the finish pier.
  void FastFinish() {
    if (engine::ActiveScene().Name() != "Boats" || !BoatData::instance || !BoatData::instance->currentBoatDrag) return;
    engine::tween::Move(BoatData::instance->currentBoatDrag->Owner(), engine::Vec3(950, 0, 0), 5);
  }

  // On a cars track, takes the car to near its end.
  void GoToFinish() {
    if (engine::ActiveScene().Name().find("City") == std::string::npos || !CarWheel::instance) {
      engine::LogInfo("is not Track");
      return;
    }
    engine::tween::Move(CarWheel::instance->Owner(), engine::Vec3(2000, 50, 0), 5);
  }
};
ENGINE_COMPONENT(DebugConsoleExtensions);

}  // namespace Game::Games::Boats
