/*
 * Adds floating, sound and being caught to the rotating star: InitStar notes the resting height
 * that RotateAnimation floats from, and Pop ends the movement.
 */
#include "planes/world/stars/floating_star.h"

namespace Kivo::Planes {

void FloatingStar::Describe(engine::Type<FloatingStar>& type) {
  type.Base<RotatingStar>().Field("canMove", &FloatingStar::canMove);
}

void FloatingStar::InitStar() {
  _caught = false;
  _soundPlayer = Get<Kivo::Common::Sound>();
  _defaultYPosition = Owner().LocalPosition().y;
  RotatingStar::InitStar();
  ScaleAnimation();
}

void FloatingStar::RotateAnimation() {
  if (canMove) FloatFrom(_defaultYPosition);
  RotatingStar::RotateAnimation();
}

engine::Tween FloatingStar::Pop() {
  // Set before anything plays, so that subclasses checking it ignore further touches.
  _caught = true;
  if (_soundPlayer) _soundPlayer->PlayRandomSound();  // a star of the sky has a few to choose from
  StopMoving();
  if (particle) particle->Play();
  return PopPicture();
}

}  // namespace Kivo::Planes
