/*
 * Finds what belongs to a plane for the devices that hold it: the company of the selected plane,
 * to be sent off, and the object to turn and shrink.
 */
#include "planes/world/devices/plane_hold.h"

#include "planes/vehicle/plane_controller.h"

namespace Kivo::Planes::Devices {

void SendCompanyAway() {
  const engine::Ref<Vehicles::PlaneBehaviour> plane = SelectedPlane();
  if (!plane) return;
  const engine::Ref<Vehicles::PlaneController> controller = plane->Get<Vehicles::PlaneController>();
  if (!controller) return;
  for (const engine::Ref<engine::Component>& company :
       {controller->currentBirdFlock, controller->currentFollowingBot}) {
    if (!company) continue;
    // The company is kept as plain components, so the cast picks out those that can fly away and
    // passes over the others.
    if (auto* companion = dynamic_cast<Vehicles::ICompanion*>(company.Get())) companion->FlyAwayImmediately();
  }
}

engine::Object& PlanePicture(Vehicles::PlaneBehaviour& plane) {
  const engine::Ref<Vehicles::PlaneController> controller = plane.Get<Vehicles::PlaneController>();
  return controller && controller->rotatingBody ? *controller->rotatingBody : plane.Owner();
}

}  // namespace Kivo::Planes::Devices
