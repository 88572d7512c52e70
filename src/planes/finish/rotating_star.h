#pragma once

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_handle.h"

namespace Kivo::Planes {

// A star that swings and pulses, each at a pace of its own.
class RotatingStar : public engine::Component {
 public:
  static void Describe(engine::Type<RotatingStar>& type);

  virtual void InitStar();  // draws its paces and starts the swing
  virtual void RotateAnimation();
  void ScaleAnimation();

 protected:
  engine::Ref<engine::ParticleSystem> particle;  // optional
  engine::Ref<engine::Object> star;
  float _time = 1;  // seconds of a swing, and of a pulse
  float _scaleDuration = 0.4f;
  float _rotateDelta = 10;
  engine::Tween _scaleTween;
  engine::Tween _rotateTween;
};

}  // namespace Kivo::Planes
