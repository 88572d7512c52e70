#pragma once

#include "engine/core/screen.h"
#include "engine/scene/object.h"

namespace playtest {

struct ScreenPlace {
  engine::Vec2 pixels{};
  bool visible = false;  // that point is on the screen
};

// Where a finger would aim at the object: the middle of its UI rectangle or its collider, or else its origin.
ScreenPlace PlaceOf(engine::Object& object);

// Scripts count in fractions of the window from its top left; the engine, in pixels from the bottom left.
inline engine::Vec2 ToPixels(engine::Vec2 fractions) {
  return engine::Vec2(fractions.x, 1 - fractions.y) * engine::ScreenSize();
}
inline engine::Vec2 ToFractions(engine::Vec2 pixels) {
  return {pixels.x / engine::ScreenSize().x, 1 - pixels.y / engine::ScreenSize().y};
}

}  // namespace playtest
