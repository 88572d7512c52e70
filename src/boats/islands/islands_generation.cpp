/*
 * Fills the route with the current port's islands and switches the buttons that go with them. Once
 * the boats scene has loaded, the port's prefab list is instantiated asynchronously; its
 * completion lays out the islands, sends the completion signal and then has the water objects
 * generated. Generate matches the islands to the sand's spawn points through LayOutIslands, and
 * records each copy in BoatData and in the list of island stretches. HandleIsland then ties the
 * copy's events to the buttons, whose visibility follows from Island::opened and the boat's
 * presence in a zone.
 */
#include "boats/islands/islands_generation.h"

#include "boats/boat/boat_data.h"
#include "boats/boats_signals.h"
#include "boats/islands/island_layout.h"
#include "boats/ride/boats_manager.h"
#include "boats/touch/on_object_click.h"
#include "boats/world/decorations.h"
#include "boats/world/sand.h"
#include "framework/transition/scene_transition.h"
#include "services/extended_methods.h"

ENGINE_COMPONENT(BigIsland);

namespace Game::Games::Boats::Water {
namespace {

using engine::Ref;
using Generable = IslandsGeneration::Generable;
using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::IslandGenerationCompleteSignal;

// The fixed-order islands, and then the others shuffled.
std::vector<Generable> GetGenerablesList(std::vector<Generable> islands) {
  // The layout serves islands in this order, so the fixed ones choose first. With A and C fixed,
  // A, B, C, D becomes A, C and then B and D in either order. The list was taken by value, so the
  // port's own stays as it was.
  auto others = std::span(std::ranges::stable_partition(islands, &Generable::isConsistently).begin(), islands.end());
  engine::Random::Shared().Shuffle(others);
  return islands;
}

IslandWish WishOf(const Generable& island) {
  // An island without the BigIsland component counts as small.
  const auto big = island.obj->Get<BigIsland>();
  return {island.positionMinMax, big && big->isBigIsland};
}

// The places that the sand's decorations offer, in the order of the sand's pieces.
std::vector<Ref<engine::Object>> SpawnPoints() {
  if (!RandomSandGenerator::instance) return {};
  // A copy, so dropping the empty references leaves the generator's list whole. With no points
  // there are no islands.
  std::vector<Ref<engine::Object>> points = RandomSandGenerator::instance->islandSpawns;
  std::erase_if(points, [](const Ref<engine::Object>& point) { return !point; });
  return points;
}

}  // namespace

void IslandGeneratorPrefab::Describe(engine::Type<IslandGeneratorPrefab>& type) {
  type.Field("portName", &IslandGeneratorPrefab::portName)
      .Field("prefabName", &IslandGeneratorPrefab::prefabName, engine::Required);
}

void IslandsGeneration::Generable::Describe(engine::Type<Generable>& type) {
  type.Field("obj", &Generable::obj, engine::Required)
      .Field("isConsistently", &Generable::isConsistently)
      .Field("positionMinMax", &Generable::positionMinMax);
}

void IslandsGeneration::PortPrefabs::Describe(engine::Type<PortPrefabs>& type) {
  type.Field("portName", &PortPrefabs::portName).Field("generable", &PortPrefabs::generable);
}

void IslandsGenerationList::Describe(engine::Type<IslandsGenerationList>& type) {
  type.Field("_prefabs", &IslandsGenerationList::_prefabs);
}
ENGINE_COMPONENT(IslandsGenerationList);

void IslandsGeneration::Describe(engine::Type<IslandsGeneration>& type) {
  type.Field("_prefabsLists", &IslandsGeneration::_prefabsLists)
      .Field("_distance", &IslandsGeneration::_distance)
      .Field("_objectStartPosition", &IslandsGeneration::_objectStartPosition)
      .Field("_horizont", &IslandsGeneration::_horizont, engine::Required)
      .Field("_onOpen", &IslandsGeneration::_onOpen)
      .Field("_onClose", &IslandsGeneration::_onClose)
      .Field("_closeButton", &IslandsGeneration::_closeButton, engine::Required)
      .Field("_openButton", &IslandsGeneration::_openButton, engine::Required)
      .Field("_sprayButton", &IslandsGeneration::_sprayButton, engine::Required)
      .Field("_waterObjectsGenerator", &IslandsGeneration::_waterObjectsGenerator);
}
ENGINE_COMPONENT(IslandsGeneration);

void IslandsGeneration::OnCreate() {
  instance = this;
  // CloseIsland is static and closes whichever island is open, so one listener serves them all.
  _closeButton->onClick.AddListener(&Island::CloseIsland);
}

void IslandsGeneration::OnEnable() {
  SceneTransition::onBoatsLoaded.AddListener(this, &IslandsGeneration::InitializePortList);
}

void IslandsGeneration::OnDisable() {
  SceneTransition::onBoatsLoaded.RemoveListener(this, &IslandsGeneration::InitializePortList);
  _islandsLoadOperation.Release();
}

void IslandsGeneration::InitializePortList() {
  // Lets go of the load of an earlier port before another is begun.
  _islandsLoadOperation.Release();
  const auto list = std::ranges::find_if(_prefabsLists, [](const IslandGeneratorPrefab& each) {
    // The name only has to occur somewhere in CurrentPort, and the first match wins. If one port's
    // name is contained in another's, the longer one must stand first in _prefabsLists.
    return BoatsManager::instance->CurrentPort.find(engine::EnumName(each.portName)) != std::string::npos;
  });
  if (list == _prefabsLists.end()) return;
  _islandsLoadOperation = engine::InstantiateAsync(list->prefabName);
  _islandsLoadOperation.OnComplete(this, &IslandsGeneration::OnPortListInstantiated);
}

void IslandsGeneration::OnPortListInstantiated() {
  if (_islandsLoadOperation.Failed()) {
    return engine::LogError("Cannot load the port's islands: {}", _islandsLoadOperation.Error());
  }
  const auto list = _islandsLoadOperation.Result()->Get<IslandsGenerationList>();
  if (!list) return engine::LogError("IslandsGenerationList is null");

  // Cleared only once the new list is there, so a failed load leaves the old entries in place.
  BoatData::instance->islandDictionary.clear();
  if (!list->_prefabs.empty() && _distance > 0) Generate(list->_prefabs.front());
  // Sent even when nothing was generated, so listeners are not left waiting for a port without
  // islands.
  Signals::Get<IslandGenerationCompleteSignal>().Dispatch();
  if (_waterObjectsGenerator) _waterObjectsGenerator->GenerateOffIslands();
}

void IslandsGeneration::Generate(const PortPrefabs& port) {
  const std::vector<Generable> islands = GetGenerablesList(port.generable);
  const std::vector<Ref<engine::Object>> points = SpawnPoints();
  std::vector<IslandWish> wishes;
  std::vector<float> pointsX;
  // Both lists keep the order of their sources, so the indices in a spot hold for `islands` and
  // `points` as well.
  for (const Generable& island : islands) wishes.push_back(WishOf(island));
  for (const auto& point : points) pointsX.push_back(point->Position().x);

  for (const IslandSpot& spot : LayOutIslands(wishes, pointsX)) {
    engine::Object& point = *points[spot.point];
    const engine::Object& original = *islands[spot.island].obj;
    // The point itself moves along with a crowded island, so the position recorded in the
    // dictionary below includes the shift.
    ExtendedMethods::SetPositionX(point, spot.x);
    const engine::Vec3 position{spot.x, original.Position().y, _objectStartPosition.z};
    const auto copy = engine::Instantiate(original, {Owner(), position, engine::FromAngle(0)});
    // Comes after the copy is placed, since the edges are read as world positions.
    // IslandsPositionsAndSizes must sit on the same object as this component.
    Get<IslandsPositionsAndSizes>()->AddIslandInfo(*copy);
    BoatData::instance->islandDictionary.push_back({copy, point.Position()});
    HandleIsland(*copy);
  }
}

void IslandsGeneration::HandleIsland(engine::Object& copy) {
  if (const auto edges = copy.Get<GetObjectEdges>()) edges->GetObjectEdgePoints();  // what lies under it gives way
  if (const auto link = copy.Get<Reusable::LinkPos::LinkPositionIsland>()) {
    link->target = _horizont;
    link->SetOffsetY();
  }
  const auto island = copy.Get<Island>();
  // A copy without an Island has its edges and link set up but nothing to open, so no buttons are
  // wired for it.
  if (!island) return;
  island->onOpen.AddListener(this, [this] { _onOpen.Dispatch(); });
  island->onClose.AddListener(this, [this] { _onClose.Dispatch(); });
  if (const auto zone = copy.GetInChildren<OnBoatDetected>()) WireButtons(*island, *zone);
}

void IslandsGeneration::WireButtons(Island& island, OnBoatDetected& zone) {
  // The answer is worked out afresh at each event. Island sets or clears `opened` before it sends
  // onOpen or onClose, so ShowButtons already sees the new state.
  const auto show = [this, &zone] { ShowButtons(zone.boatIn); };
  for (engine::ActionEvent* change : {&zone._onBoatEnter, &zone._onBoatExit, &island.onOpen, &island.onClose}) {
    change->AddListener(this, show);
  }
  // All islands share this button and each adds its own listener; the check of boatIn lets only
  // the one with the boat in its zone respond. The press goes through the island's own click
  // handler.
  _openButton->onClick.AddListener(&zone, [&zone, click = island.Get<OnObjectClick>()] {
    if (zone.boatIn) click->OnClick();
  });
}

// The three share one corner of the screen.
void IslandsGeneration::ShowButtons(bool atIsland) {
  // Exactly one button shows: close while any island is open, otherwise open with the boat at an
  // island, and spray elsewhere.
  const bool open = bool(Island::opened);
  _closeButton->Owner().SetActive(open);
  _openButton->Owner().SetActive(atIsland && !open);
  _sprayButton->SetActive(!atIsland && !open);
}

}  // namespace Game::Games::Boats::Water
