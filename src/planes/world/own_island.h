#pragma once

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "services/island_type.h"

namespace Kivo::Planes {

// Both islands fly in one scene. This keeps the items that are for everyone, or for the island being played.
template <class Item>
void DropOtherIslands(std::vector<Item>& items) {
  const engine::Ref<IIslandRecord> record = engine::Find<IIslandRecord>();
  if (!record) return;
  std::erase_if(items, [&](const Item& item) {
    return item.islandType != IslandType::None && item.islandType != record->Island();
  });
}

// The island being played keeps its own items only, when it has any; an island without any of its own keeps those
// that are for everyone.
template <class Item>
void KeepOwnIsland(std::vector<Item>& items) {
  DropOtherIslands(items);
  const bool hasOwn = std::ranges::any_of(items, [](const Item& item) { return item.islandType != IslandType::None; });
  if (hasOwn) std::erase_if(items, [](const Item& item) { return item.islandType == IslandType::None; });
}

}  // namespace Kivo::Planes
