#pragma once

namespace engine {

// The shape of a motion in time. In starts gently, Out ends gently. Back overshoots, Elastic rings, Bounce rebounds,
// and Flash swings between the start and the end several times.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash, InOutFlash,
  Flash,
};
// clang-format on

struct EaseShape {
  // Back: how far it overshoots (the default gives a tenth). Elastic: the size of the first swing.
  // Flash: the number of swings; an even number ends back at the start, and a fraction is dropped.
  float amplitude = 1.70158f;
  // Elastic: one swing, as a share of the whole (0 picks 0.3). Flash: up to 1 the swings die away, down to -1 they
  // grow.
  float period = 0;
};

// How far along a motion is after the share `t` of its time, which is clamped to [0, 1].
float Eased(Ease ease, float t, EaseShape shape = {});

}  // namespace engine
