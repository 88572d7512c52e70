/*
 * Builds both ends of the route from one port template, chosen by the island of the current boat.
 * Creation only subscribes to the signal that the scene has loaded; that signal makes the start
 * port at once and the finish port a moment later. The start's name as created is kept in
 * CurrentPort, from which PortName cuts the name that the progress report uses.
 */
#include "boats/ride/boats_manager.h"

#include "boats/boat/boat_data.h"
#include "boats/constants_boat.h"
#include "boats/islands/island.h"
#include "boats/ride/boats_garrage.h"
#include "boats/world/day_night.h"
#include "engine/render/camera/camera.h"
#include "framework/transition/scene_transition.h"

namespace {

constexpr float kFinishDelay = 0.01f;

}  // namespace

void BoatsManager::PortData::Describe(engine::Type<PortData>& type) {
  type.Field("portPrefab", &PortData::portPrefab, engine::Required).Field("IslandType", &PortData::islandType);
}

void BoatsManager::Describe(engine::Type<BoatsManager>& type) {
  // First, so that the port stands before anything else hears that the scene has loaded.
  type.Field("_portDatas", &BoatsManager::_portDatas, engine::Required)
      .Field("_finishPortDistance", &BoatsManager::_finishPortDistance)
      .Property("CurrentPort", &BoatsManager::CurrentPort)
      .Action("CloseIsland", &BoatsManager::CloseIsland)
      .StepOrder(-70);
}
ENGINE_COMPONENT(BoatsManager);

engine::Object& BoatsManager::viewer() { return engine::Camera::Main()->Owner(); }

void BoatsManager::OnCreate() {
  instance = this;
  SceneTransition::onBoatsLoaded.AddListener(this, &BoatsManager::Init);
}

void BoatsManager::Init() {
  // Unsubscribes first, so that a later load signal cannot make this instance build its ports
  // again.
  SceneTransition::onBoatsLoaded.RemoveListener(this, &BoatsManager::Init);
  CreateStart();
  CallAfter("CreateFinish", kFinishDelay, &BoatsManager::CreateFinish);
}

const BoatsManager::PortData& BoatsManager::PortOfBoat() const {
  const IslandType island = BoatData::instance ? BoatData::instance->Island() : IslandType::None;
  const auto found = std::ranges::find(_portDatas, island, &PortData::islandType);
  // An island without an entry gets the first port, so the list must hold at least one. Without a
  // boat record, None is looked up in the same way.
  return found == _portDatas.end() ? _portDatas.front() : *found;
}

// Without the suffix find returns npos and substr keeps the whole name, so "PortSeaport(Clone)"
// and "PortSeaport" both give "PortSeaport".
std::string BoatsManager::PortName() const { return CurrentPort.substr(0, CurrentPort.find("(Clone)")); }

void BoatsManager::CreateStart() {
  const auto start = engine::Instantiate(engine::LoadTemplate(PortOfBoat().portPrefab), {.position = engine::Vec3(0)});
  // Read before the renaming below, so that CurrentPort never carries the "_start" ending.
  CurrentPort = start->Name();
  start->SetName(PortName() + "_start");
}

void BoatsManager::CreateFinish() {
  engine::Destroy(_finish);
  _finish = engine::Instantiate(engine::LoadTemplate(PortOfBoat().portPrefab),
                                {.position = engine::Vec3(_finishPortDistance, 0, 0)});
  _finish->SetName(_finish->Name() + std::string(ConstantsBoat::finishPort_postfix));
  // The copy brings a boathouse of its own, whose start would open the door and run the boat out
  // once more, so it is switched off as soon as it is made. The result is used unchecked: each
  // port template needs a BoatsGarrage inside.
  _finish->GetInChildren<Game::Games::Boats::BoatsGarrage>()->Owner().SetActive(false);
  if (const auto night = _finish->Get<NightMode>()) night->Switch();
}

void BoatsManager::CloseIsland() { Game::Games::Boats::Island::CloseIsland(); }
