/*
 * Places the gate's door just behind the plane in the drawing order.
 */
#include "planes/session/planes_garage_new.h"

namespace Kivo::Planes::Outdoor {

void PlanesGarageNew::Describe(engine::Type<PlanesGarageNew>& type) {
  type.Field("_gate", &PlanesGarageNew::_gate, engine::Required)
      .Field("_doorSorting", &PlanesGarageNew::_doorSorting, engine::Required)
      .Field("_doorMask", &PlanesGarageNew::_doorMask, engine::Required);
}

void PlanesGarageNew::SetSortingBehindPlane(const engine::SortingGroup& planeSorting) {
  _doorSorting->sortingLayer = planeSorting.sortingLayer;
  // Orders compare only within one layer, so the layer is copied too: a plane at 200 puts the door
  // at 199.
  _doorSorting->sortingOrder = planeSorting.sortingOrder - 1;
}

ENGINE_COMPONENT(PlanesGarageNew);

}  // namespace Kivo::Planes::Outdoor
