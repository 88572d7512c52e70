/*
 * Reads where an island begins and ends from two marker objects and collects these stretches of
 * the route in a shared list.
 */
#include "boats/islands/island_edges.h"

void GetIslandInfo::Describe(engine::Type<GetIslandInfo>& type) {
  type.Field("_startPoint", &GetIslandInfo::_startPoint, engine::Required)
      .Field("_endPoint", &GetIslandInfo::_endPoint, engine::Required);
}
ENGINE_COMPONENT(GetIslandInfo);

namespace Game::Games::Boats::Water {

ENGINE_COMPONENT(IslandsPositionsAndSizes);

void IslandsPositionsAndSizes::OnCreate() {
  // The first one created stays the instance; later ones don't replace it.
  if (!instance) instance = this;
}

void IslandsPositionsAndSizes::AddIslandInfo(const engine::Object& island) {
  if (const auto info = island.Get<GetIslandInfo>()) IslandsInfo.push_back({info->StartPosX(), info->EndPosX()});
}

}  // namespace Game::Games::Boats::Water
