/*
 * Fills the water between the islands with copies of several kinds of objects, each kind up to its
 * own count. GenerateOffIslands draws kinds until their stocks are spent, and PlaceOnOpenWater
 * moves the one shared cursor on until IsFree accepts a spot or the strip ends. The islands' edges
 * must be recorded before this runs.
 */
#include "boats/islands/random_generation_off_islands.h"

#include "boats/constants_boat.h"
#include "boats/islands/island_edges.h"
#include "boats/ride/boats_manager.h"
#include "services/u_random.h"

namespace Game::Reusable {

using Games::Boats::Water::IslandsPositionsAndSizes;
using Self = RandomGenerationOffIslands;

void Self::GenerateBool::Describe(engine::Type<GenerateBool>& type) {
  type.Field("name", &GenerateBool::name).Field("state", &GenerateBool::state);
}

void Self::GenerablObjects::Describe(engine::Type<GenerablObjects>& type) {
  type.Field("prefab", &GenerablObjects::prefab)
      .Field("maxCountOnTrack", &GenerablObjects::maxCountOnTrack)
      .Field("isRandomUnique", &GenerablObjects::isRandomUnique)
      .Field("_canGenerateOnTrack", &GenerablObjects::_canGenerateOnTrack);
}

std::vector<Self::GenerateBool> Self::GenerablObjects::NoPort() {
  using namespace ConstantsBoat;
  std::vector<GenerateBool> ports;
  // The state stays false, so a kind left at its default is barred from each of these ports.
  for (const Name port : {portDino, portNorway, portPirate, portSeaport, portWizard})
    ports.push_back({std::string(port)});
  return ports;
}

// A port without an entry is allowed; it takes an entry with its name and a false state to bar it.
bool Self::GenerablObjects::IsBarredFrom(std::string_view port) const {
  return std::ranges::any_of(_canGenerateOnTrack,
                             [&](const GenerateBool& entry) { return entry.name == port && !entry.state; });
}

void Self::Describe(engine::Type<Self>& type) {
  type.Base<StripGenerator>()
      .Field("_generablObjects", &Self::_generablObjects)
      .Field("_distanceFromBuoy", &Self::_distanceFromBuoy)
      .Field("_buoyTransforms", &Self::_buoyTransforms);
}
ENGINE_COMPONENT(RandomGenerationOffIslands);

void Self::GenerateOffIslands() {
  struct Stock {
    int left = 0;
    URandom templates;
  };
  const std::string port = BoatsManager::instance ? BoatsManager::instance->PortName() : "";
  std::vector<Stock> stocks;
  for (const GenerablObjects& kind : _generablObjects) {
    // A kind with nothing to place still gets a stock, of zero, because stocks and
    // _generablObjects share their indices.
    const bool none = kind.prefab.empty() || kind.IsBarredFrom(port);
    stocks.push_back({none ? 0 : kind.maxCountOnTrack, URandom(0, static_cast<int>(kind.prefab.size()) - 1)});
  }

  URandom kinds(0, static_cast<int>(stocks.size()) - 1);
  while (std::ranges::any_of(stocks, [](const Stock& stock) { return stock.left > 0; })) {
    const int drawn = kinds.Next();
    const GenerablObjects& kind = _generablObjects[drawn];
    Stock& stock = stocks[drawn];
    if (stock.left <= 0) continue;
    // Spent before the search for a spot, so the loop ends even when the strip is full.
    --stock.left;
    PlaceOnOpenWater(*kind.prefab[kind.isRandomUnique ? stock.templates.Next() : engine::RandomIndex(kind.prefab)]);
  }
}

void Self::PlaceOnOpenWater(const engine::Object& original) {
  // The step after a hit is taken too, so the next object starts its search further on. With a
  // length of -100 the search runs while the cursor is above -100.
  for (bool placed = false; !placed && (_distance > 0 ? _elapsed < _distance : _elapsed > _distance); Advance()) {
    placed = IsFree(CursorX());
    if (placed) Place(original, 0);
  }
}

bool Self::IsFree(float x) const {
  const auto& islands = IslandsPositionsAndSizes::instance->IslandsInfo;
  if (islands.empty()) return false;
  // Left of the first island's edge the buoys are not looked at.
  if (x < islands.front().xLeft) return true;
  const auto covers = [x](const auto& island) { return island.xLeft <= x && x <= island.xRight; };
  const auto isNear = [&](const auto& buoy) { return buoy && std::abs(x - buoy->Position().x) < _distanceFromBuoy; };
  return std::ranges::none_of(islands, covers) && std::ranges::none_of(_buoyTransforms, isNear);
}

}  // namespace Game::Reusable
