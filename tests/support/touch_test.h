#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

// An engine test with fingers. Points are pixels from the bottom left; each move takes its frames.
class TouchTest : public EngineTest {
 protected:
  void Press(engine::Vec2 point, engine::PointerId finger = 0) {
    _position = point;
    engine::FeedPress(finger, point);
    RunFrames();
  }
  void MoveTo(engine::Vec2 point, int frames = 1, engine::PointerId finger = 0) {
    const engine::Vec2 from = std::exchange(_position, point);
    for (int i = 1; i <= frames; ++i) {
      engine::FeedMove(finger, engine::Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames)));
      RunFrames();
    }
  }
  void Release(engine::PointerId finger = 0) {
    engine::FeedRelease(finger);
    RunFrames();
  }
  void Tap(engine::Vec2 point) {
    Press(point);
    Release();
  }
  // The active UI object of that name.
  void TapOn(std::string_view name) { TapOn(*engine::FindObject(name)); }
  void TapOn(const engine::Object& object) {
    Tap(object.GetInParents<engine::Canvas>()->WorldToScreen(object.Position()));
  }

 private:
  engine::Vec2 _position{};
};
