#pragma once

#include "vehicles/follow/link_position.h"

namespace Game::Reusable::LinkPos {

// Lets a closed island drift with the horizon.
class LinkPositionIsland final : public LinkPositionParallax {
 public:
  static void Describe(engine::Type<LinkPositionIsland>& type);

  // From now on, the island has its authored height whenever the target has its present one.
  void SetOffsetY() { _tOffset.y = target->Position().y; }

  // While set, the camera leans towards this island when the boat idles.
  void SetTargetIsland();
  void ResetTargetIsland();

 private:
  void OnStart() override;
};

}  // namespace Game::Reusable::LinkPos
