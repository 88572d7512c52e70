#pragma once

#include "engine/core/color.h"
#include "engine/engine.h"

namespace Kivo::Boats::Specials {

// The four colours of a special island's sky, top to bottom.
struct SkyColors {
  static void Describe(engine::Type<SkyColors>& type);

  static constexpr engine::Color kUnset{173 / 255.f, 148 / 255.f, 236 / 255.f, 1};
  engine::Color ColorTop = kUnset;
  engine::Color ColorMidTop = kUnset;
  engine::Color ColorMidBot = kUnset;
  engine::Color ColorBot = kUnset;
};

}  // namespace Kivo::Boats::Specials
