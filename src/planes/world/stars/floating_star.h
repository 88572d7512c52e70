#pragma once

#include "planes/finish/rotating_star.h"
#include "services/sound/sound.h"

namespace Kivo::Planes {

// A star on the plane's way: it swings, pulses and, if it may move, floats up and down until the plane catches it.
class FloatingStar : public RotatingStar {
 public:
  static void Describe(engine::Type<FloatingStar>& type);

  void InitStar() override;  // free again, floating from where it hangs now
  void RotateAnimation() override;

 protected:
  // Caught: one of its sounds and its particles play, and its picture swells. The tween ends there.
  engine::Tween Pop();

  bool canMove = false;
  bool _caught = false;

 private:
  engine::Ref<Kivo::Common::Sound> _soundPlayer;
  float _defaultYPosition = 0;
};

}  // namespace Kivo::Planes
