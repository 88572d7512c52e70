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
  _rotateDelta = engine::RandomValue() > 0.5f ? 10 : -10;
  RotateAnimation();
}

void RotatingStar::RotateAnimation() {
  star->SetLocalAngle(_rotateDelta);
  _rotateTween.Kill();
  _rotateTween = ToAndFro(engine::tween::LocalRotate(*star, -_rotateDelta, _time));
}

void RotatingStar::ScaleAnimation() {
  const float scale = star->LocalScale().x;
  star->SetLocalScale(scale);
  _scaleTween.Kill();
  _scaleTween = ToAndFro(engine::tween::Scale(*star, {scale + 0.15f, scale + 0.15f, scale}, _scaleDuration));
}

}  // namespace Kivo::Planes
