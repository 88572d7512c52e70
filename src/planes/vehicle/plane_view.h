#pragma once

#include "vehicles/vehicle_view.h"

namespace Kivo::Planes::Outdoor {

// Where a plane stands in each scene.
class PlaneView final : public Kivo::Common::Vehicles::VehicleView {
 public:
  static void Describe(engine::Type<PlaneView>& type);

  std::optional<engine::Vec2> PageAnchor() const override { return outdoorAnchorPosition; }

  engine::Vec2 garageOffset{0};
  engine::Vec2 outdoorAnchorPosition{0};
  float outdoorPlaneScale = 100;
  engine::Vec2 planesScenePosition{0};  // in the hangar
};

}  // namespace Kivo::Planes::Outdoor
