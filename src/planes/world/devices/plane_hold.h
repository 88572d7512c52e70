#pragma once

#include "engine/engine.h"
#include "planes/plane_data.h"
#include "planes/vehicle/plane_hit_trigger.h"

namespace Kivo::Planes::Devices {

// The plane behind a collider that met a device, if it was the plane's hit trigger.
inline engine::Ref<Vehicles::PlaneBehaviour> PlaneOf(engine::Collider& other) {
  const engine::Ref<Vehicles::PlaneHitTrigger> hit = other.Get<Vehicles::PlaneHitTrigger>();
  return hit ? hit->planeBehaviour : nullptr;
}

// Sends away the flock and the companion that fly with the chosen plane.
void SendCompanyAway();

// What the plane shows of itself, to be turned and shrunk: its picture when it has one, or the whole plane.
engine::Object& PlanePicture(Vehicles::PlaneBehaviour& plane);

}  // namespace Kivo::Planes::Devices
