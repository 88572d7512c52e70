// What a tap gives a wheel on its swaying card in the garage: a turn about its own pivot.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/tween/tween.h"

namespace Roadvale::_DragableObjects {

// Turns `object` by `degrees(share)` at each share of the time, on top of whatever else turns it meanwhile, such as
// the sway of a wheel on its card: each update adds only what the curve moved on since the one before, so it ends as
// far round as it began plus `degrees(1)`, the sway going on untouched.
template <class Curve>
engine::Tween TurnOnTop(engine::Object& object, float seconds, Curve degrees) {
  auto turned = std::make_shared<float>(0);
  return engine::tween::Value(object, 0.f, 1.f, seconds, [&object, turned, degrees](float share) {
    const float now = degrees(share);
    object.SetLocalRotation(object.LocalRotation() * engine::FromAngle(now - std::exchange(*turned, now)));
  });
}

// A wobble that dies away: `swings` times to each side, the first `degrees` far.
inline engine::Tween Wobble(engine::Object& object, float degrees, float swings, float seconds) {
  return TurnOnTop(object, seconds,
                   [=](float share) {
                     return degrees * (1 - share) * std::sin(2 * std::numbers::pi_v<float> * swings * share);
                   })
      .SetEase(engine::Ease::Linear);
}

}  // namespace Roadvale::_DragableObjects
