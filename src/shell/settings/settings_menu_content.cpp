/*
 * Opens and closes one settings page. SetActiveTab recolours the heading and switches the content;
 * an opening page also takes over the shared scroll view, slides in and announces its type by
 * signal.
 */
#include "shell/settings/settings_menu_content.h"

#include "engine/tween/tween.h"

namespace Kivo::Common::Screens::SettingsMenu {

using namespace Utils::Messaging;

void SettingsMenuContent::Describe(engine::Type<SettingsMenuContent>& type) {
  type.Field("_canScroll", &SettingsMenuContent::_canScroll)
      .Field("_type", &SettingsMenuContent::_type)
      .Field("_head", &SettingsMenuContent::_head, engine::Required)
      .Field("_content", &SettingsMenuContent::_content, engine::Required)
      .Field("_rect", &SettingsMenuContent::_rect, engine::Required)
      .Field("_activeTextColor", &SettingsMenuContent::_activeTextColor)
      .Field("_inactiveTextColor", &SettingsMenuContent::_inactiveTextColor);
}
ENGINE_COMPONENT(SettingsMenuContent);

// Read before the first slide: the tab bar may open this page before its own first step.
engine::Vec2 SettingsMenuContent::InitialPosition() {
  if (!_initialPosition) _initialPosition = _content->AnchoredPosition();
  return *_initialPosition;
}

void SettingsMenuContent::OnDisable() {
  // The kill comes first, so that the slide can no longer move the content once its place,
  // scrolled or slid, is restored.
  _showTween.Kill();
  if (_canScroll) _content->SetAnchoredPosition(InitialPosition());
}

void SettingsMenuContent::SetActiveTab(bool value) {
  // Choosing the open page again neither replays the slide nor sends the signal.
  if (std::exchange(_isActive, value) == value) return;
  _head->color = value ? _activeTextColor : _inactiveTextColor;
  SetTabContentState(value);
}

void SettingsMenuContent::SetTabContentState(bool value) {
  _content->Owner().SetActive(value);
  if (!value) return;
  _rect->content = _canScroll ? _content : nullptr;
  // Speed left over from the previous page would otherwise carry this one along.
  _rect->StopMovement();
  PlayShowAnimation();
  Signals::Get<SettingsMenuTabChangedSignal>().Dispatch(_type);
}

void SettingsMenuContent::PlayShowAnimation() {
  constexpr float kSlide = 100, kSeconds = 0.3f;
  const auto setX = [this](float x) { _content->SetAnchoredPosition({x, _content->AnchoredPosition().y}); };
  const float restingX = InitialPosition().x;
  // Must precede setX, because the old tween's OnKill puts x at rest and would undo the new start.
  // With a resting x of 20, the page starts at 120 and returns to 20.
  _showTween.Kill();
  setX(restingX + kSlide);
  _showTween = engine::tween::AnchoredMoveX(*_content, restingX, kSeconds).OnKill(this, [=] { setX(restingX); });
}

}  // namespace Kivo::Common::Screens::SettingsMenu
