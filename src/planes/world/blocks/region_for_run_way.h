#pragma once

#include "engine/engine.h"

namespace Kivo::Planes::Blocks {

// The stretch of an island that is land.
class RegionForRunWay final : public engine::Component {
 public:
  static void Describe(engine::Type<RegionForRunWay>& type);

  bool IsOverEarht(float position) const;

 private:
  float _center = 0;  // from its object's x
  float _width = 0;
};

}  // namespace Kivo::Planes::Blocks
