#pragma once

#include "engine/engine.h"

namespace Kivo::Planes {

// A view of a station's game for a screen `aspect` wide for each unit high, at the game's depth.
struct StationFraming {
  engine::Vec2 centre{0};
  float halfHeight = 0;
};

// The smallest view that shows `area` whole on the screen and keeps it clear of the flight's corner buttons at the
// top: either below them, or between them where the screen is wide enough.
StationFraming FrameStation(engine::Rect area, float aspect);

// Part of a station's game that the camera shows, at every screen shape, while the child plays there. Its station looks
// at the first one it is given; `Frame` turns it to this one, gliding there while the game is played, or else for the
// next time the child comes in.
class StationView final : public engine::Component {
 public:
  static void Describe(engine::Type<StationView>& type);

  // Where `area` lies in the world now.
  engine::Rect Area() const;
  void Frame();

 private:
  engine::Rect area;  // in its own object's frame
};

}  // namespace Kivo::Planes
