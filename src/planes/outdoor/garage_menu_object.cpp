/*
 * Animates the garage carousel: gates that slide, heroes that appear after a delay, a sky that
 * blends between garages, and an arrow that pulses. Each of these keeps its running tween in a
 * member and kills it before starting another, so the latest request wins and no two tweens write
 * the same value. The sky and the arrow remember their starting look, so that they can return to
 * it.
 */
#include "planes/outdoor/garage_menu_object.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Planes::Outdoor {

using engine::Ease;

void GarageMenuObject::Describe(engine::Type<GarageMenuObject>& type) {
  type.Field("gate", &GarageMenuObject::gate, engine::Required)
      .Field("hero", &GarageMenuObject::hero)
      .Field("bg", &GarageMenuObject::bg, engine::Required)
      .Field("topColor", &GarageMenuObject::topColor)
      .Field("bottomColor", &GarageMenuObject::bottomColor)
      .Field("openedGatePosY", &GarageMenuObject::openedGatePosY)
      .Field("doorOpeningSound", &GarageMenuObject::doorOpeningSound)
      .Field("isOpenGate", &GarageMenuObject::isOpenGate, engine::ReadOnly);
}
ENGINE_COMPONENT(GarageMenuObject);

void GarageMenuObject::OpenOrCloseGate(bool isOpen, std::function<void()> onComplete) {
  // Without this, a close called during an opening would leave two tweens pulling the gate's
  // height.
  _gateTween.Kill();
  // Set as soon as movement is asked for, so it tells where the gate is heading and not where it
  // is.
  isOpenGate = isOpen;
  // The sound starts at once, before the half second an opening gate waits. A missing clip or
  // player only means silence.
  if (doorOpeningSound)
    if (const auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(doorOpeningSound);
  _gateTween = engine::tween::LocalMoveY(*gate, isOpen ? openedGatePosY : 0, 0.5f).SetDelay(isOpen ? 0.5f : 0);
  // Calling an empty std::function would throw, so it is attached only when there is one.
  if (onComplete) _gateTween.OnComplete(std::move(onComplete));
}

void GarageMenuObject::EnableAnimator(bool value) {
  if (!_animator) _animator = Get<engine::Animator>();
  // A building without an animator is allowed, and the call then does nothing.
  if (!_animator) return;
  _animator->SetEnabled(value);
  if (!value) _animator->Rebind();
}

void GarageMenuObject::SetHeroActive(bool state, float time) {
  // Only the last request counts: asking to show after 1 second and then, before that, to hide
  // after 0.2 leaves him hidden.
  _heroDelay.Kill();
  _heroDelay = engine::tween::After(this, time, [this, state] { state ? ShowHero() : HideHero(); });
}

void GarageMenuObject::SetSortingOrder(int order) { bg->sortingOrder = order; }

void GarageMenuObject::ShowHero() {
  if (hero) hero->SetActive(true);
}

void GarageMenuObject::HideHero() {
  if (hero) hero->SetActive(false);
}

void SkyView::Describe(engine::Type<SkyView>& type) {
  type.Field("sprite", &SkyView::sprite, engine::Required)
      .Field("startColor1", &SkyView::startColor1, engine::ReadOnly)
      .Field("startColor2", &SkyView::startColor2, engine::ReadOnly);
}
ENGINE_COMPONENT(SkyView);

void SkyView::OnStart() {
  // Must run before the first ColorTo, or a half-blended sky would be remembered as the original.
  engine::Material& material = sprite->OwnMaterial();
  startColor1 = material.GetColor("_Color");
  startColor2 = material.GetColor("_Color2");
}

void SkyView::OnDestroy() {
  // The renderer may be destroyed before this component, and then there is no material to restore.
  if (!sprite) return;
  engine::Material& material = sprite->OwnMaterial();
  material.SetColor("_Color", startColor1);
  material.SetColor("_Color2", startColor2);
}

void SkyView::ColorTo(engine::Color toTopColor, engine::Color toBottomColor, float time) {
  _colorTween.Kill();
  engine::Material& material = sprite->OwnMaterial();
  // Starts from what the sky shows now, so a blend cut short by another carries on without a jump
  // in colour.
  const engine::Color fromTop = material.GetColor("_Color2"), fromBottom = material.GetColor("_Color");
  // With a time of 0.5 the blend lasts 1 second, and at 0.25 seconds each colour is a quarter of
  // the way. The end colours are captured by value, because the lambda runs long after this call
  // has returned.
  _colorTween = engine::tween::Value(this, 0.f, 1.f, 2 * time, [=, this](float share) {
    engine::Material& sky = sprite->OwnMaterial();
    sky.SetColor("_Color2", engine::Lerp(fromTop, toTopColor, share));
    sky.SetColor("_Color", engine::Lerp(fromBottom, toBottomColor, share));
  });
}

void ButtonAnimation::Describe(engine::Type<ButtonAnimation>& type) {
  type.Field("delta", &ButtonAnimation::delta)
      .Field("button", &ButtonAnimation::button)
      .Action("ScaleAnimation", &ButtonAnimation::ScaleAnimation)
      .Action("StopAnimation", &ButtonAnimation::StopAnimation);
}
ENGINE_COMPONENT(ButtonAnimation);

void ButtonAnimation::OnCreate() {
  if (!button) button = Get<engine::RectTransform>();
  _defaultState = button->SizeDelta();
  // The same delta is added to both sides, whatever the shape: with 100, a 200 by 80 arrow swells
  // to 300 by 180.
  _scaledState = _defaultState + engine::Vec2(delta);
}

void ButtonAnimation::ScaleAnimation() {
  // Calling this on an arrow that already pulses restarts the growth from its present size,
  // without a second loop.
  _pulse.Kill();
  Grow();
}

void ButtonAnimation::Grow() {
  _pulse = engine::tween::To(
               this, [this] { return button->SizeDelta(); }, [this](engine::Vec2 size) { button->SetSizeDelta(size); },
               _scaledState, 0.7f)
               .SetEase(Ease::InSine)
               .OnComplete(this, &ButtonAnimation::Shrink);
}

void ButtonAnimation::Shrink() {
  _pulse = engine::tween::To(
               this, [this] { return button->SizeDelta(); }, [this](engine::Vec2 size) { button->SetSizeDelta(size); },
               _defaultState, 0.7f)
               .SetEase(Ease::OutSine)
               .OnComplete(this, &ButtonAnimation::Grow);
}

void ButtonAnimation::StopAnimation() {
  _pulse.Kill();
  if (!button) return;
  // Eases back to the normal size from wherever the pulse was; with no completion handler, the
  // loop ends here.
  _pulse = engine::tween::To(
      this, [this] { return button->SizeDelta(); }, [this](engine::Vec2 size) { button->SetSizeDelta(size); },
      _defaultState, 0.3f);
}

}  // namespace Kivo::Planes::Outdoor
