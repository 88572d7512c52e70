/*
 * Records the island's own position and the target's x when it starts, as origins for the drift,
 * and lets content make this island the one the ride's camera leans towards; without a camera both
 * actions do nothing.
 */
#include "boats/camera/link_position_island.h"

#include "boats/camera/link_position_camera.h"

namespace Game::Reusable::LinkPos {

void LinkPositionIsland::Describe(engine::Type<LinkPositionIsland>& type) {
  type.Base<LinkPositionParallax>()
      .Action("SetTargetIsland", &LinkPositionIsland::SetTargetIsland)
      .Action("ResetTargetIsland", &LinkPositionIsland::ResetTargetIsland);
}
ENGINE_COMPONENT(LinkPositionIsland);

void LinkPositionIsland::OnStart() {
  _offset = Owner().Position2D();
  if (target) _tOffset.x = target->Position().x;
}

void LinkPositionIsland::SetTargetIsland() {
  if (LinkPositionCamera::Instance) LinkPositionCamera::Instance->SetTargetIsland(Owner());
}

void LinkPositionIsland::ResetTargetIsland() {
  // Clears whatever island the camera holds, even one that another island set.
  if (LinkPositionCamera::Instance) LinkPositionCamera::Instance->SetTargetIsland(nullptr);
}

}  // namespace Game::Reusable::LinkPos
