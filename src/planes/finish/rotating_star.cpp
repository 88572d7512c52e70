/*
 * Gives a star its endless motions: a swing, a pulse and a slow float, each a tween that runs to
 * and fro. InitStar draws the paces, so it belongs before ScaleAnimation and FloatFrom, which
 * otherwise use the defaults. Starting a motion again kills its earlier tween first, so that two
 * never pull at the same value.
 */
#include "planes/finish/rotating_star.h"

#include "engine/tween/tween.h"

namespace Kivo::Planes {
namespace {

engine::Tween ToAndFro(engine::Tween tween) {
  return tween.SetEase(engine::Ease::InOutSine).SetLoops(engine::kForever, engine::LoopType::Yoyo);
}

}  // namespace

void RotatingStar::Describe(engine::Type<RotatingStar>& type) {
  type.Field("particle", &RotatingStar::particle).Field("star", &RotatingStar::star, engine::Required);
}

void RotatingStar::InitStar() {
  _time = engine::RandomRange(0.7f, 1.f);
  _scaleDuration = engine::RandomRange(0.35f, 0.45f);
  // The sign decides which side the star leans to first.
  _rotateDelta = engine::RandomValue() > 0.5f ? 10 : -10;
  RotateAnimation();
}

void RotatingStar::RotateAnimation() {
  // Starting at one end makes the swing even: from 10 to -10 degrees and back.
  star->SetLocalAngle(_rotateDelta);
  _rotateTween.Kill();
  _rotateTween = ToAndFro(engine::tween::LocalRotate(*star, -_rotateDelta, _time));
}

void RotatingStar::ScaleAnimation() {
  const float scale = star->LocalScale().x;
  star->SetLocalScale(scale);
  _scaleTween.Kill();
  // From a scale of 1 the star pulses between 1 and 1.15; its depth keeps its scale.
  _scaleTween = ToAndFro(engine::tween::Scale(*star, {scale + 0.15f, scale + 0.15f, scale}, _scaleDuration));
}

void RotatingStar::FloatFrom(float fromY) {
  const engine::Vec3 at = Owner().LocalPosition();
  Owner().SetLocalPosition(engine::Vec3(at.x, fromY, at.z));
  _floatTween.Kill();
  // With _time between 0.7 and 1, one way takes 2.1 to 3 seconds.
  _floatTween = ToAndFro(engine::tween::LocalMoveY(Owner(), fromY + 1, 3 * _time));
}

void RotatingStar::StopMoving() {
  engine::tween::KillAll(star);
  engine::tween::KillAll(Owner());
  _scaleTween.Kill();
  _rotateTween.Kill();
  _floatTween.Kill();
}

engine::Tween RotatingStar::PopPicture() {
  const float s = star->LocalScale().x;
  return engine::tween::Scale(*star, engine::Vec3(s + 0.7f, s + 0.7f, s), 0.2f).SetEase(engine::Ease::InSine);
}

}  // namespace Kivo::Planes
