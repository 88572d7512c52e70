/*
 * Maps a share of time to a share of a motion. Eased clamps the time and sends the flash family to
 * Flashing, which cuts it into swings, and everything else straight to Stroke. Stroke builds the
 * Out and InOut forms by mirroring EaseIn, so each family is written only once. The arithmetic on
 * Ease values depends on the order of that enum.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// Ease lists each family as In, Out, InOut, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce, Flash };
enum class Side { In, Out, InOut };

// Four arcs of the same steepness that meet at 1, the ground, with their low points at 0, 0.75,
// 0.9375 and 0.984375. This is the Out form, so EaseIn mirrors it.
float Rebounds(float t) {
  const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float Ringing(float t, EaseShape shape) {
  // Below 1, the arcsine of its inverse would not exist.
  const float amplitude = std::max(shape.amplitude, 1.f);
  const float period = shape.period > 0 ? shape.period : 0.3f;
  // Makes the curve arrive at exactly 1: at t = 1 the sine gives -1 / amplitude, which the factor
  // -amplitude turns into 1.
  const float phase = std::asin(1 / amplitude);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / period - phase);
}

float EaseIn(Family family, float t, EaseShape shape) {
  // Both ends are fixed because some curves miss them: Expo would start at 1/1024.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
    case Family::Flash: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return Ringing(t, shape);
    // Falls below 0 before it rises: with the default amplitude it is about -0.088 at t = 0.5.
    case Family::Back: return t * t * ((shape.amplitude + 1) * t - shape.amplitude);
    case Family::Bounce: return 1 - Rebounds(1 - t);
  }
  return t;
}

float Stroke(Ease ease, float t, EaseShape shape) {
  if (ease == Ease::Linear || ease == Ease::Flash) return t;
  // OutQuad is 4 places after InSine: 4 / 3 gives family 1, Quad, and 4 % 3 gives side 1, Out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  switch (static_cast<Side>(index % 3)) {
    case Side::In: return EaseIn(family, t, shape);
    case Side::Out: return 1 - EaseIn(family, 1 - t, shape);
    case Side::InOut: break;
  }
  // Each half runs the curve at double speed and half height: InOutQuad at 0.75 is 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? EaseIn(family, 2 * t, shape) / 2 : 1 - EaseIn(family, 2 - 2 * t, shape) / 2;
}

float Flashing(Ease ease, float t, EaseShape shape) {
  const int swings = std::max(static_cast<int>(shape.amplitude), 1);
  const float position = t * static_cast<float>(swings);
  // At t = 1 the position equals the number of swings, which must still count as the end of the
  // last one.
  const int swing = std::min(static_cast<int>(position), swings - 1);
  // Where the motion turns round after so many swings: 0, 1, 0, ..., drawn toward its end or its start.
  const auto turningPoint = [&](int turn) {
    const float along = static_cast<float>(turn) / static_cast<float>(swings);
    const auto extreme = static_cast<float>(turn % 2);
    // With 4 swings, a period of 1 puts the peaks at 0.75 and 0.25, and -1 puts them at 0.25 and
    // 0.75. At 0 they all reach 1.
    const float period = std::clamp(shape.period, -1.f, 1.f);
    return period > 0 ? std::lerp(extreme, static_cast<float>(swings % 2), period * along)
                      : std::lerp(extreme, 0.f, -period * (1 - along));
  };
  return std::lerp(turningPoint(swing), turningPoint(swing + 1),
                   Stroke(ease, position - static_cast<float>(swing), shape));
}

}  // namespace

float Eased(Ease ease, float t, EaseShape shape) {
  t = std::clamp(t, 0.f, 1.f);
  return ease >= Ease::InFlash ? Flashing(ease, t, shape) : Stroke(ease, t, shape);
}

}  // namespace engine
