#pragma once

#include "engine/core/random.h"

namespace Roadvale {

// What the track's scenery draws as the car or a finger plays with it: an owl's hoot, a greeting animal's move. It is a
// stream of its own, so that a tap on a tree never changes which road the shared generator lays.
inline engine::Random& SceneryRandom() {
  static engine::Random random = engine::Random::Stream("cars track scenery");
  return random;
}

}  // namespace Roadvale
