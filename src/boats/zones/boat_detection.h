/*
 * Narrows raw trigger callbacks down to the one boat published as BoatDrag::instance. The final
 * handlers check the collider, then forward to empty virtual hooks, so a derived zone overrides
 * just the hooks it needs.
 */
#pragma once

#include "boats/boat/boat_drag.h"
#include "engine/physics/collider.h"

namespace Game::Games::Boats {

// A zone that hears the hull of the ridden boat, and nothing else.
class BoatDetection : public engine::Component {
 protected:
  void OnCreate() override { Get<engine::Collider>()->SetTrigger(true); }

  virtual void OnBoatEnter(BoatDrag& /*boat*/) {}
  virtual void OnBoatStay(BoatDrag& /*boat*/) {}
  virtual void OnBoatExit(BoatDrag& /*boat*/) {}

 private:
  static bool IsActiveBoat(const engine::Collider& other) {
    // Compares owners, not colliders, so a second collider on the boat's own object counts too.
    return BoatDrag::instance && &other.Owner() == &BoatDrag::instance->Owner();
  }

  void OnTriggerEnter(engine::Collider& other) final {
    if (IsActiveBoat(other)) OnBoatEnter(*BoatDrag::instance);
  }
  void OnTriggerStay(engine::Collider& other) final {
    if (IsActiveBoat(other)) OnBoatStay(*BoatDrag::instance);
  }
  void OnTriggerExit(engine::Collider& other) final {
    if (IsActiveBoat(other)) OnBoatExit(*BoatDrag::instance);
  }
};

}  // namespace Game::Games::Boats
