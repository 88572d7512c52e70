/*
 * Exposes two pairs of sorting layer and order, and two actions that apply one pair or the other
 * to the object's sorting group.
 */
#include "planes/vehicle/scene_sorting.h"

namespace Kivo::Planes {

void SceneSorting::Describe(engine::Type<SceneSorting>& type) {
  type.Field("_outdoorLayerID", &SceneSorting::_outdoorLayerID)
      .Field("_outdoorOrderInLayer", &SceneSorting::_outdoorOrderInLayer)
      .Field("_planesLayerID", &SceneSorting::_planesLayerID)
      .Field("_planesOrderInLayer", &SceneSorting::_planesOrderInLayer)
      .Action("SetLayerPlanes", &SceneSorting::SetLayerPlanes)
      .Action("SetLayerOutdoor", &SceneSorting::SetLayerOutdoor);
}

// An object without a sorting group is left as it is, so both actions may be called on it.
void SceneSorting::Sort(engine::SortingLayer layer, int order) {
  const auto group = Get<engine::SortingGroup>();
  if (!group) return;
  group->sortingLayer = layer;
  group->sortingOrder = order;
}

}  // namespace Kivo::Planes
