/*
 * Reuses a fixed set of tiles as an endless strip. A tile hands itself to AddToPool once the plane
 * is too far from it, and OnFrame takes one back out to lengthen the strip on the side the plane
 * has moved to, or lays them all anew when the plane is too close to an end. Places are whole tile
 * lengths, which TileX turns into local x.
 */
#include "planes/runway/runway_manager.h"

#include "planes/constants_planes.h"
#include "planes/plane_data.h"
#include "planes/vehicle/plane_takeoff_controller.h"
#include "services/extended_methods.h"

namespace Kivo::Planes::Runway {
namespace {

constexpr int kHalfCount = RunwayManager::_runwayCount / 2;

}  // namespace

void RunwayManager::Describe(engine::Type<RunwayManager>& type) {
  type.Field("_runwayPrefab", &RunwayManager::_runwayPrefab, engine::Required);
}

void RunwayManager::OnCreate() {
  // As children of the manager, the tiles move with its owner after take-off and can find the
  // manager through their parents.
  for (int i = 0; i < _runwayCount; ++i) _tiles.push_back(engine::Instantiate(_runwayPrefab, {.parent = Owner()}));
  LayAround(0);
}

void RunwayManager::OnStart() {
  Vehicles::PlaneTakeoffController::onTakeoffCompleteAction.AddListener(this,
                                                                        &RunwayManager::SetPositionAfterPlaneTakeoff);
}

void RunwayManager::SetPositionAfterPlaneTakeoff() {
  ExtendedMethods::SetPositionY(Owner(), ConstantsPlanes::roadNewPositionY);
}

void RunwayManager::AddToPool(Runway& tile) {
  _runwayList.push_back(tile);
  tile.Owner().SetActive(false);
}

// A tile is due when the plane is between three and two tiles from an end. Nearer than that, it has jumped there.
void RunwayManager::OnFrame() {
  const auto plane = SelectedPlane();
  if (!plane) return;
  const float place = plane->Owner().Position().x / _runwayLenght;
  const float offset = place - static_cast<float>(_middle);
  const float tilesToEnd = kHalfCount - std::abs(offset);
  if (tilesToEnd <= 2) return LayAround(engine::RoundToInt(place));
  // With the manager at x 0, the middle at 0 and the plane at x 14, place is about 1.47 and 2.53
  // tiles remain. The tile at place -4 is then just over 52 away and spare, so it goes to place 5.
  if (tilesToEnd < 3 && !_runwayList.empty()) Extend(offset > 0 ? 1 : -1);
}

void RunwayManager::LayAround(int middle) {
  _middle = middle;
  // All tiles are about to be laid; one left in the pool would later be pulled out of the strip by
  // Extend.
  _runwayList.clear();
  int place = middle - kHalfCount;
  for (const auto& tile : _tiles) Lay(*tile, place++);
}

void RunwayManager::Extend(int direction) {
  _middle += direction;
  Lay(*_runwayList.back(), _middle + direction * kHalfCount);
  _runwayList.pop_back();
}

void RunwayManager::Lay(Runway& tile, int place) {
  ExtendedMethods::SetLocalPositionX(tile.Owner(), TileX(place));
  tile.Owner().SetActive(true);
}

ENGINE_COMPONENT(RunwayManager);

bool Runway::OutOfCameraView() const {
  const auto plane = SelectedPlane();
  return plane && std::abs(plane->Owner().Position().x - Owner().Position().x) > _distanceToDisableByX;
}

void Runway::OnFrame() {
  if (OutOfCameraView()) Owner().GetInParents<RunwayManager>()->AddToPool(*this);
}

ENGINE_COMPONENT(Runway);

}  // namespace Kivo::Planes::Runway
