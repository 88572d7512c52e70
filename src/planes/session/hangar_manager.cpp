/*
 * Borrows the hangar object of the current block, moves it into place and shows it, then hides it
 * again when the take-off completes.
 */
#include "planes/session/hangar_manager.h"

#include "planes/vehicle/plane_takeoff_controller.h"
#include "planes/world/blocks/block_manager_new.h"

namespace Kivo::Planes {

void HangarManager::Describe(engine::Type<HangarManager>& type) {
  type.Field("_maxDistance", &HangarManager::_maxDistance).Field("_hangarYOffset", &HangarManager::_hangarYOffset);
}

void HangarManager::OnStart() {
  Vehicles::PlaneTakeoffController::onTakeoffCompleteAction.AddListener(this, &HangarManager::DisableHangar);
}

engine::Object& HangarManager::CreateHangar(float x, float yOffset) {
  HangarObject = Blocks::BlockManagerNew::GetCurrentBlockHangar();
  HangarObject->SetPosition(engine::Vec2(x, _hangarYOffset + yOffset));
  HangarObject->SetActive(true);
  return *HangarObject;
}

engine::Object& HangarManager::CreateHangar(const Vehicles::PlaneBehaviour& plane, float yOffset) {
  // A plane at x 100 with a forward x of 1 gets its hangar at 140, and one with -1 at 60.
  return CreateHangar(plane.Owner().Position().x + plane.Forward().x * _maxDistance, yOffset);
}

void HangarManager::DisableHangar() {
  // The reference is cleared along with the hiding, so a second call does nothing until another
  // hangar is placed.
  if (HangarObject) std::exchange(HangarObject, nullptr)->SetActive(false);
}

ENGINE_COMPONENT(HangarManager);

}  // namespace Kivo::Planes
