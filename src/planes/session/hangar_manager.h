#pragma once

#include "planes/vehicle/plane_behaviour.h"

namespace Kivo::Planes {

// Stands the nearest island's hangar by the runway, and takes it away once the plane has taken off.
class HangarManager final : public engine::Component {
 public:
  static void Describe(engine::Type<HangarManager>& type);

  engine::Object& CreateHangar(float x, float yOffset);
  engine::Object& CreateHangar(const Vehicles::PlaneBehaviour& plane, float yOffset);  // ahead of it
  void DisableHangar();

 private:
  void OnStart() override;

  float _maxDistance = 40;
  float _hangarYOffset = -5;
  engine::Ref<engine::Object> HangarObject;
};

}  // namespace Kivo::Planes
