/*
 * Sorts things by mass at the start, sinks the heavy ones that are not on an island, and later
 * lowers those still high up when an island opens. The flags for island and boat exempt a thing
 * from that later move.
 */
#include "boats/touch/collectible_object_position.h"

#include "boats/boat/boat_drag.h"
#include "boats/islands/island.h"
#include "services/extended_methods.h"

using namespace Game::Games::Boats;

void CollectibleObjectPosition::Describe(engine::Type<CollectibleObjectPosition>& type) {
  type.Field("_minMassToDrown", &CollectibleObjectPosition::_minMassToDrown)
      .Field("_spawnY_Offset", &CollectibleObjectPosition::_spawnY_Offset)
      .Field("_isOnIsland", &CollectibleObjectPosition::_isOnIsland)
      .Field("_isOnBoat", &CollectibleObjectPosition::_isOnBoat);
}
ENGINE_COMPONENT(CollectibleObjectPosition);

void CollectibleObjectPosition::OnStart() {
  rigidBody2D = Get<engine::Body>();
  // Must come before changeSpawnPosition, which reads the flag set here.
  checkIsDrownable();
  changeSpawnPosition();
  Island::onOpenAction.AddListener(this, &CollectibleObjectPosition::OnIslandOpen);
}

void CollectibleObjectPosition::changeSpawnPosition() {
  if (_isDrownable && !_isOnIsland) Owner().Move({0, -_spawnY_Offset, 0});
}

void CollectibleObjectPosition::OnIslandOpen() {
  constexpr float kInTheAir = -1, kInTheWater = -2.2f;  // world heights
  // Only a thing above -1 is moved: one at -0.5 goes to -2.2, one at -1 stays.
  if (_isOnIsland || _isOnBoat || !BoatDrag::instance || Owner().Position().y <= kInTheAir) return;
  ExtendedMethods::SetPositionY(Owner(), kInTheWater);
  if (rigidBody2D->kind == engine::BodyKind::Dynamic) rigidBody2D->SetVelocity({0, 0});
}
