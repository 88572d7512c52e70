#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Game::Games::Boats {

class BoatDrag;

// The start port's boathouse: it opens its door, lets the boat run out and closes the door again.
class BoatsGarrage final : public engine::Component {
 public:
  static void Describe(engine::Type<BoatsGarrage>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;

  void InitializeBoatFromGarrage();
  engine::Routine Select(engine::Ref<BoatDrag> boat);
  void OnBoatOut();

  engine::ActionEvent _onOpen;
  engine::Ref<engine::Object> _boatRunPosition;
  engine::Ref<engine::Animator> _garageDoor;
  engine::Ref<engine::Object> _wall;  // keeps the boat from sailing back into this copy's finish
};

}  // namespace Game::Games::Boats
