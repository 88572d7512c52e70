#pragma once

#include "engine/engine.h"
#include "engine/render/sorting.h"

namespace Kivo::Planes {

// Where its object's sorting group, if it has one, belongs in the flight and among the planes to choose from.
class SceneSorting : public engine::Component {
 public:
  static void Describe(engine::Type<SceneSorting>& type);

  void SetLayerPlanes() { Sort(_planesLayerID, _planesOrderInLayer); }
  void SetLayerOutdoor() { Sort(_outdoorLayerID, _outdoorOrderInLayer); }

 protected:
  int _outdoorOrderInLayer = 0;
  int _planesOrderInLayer = 0;

 private:
  void Sort(engine::SortingLayer layer, int order);

  engine::SortingLayer _outdoorLayerID;
  engine::SortingLayer _planesLayerID;
};

}  // namespace Kivo::Planes
