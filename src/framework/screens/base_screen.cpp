/*
 * Animates a screen in and out. OnCreate puts the panel in its hidden state, Show and Hide start
 * the tweens and then call the hooks of the derived class, and the end of the panel's hiding tween
 * deactivates the object. The backdrop and the panel have separate tweens, and each new one first
 * kills the one before it, so that two do not pull at the same value.
 */
#include "framework/screens/base_screen.h"

#include "engine/tween/tween.h"

namespace OrvelCore::UI {
namespace {

constexpr float kContentDelay = 0.1f;  // seconds by which the backdrop leads

}  // namespace

void BaseScreen::Describe(engine::Type<BaseScreen>& type) {
  type.Field("_sortingLayer", &BaseScreen::_sortingLayer)
      .Field("_showType", &BaseScreen::_showType)
      .Field("_fadeScreen", &BaseScreen::_fadeScreen, engine::Required)
      .Field("_content", &BaseScreen::_content, engine::Required)
      .Field("_hidePosition", &BaseScreen::_hidePosition)
      .Field("_showPosition", &BaseScreen::_showPosition)
      .Field("_showDuration", &BaseScreen::_showDuration)
      .Field("_hideDuration", &BaseScreen::_hideDuration)
      .Field("_isThroughParentGate", &BaseScreen::_isThroughParentGate)
      .Field("_needConnectionCheckout", &BaseScreen::_needConnectionCheckout)
      .Field("_allowProcessBackButton", &BaseScreen::_allowProcessBackButton);
}

void BaseScreen::OnCreate() {
  if (_showType == ScreenShowType::Scale) {
    // The authored scale is kept before it is set to zero, since Show grows the panel back to it.
    _initialScale = _content->Owner().LocalScale();
    _content->Owner().SetLocalScale(0);
  } else {
    _content->SetAnchoredPosition(_hidePosition);
  }
  _fadeScreen->alpha = 0;
  // Last, so that a derived class finds the screen already in its hidden state. OnCreate is final,
  // which makes this hook the place for its own setup.
  OnAwakened();
}

void BaseScreen::Show() {
  OnShowVisualization();
  OnShow();
}

void BaseScreen::Hide() {
  OnHideVisualization();
  // Runs as the hiding begins, while the object is still active.
  OnHide();
}

void BaseScreen::OnShowVisualization() {
  FadeScreen(1, _showDuration);
  if (_showType == ScreenShowType::Scale) {
    ScaleContent(_initialScale, _showDuration);
  } else {
    MoveContent(_showPosition, _showDuration);
  }
}

void BaseScreen::OnHideVisualization() {
  FadeScreen(0, _hideDuration);
  const engine::Tween leaving = _showType == ScreenShowType::Scale ? ScaleContent(engine::Vec3(0), _hideDuration)
                                                                   : MoveContent(_hidePosition, _hideDuration);
  // Hangs on the panel's tween because that one ends last: with the default 0.3 seconds and the
  // delay of 0.1, the backdrop is done at 0.3 and the panel at 0.4. Deactivating on the backdrop's
  // end would cut the panel off.
  leaving.OnComplete(this, [this] { Owner().SetActive(false); });
}

void BaseScreen::FadeScreen(float to, float duration) {
  _fadeTweener.Kill();
  _fadeTweener = engine::tween::Fade(*_fadeScreen, to, duration);
}

engine::Tween BaseScreen::MoveContent(engine::Vec3 toPosition, float moveDuration) {
  _moveTweener.Kill();
  _moveTweener = engine::tween::LocalMove(_content->Owner(), toPosition, moveDuration).SetDelay(kContentDelay);
  return _moveTweener;
}

engine::Tween BaseScreen::ScaleContent(engine::Vec3 toScale, float scaleDuration) {
  _scaleTweener.Kill();
  _scaleTweener = engine::tween::Scale(_content->Owner(), toScale, scaleDuration)
                      .SetDelay(kContentDelay)
                      .SetEase(toScale == _initialScale ? engine::Ease::OutBack : engine::Ease::InBack);
  return _scaleTweener;
}

ENGINE_COMPONENT(BaseScreen);

}  // namespace OrvelCore::UI
