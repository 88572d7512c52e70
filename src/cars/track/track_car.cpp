#include "cars/track/track_car.h"

#include "engine/engine.h"

namespace Roadvale::TrackCar {

engine::Ref<engine::Object> Car() { return engine::FindWithTag("Car"); }

engine::Ref<engine::Body> Body() {
  const engine::Ref<engine::Object> car = Car();
  return car ? car->Get<engine::Body>() : nullptr;
}

engine::Vec2 Velocity() {
  const engine::Ref<engine::Body> body = Body();
  return body ? body->Velocity() : engine::Vec2{0};
}

bool IsDragged() { return false; }

}  // namespace Roadvale::TrackCar
