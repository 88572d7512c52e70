/*
 * Each call looks the car up afresh through the shared CarWheel::instance and keeps nothing
 * between calls. Without a wheel the answers are null, zero velocity and false, so callers need no
 * check before asking.
 */
#include "cars/track/track_car.h"

#include "cars/car/car_wheel.h"

namespace Roadvale::TrackCar {

engine::Ref<engine::Object> Car() {
  const engine::Ref<CarWheel> wheel = CarWheel::instance;
  return wheel ? &wheel->Owner() : nullptr;
}

engine::Ref<engine::Body> Body() {
  const engine::Ref<CarWheel> wheel = CarWheel::instance;
  return wheel ? wheel->rb2d : nullptr;
}

engine::Vec2 Velocity() {
  const engine::Ref<engine::Body> body = Body();
  return body ? body->Velocity() : engine::Vec2{0};
}

bool IsDragged() {
  const engine::Ref<CarWheel> wheel = CarWheel::instance;
  return wheel && wheel->isDragging();
}

}  // namespace Roadvale::TrackCar
