#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Game::Games::Boats {

class BoatDrag;

// The start port's boathouse: it opens its door, lets the boat run out and closes the door again. Until the child sets
// off, the camera stands back from the house with its roof and sign and the boat where it waits, whole under the
// buttons at every shape of the screen; then it follows the boat and comes close.
class BoatsGarrage final : public engine::Component {
 public:
  static void Describe(engine::Type<BoatsGarrage>& type);

 private:
  void OnStart() override;
  void OnFrame() override;

  void InitializeBoatFromGarrage();
  engine::Routine Select(engine::Ref<BoatDrag> boat);
  void OnBoatOut();

  std::vector<engine::Rect> StartParts(bool withBoat) const;
  void FrameStart();
  void FollowBoat();

  engine::ActionEvent _onOpen;
  engine::Ref<engine::Object> _boatRunPosition;
  engine::Ref<engine::Animator> _garageDoor;
  engine::Ref<engine::Object> _wall;  // keeps the boat from sailing back into this copy's finish
  // By shares of the screen's height: the side of the squares in its top corners where the buttons stand, and how far
  // in from its right edge the hint shows a finger where to hold, which must be sea ahead of the boat.
  float _buttons = 0;
  float _hint = 0;

  struct RideView {
    engine::Vec2 centre;
    float size;
  };
  std::optional<RideView> _rideView;          // what the camera would show of the start: held until the child sets off
  std::optional<engine::Vec2> _framedScreen;  // the screen's size when the start was framed
  bool _boatOut = false;
};

}  // namespace Game::Games::Boats
