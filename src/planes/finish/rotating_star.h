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
  // Up by one unit from `fromY` and back, for ever, at a third of its swing's pace.
  void FloatFrom(float fromY);
  // Stops every motion of the star and of its picture.
  void StopMoving();
  // The picture swells as the star is caught; the tween ends there.
  engine::Tween PopPicture();

  engine::Tween _floatTween;
  engine::Ref<engine::ParticleSystem> particle;  // optional
  engine::Ref<engine::Object> star;
  float _time = 1;  // seconds of a swing, and of a pulse
  float _scaleDuration = 0.4f;
  float _rotateDelta = 10;
  engine::Tween _scaleTween;
  engine::Tween _rotateTween;
};

}  // namespace Kivo::Planes
