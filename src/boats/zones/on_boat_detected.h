#pragma once

#include "boats/zones/boat_detection.h"

namespace Game::Games::Boats {

// A box that tells content when the boat comes and goes.
class OnBoatDetected final : public BoatDetection {
 public:
  static void Describe(engine::Type<OnBoatDetected>& type);

  bool boatIn = false;
  engine::ActionEvent _onBoatEnter;
  engine::ActionEvent _onBoatExit;

 private:
  void OnCreate() override;
  void OnBoatEnter(BoatDrag& boat) override;
  void OnBoatExit(BoatDrag& boat) override;

  void SetBoatIn(bool inside);

  bool _boxSizing = false;  // wider while the boat is in, so that one bobbing at the edge does not flicker
  engine::Ref<engine::BoxCollider> _box;
  float _sizeX = 0;
};

}  // namespace Game::Games::Boats
