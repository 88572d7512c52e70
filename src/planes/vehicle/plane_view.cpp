/*
 * Registers the plane's placement fields on top of those of VehicleView, so that the engine knows
 * them by name along with the inherited ones.
 */
#include "planes/vehicle/plane_view.h"

namespace Kivo::Planes::Outdoor {

void PlaneView::Describe(engine::Type<PlaneView>& type) {
  type.Base<VehicleView>()
      .Field("garageOffset", &PlaneView::garageOffset)
      .Field("outdoorAnchorPosition", &PlaneView::outdoorAnchorPosition)
      .Field("outdoorPlaneScale", &PlaneView::outdoorPlaneScale)
      .Field("planesScenePosition", &PlaneView::planesScenePosition);
}

ENGINE_COMPONENT(PlaneView);

}  // namespace Kivo::Planes::Outdoor
