#pragma once

#include "engine/core/clock.h"
#include "engine/core/screen.h"

// Tells a click from a drag: a click is brief, and its last move ended near where it began.
struct ClickTest {
  static constexpr float ClickDelayMax = 0.15f;  // seconds

  void Init(engine::Vec2 position) { *this = {position, position, engine::Time()}; }
  bool IsClick() const {
    constexpr float kHalfFrame = engine::kFrameSeconds / 2;  // so that rounding never decides the frame at the limit
    return engine::Time() - startTime < ClickDelayMax - kHalfFrame &&
           engine::Distance(StartPos, Position) < 0.1f * engine::ScreenHeight();
  }

  engine::Vec2 StartPos{0};
  engine::Vec2 Position{0};
  float startTime = 0;
};
