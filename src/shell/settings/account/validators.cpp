/*
 * Marks the controls of a form as wrong and clears the marks again. The validators share one
 * pattern: BaseValidator saves the outline's colour at creation, then calls OnAwakened so that a
 * subclass can save its own colours and listen to its control. SetInvalidColor puts the marks on
 * and ResetColor takes them off, from a form, from OnEnable or from a change of the control. Two
 * further components work on their own: one locks buttons for a moment after a click, the other
 * switches a password between masked and plain.
 */
#include "shell/settings/account/validators.h"

#include "engine/tween/tween.h"
#include "services/text/localize_extensions.h"

namespace Kivo::Common::Screens::SettingsMenu {

void BaseValidator::Describe(engine::Type<BaseValidator>& type) {
  type.Field("_outline", &BaseValidator::_outline, engine::Required)
      .Field("_invalidOutlineColor", &BaseValidator::_invalidOutlineColor);
}

void BaseValidator::OnCreate() {
  // Has to be saved before anything recolours the outline. ResetColor, which OnEnable calls as
  // well, writes this value back and would otherwise paint an unset colour.
  _initOutlineColor = _outline->color;
  OnAwakened();
}

void BaseValidator::SetInvalidColor() { _outline->color = _invalidOutlineColor; }
void BaseValidator::ResetColor() { _outline->color = _initOutlineColor; }

// --- The fields ---

void InputFieldValidator::Describe(engine::Type<InputFieldValidator>& type) {
  type.Base<BaseValidator>()
      .Field("_inputField", &InputFieldValidator::_inputField, engine::Required)
      .Field("_invalidTextColor", &InputFieldValidator::_invalidTextColor);
}

void InputFieldValidator::OnAwakened() {
  _initTextColor = _inputField->Label().color;
  // ResetColor is virtual and overridden here, so one typed character clears outline and text
  // together.
  _inputField->onValueChanged.AddListener(this, &InputFieldValidator::ResetColor);
}

void InputFieldValidator::SetInvalidColor() {
  BaseValidator::SetInvalidColor();
  _inputField->Label().color = _invalidTextColor;
}

void InputFieldValidator::ResetColor() {
  BaseValidator::ResetColor();
  _inputField->Label().color = _initTextColor;
}

ENGINE_COMPONENT(InputFieldValidator);

void ToggleValidator::Describe(engine::Type<ToggleValidator>& type) {
  type.Base<BaseValidator>().Field("_toggle", &ToggleValidator::_toggle, engine::Required);
}

void ToggleValidator::OnAwakened() {
  _toggle->onValueChanged.AddListener(this, [this] {
    // The marks go first and the listeners hear of the change after that. A listener that calls
    // SetInvalidColor in reply therefore keeps its mark.
    ResetColor();
    _changed.Dispatch();
  });
}

void ToggleValidator::OnEnable() {
  // This override replaces the base's OnEnable, so it has to clear the outline itself.
  ResetColor();
  _toggle->SetOn(false);
}

ENGINE_COMPONENT(ToggleValidator);

void ButtonValidator::Describe(engine::Type<ButtonValidator>& type) {
  type.Base<BaseValidator>()
      .Field("_fadeOutDuration", &ButtonValidator::_fadeOutDuration)
      .Field("_shakeDuration", &ButtonValidator::_shakeDuration)
      .Field("_delay", &ButtonValidator::_delay)
      .Field("_shakePower", &ButtonValidator::_shakePower);
}

// The button shakes for a moment, then its outline fades back to its own colour.
void ButtonValidator::SetInvalidColor() {
  BaseValidator::SetInvalidColor();
  // Must come before the position is read. If a second call arrives while the shake holds the
  // button at x 7 and its place is x 0, stopping puts it back to 0 first; otherwise 7 would be
  // taken for its place.
  StopShaking();
  _restPosition = Owner().LocalPosition();
  // The steps run one after another: with the default values 1.5 s of shaking, 0.5 s of waiting
  // and 2 s of fading, 4 s in all. The shake is sideways only.
  _animationSequence = engine::Sequence(this)
                           .Append(engine::tween::PunchPosition(Owner(), {float(_shakePower), 0, 0}, _shakeDuration,
                                                                {.vibrato = 10, .elasticity = 1}))
                           .AppendInterval(_delay)
                           .Append(engine::tween::Tint(*_outline, _initOutlineColor, _fadeOutDuration));
}

void ButtonValidator::ResetColor() {
  // A sequence left running would go on tinting the outline after the reset.
  StopShaking();
  BaseValidator::ResetColor();
}

// A shake cut short would leave the button off its place.
void ButtonValidator::StopShaking() {
  // Without a live sequence `_restPosition` may be its initial zero or out of date, so the button
  // must stay where it is. This is the case at the first OnEnable.
  if (!_animationSequence.IsAlive()) return;
  _animationSequence.Kill();
  Owner().SetLocalPosition(_restPosition);
}

ENGINE_COMPONENT(ButtonValidator);

// --- The buttons and the password field ---

// Keeps a second tap from coming through while the first is handled.
class ButtonInteractableTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<ButtonInteractableTrigger>& type) {
    type.Field("_buttons", &ButtonInteractableTrigger::_buttons);
  }

 private:
  void OnEnable() override {
    for (const auto& button : _buttons) button->onClick.AddListener(this, &ButtonInteractableTrigger::OnButtonClick);
  }
  void OnDisable() override {
    for (const auto& button : _buttons) {
      if (button) button->onClick.RemoveListenersOf(this);
    }
  }
  void OnAppPause(bool paused) override {
    // Coming back to the app unlocks the buttons at once, whatever the timer has left to run.
    if (!paused) SetInteractable(true);
  }

  void OnButtonClick() {
    SetInteractable(false);
    // One timer serves the whole group. After clicks at 0 s and 0.3 s the first timer is dropped
    // and the buttons unlock at 0.8 s, not at 0.5 s.
    _setInteractableTween.Kill();
    // Ignoring the time scale lets the lock end even while game time is slowed or stopped.
    _setInteractableTween = engine::tween::After(this, 0.5f, this, [this] { SetInteractable(true); }).IgnoreTimeScale();
  }
  void SetInteractable(bool value) {
    for (const auto& button : _buttons) {
      if (button) button->SetInteractable(value);
    }
  }

  std::vector<engine::Ref<engine::Button>> _buttons;
  engine::Tween _setInteractableTween;
};
ENGINE_COMPONENT(ButtonInteractableTrigger);

