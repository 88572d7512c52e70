#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Game::Games::Boats::Water {

struct IslandWish {
  engine::Vec2 window{0};  // the x of its spawn point must lie strictly between these
  bool isBig = false;      // it wants the point before it and the one after it left empty
};

struct IslandSpot {
  std::size_t island = 0;  // an index into the wishes
  std::size_t point = 0;   // and into the points
  float x = 0;             // the point's, or further on if that is too near the island before
};

// Walks the spawn points, giving each to the first island that has none yet and whose window holds it.
std::vector<IslandSpot> LayOutIslands(std::span<const IslandWish> wishes, std::span<const float> pointsX);

}  // namespace Game::Games::Boats::Water
