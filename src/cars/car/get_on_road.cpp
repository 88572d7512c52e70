/*
 * Counts enter and exit events with road colliders, known by "Road" in their object's name, and
 * keeps onRoad in step.
 */
#include "cars/car/get_on_road.h"

#include "engine/physics/collider.h"

namespace Roadvale {
namespace {

bool IsRoad(const engine::Collider& collider) { return collider.Owner().Name().find("Road") != std::string::npos; }

}  // namespace

void GetOnRoad::Describe(engine::Type<GetOnRoad>& type) { type.Field("onRoad", &GetOnRoad::onRoad, engine::ReadOnly); }
ENGINE_COMPONENT(GetOnRoad);

void GetOnRoad::OnCollisionEnter(const engine::Collision& hit) {
  if (!IsRoad(hit.other)) return;
  ++_roads;
  onRoad = true;
}

void GetOnRoad::OnCollisionStay(const engine::Collision& hit) {
  // Lift leaves the count alone, so a contact that lasts is what sets the flag again.
  if (IsRoad(hit.other)) onRoad = true;
}

void GetOnRoad::OnCollisionExit(const engine::Collision& hit) {
  if (!IsRoad(hit.other)) return;
  _roads = std::max(_roads - 1, 0);
  onRoad = _roads > 0;
}

}  // namespace Roadvale
