/*
 * Tells whether an x lies on the strip, left edge in, right out: center 10 and width 4 on an
 * object at 100 cover 108 to 112.
 */
#include "planes/world/blocks/region_for_run_way.h"

namespace Kivo::Planes::Blocks {

void RegionForRunWay::Describe(engine::Type<RegionForRunWay>& type) {
  type.Field("_center", &RegionForRunWay::_center).Field("_width", &RegionForRunWay::_width);
}
ENGINE_COMPONENT(RegionForRunWay);

bool RegionForRunWay::IsOverEarht(float position) const {
  const float left = Owner().Position().x + _center - _width / 2;
  return position >= left && position < left + _width;
}

}  // namespace Kivo::Planes::Blocks
