#pragma once

#include <cmath>

namespace engine {

// The sine of an angle in whole turns, within a thousandth: close enough for a particle, at a fraction of the cost.
inline float QuickSine(float turns) {
  constexpr float kRounder = 12582912;  // adding 1.5 * 2^23 leaves a float no bits for a fraction
  const float x = turns - (turns + kRounder - kRounder);
  const float parabola = 16 * x * (0.5f - std::abs(x));
  return parabola * (0.775f + 0.225f * std::abs(parabola));
}

inline float QuickCosine(float turns) { return QuickSine(turns + 0.25f); }

}  // namespace engine
