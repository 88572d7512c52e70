/*
 * Hands out spawn points to islands in one pass, without going back: the order of the wishes
 * decides who is served first, and an island that finds no point is left out.
 */
#include "boats/islands/island_layout.h"

#include <numeric>
#include <utility>

namespace Game::Games::Boats::Water {
namespace {

constexpr float kLeastSpacing = 35;
constexpr float kCrowdedShift = 15;

}  // namespace

std::vector<IslandSpot> LayOutIslands(std::span<const IslandWish> wishes, std::span<const float> pointsX) {
  std::vector<std::size_t> waiting(wishes.size());
  std::iota(waiting.begin(), waiting.end(), 0);

  std::vector<IslandSpot> spots;
  bool afterBig = false;
  bool skipped = false;  // the point before a big island has been left empty
  for (std::size_t point = 0; point < pointsX.size(); ++point) {
    const float x = pointsX[point];
    const auto candidate = std::ranges::find_if(
        waiting, [&](std::size_t island) { return wishes[island].window.x < x && x < wishes[island].window.y; });
    if (candidate == waiting.end()) continue;

    const bool isBig = wishes[*candidate].isBig;
    // Both flags are updated before either can skip the point, so between two big islands one
    // empty point serves both.
    const bool needsRoom = isBig && !std::exchange(skipped, true);
    if (std::exchange(afterBig, false) || needsRoom) continue;

    const float lastX = spots.empty() ? 0 : spots.back().x;
    // After an island at 100, a point at 120 becomes 135, while one at 140 stays.
    spots.push_back({*candidate, point, x - lastX < kLeastSpacing ? x + kCrowdedShift : x});
    waiting.erase(candidate);
    afterBig = isBig;
    skipped = false;
  }
  return spots;
}

}  // namespace Game::Games::Boats::Water