// The button that shows or masks the password, there only while something is typed.
class PasswordDisplayToggle final : public engine::Component {
 public:
  static void Describe(engine::Type<PasswordDisplayToggle>& type) {
    type.Field("_password", &PasswordDisplayToggle::_password, engine::Required)
        .Field("_displayPasswordObject", &PasswordDisplayToggle::_displayPasswordObject, engine::Required)
        .Field("_displayedText", &PasswordDisplayToggle::_displayedText)
        .Field("_showTerm", &PasswordDisplayToggle::_showTerm)
        .Field("_hideTerm", &PasswordDisplayToggle::_hideTerm)
        .Action("OnClick", &PasswordDisplayToggle::OnClick);
  }

  void OnClick() {
    // `_isHide` holds the look that this click applies, not the one on screen, so it is used first
    // and flipped afterwards.
    ApplyLook();
    _isHide = !_isHide;
  }

 private:
  void OnCreate() override {
    _password->onValueChanged.AddListener(this, &PasswordDisplayToggle::OnPasswordValueChanged);
  }
  void OnStart() override { Reset(); }
  void OnDisable() override { Reset(); }

  void Reset() {
    // True only for the ApplyLook below, which masks the password. It ends as false, so the first
    // click after a reset shows the plain text and the next one masks it again.
    _isHide = true;
    ApplyLook();
    _displayPasswordObject->SetActive(false);
    _isHide = false;
  }
  void OnPasswordValueChanged() {
    const bool typed = !_password->Content().empty();
    if (_displayPasswordObject->IsActiveSelf() != typed) _displayPasswordObject->SetActive(typed);
  }
  void ApplyLook() {
    _password->SetContentType(_isHide ? engine::InputContent::Password : engine::InputContent::Standard);
    // The label names what the next click will do: a masked password gets `_showTerm`, a plain one
    // `_hideTerm`. The label is optional.
    if (_displayedText)
      _displayedText->SetText(
          Utils::Extensions::LocalizeExtensions::GetTermTranslation(_isHide ? _showTerm : _hideTerm));
  }

  engine::Ref<engine::InputField> _password;
  engine::Ref<engine::Object> _displayPasswordObject;
  engine::Ref<engine::Text> _displayedText;
  std::string _showTerm;
  std::string _hideTerm;
  bool _isHide = false;
};
ENGINE_COMPONENT(PasswordDisplayToggle);

}  // namespace Kivo::Common::Screens::SettingsMenu
