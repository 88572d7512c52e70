#pragma once

#include "cars/track/track_car.h"
#include "engine/engine.h"

namespace Roadvale {

// Rides along with the car as an anchor for what flies beside it.
class FollowPoint final : public engine::Component {
 public:
  static void Describe(engine::Type<FollowPoint>& type) {
    type.Field("followPoint", &FollowPoint::followPoint).Field("isTaken", &FollowPoint::isTaken);
  }

  static inline engine::Ref<FollowPoint> Instance;

  engine::Ref<engine::Object> followPoint;
  bool isTaken = false;

 private:
  void OnStart() override {
    Instance = this;
    if (const engine::Ref<engine::Object> car = TrackCar::Car()) Owner().SetParent(car);
  }
};

}  // namespace Roadvale
