#pragma once

#include "engine/engine.h"

namespace Roadvale {

// On each wheel: whether it touches a road. A wheel crossing from one piece of road to the next touches both for a
// moment, so it counts its roads and is off the road only when the last one lets go.
class GetOnRoad final : public engine::Component {
 public:
  static void Describe(engine::Type<GetOnRoad>& type);

  // Off the road until a road is touched again, as when the car is picked up.
  void Lift() { onRoad = false; }

  bool onRoad = false;

 private:
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionStay(const engine::Collision& hit) override;
  void OnCollisionExit(const engine::Collision& hit) override;
  void OnDisable() override {
    onRoad = false;
    _roads = 0;
  }

  int _roads = 0;  // road colliders touching now
};

}  // namespace Roadvale
