// What the account forms mark as wrong, and the guard of their buttons and the switch of their password field.
#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Kivo::Common::Screens::SettingsMenu {

// Outlines its control in red until the parent touches it again.
class BaseValidator : public engine::Component {
 public:
  static void Describe(engine::Type<BaseValidator>& type);

  virtual void SetInvalidColor();
  virtual void ResetColor();

 protected:
  virtual void OnAwakened() {}

  engine::Ref<engine::Graphic> _outline;
  engine::Color _invalidOutlineColor{1, 0, 0, 1};
  engine::Color _initOutlineColor;

 private:
  void OnCreate() final;
  void OnEnable() override { ResetColor(); }
};

// Typing clears the marks.
class InputFieldValidator final : public BaseValidator {
 public:
  static void Describe(engine::Type<InputFieldValidator>& type);

  engine::InputField& InputField() const { return *_inputField; }
  void SetInvalidColor() override;
  void ResetColor() override;

 private:
  void OnAwakened() override;

  engine::Ref<engine::InputField> _inputField;
  engine::Color _invalidTextColor{1, 0, 0, 1};
  engine::Color _initTextColor;
};

// Every opening of its screen starts with the toggle off.
class ToggleValidator final : public BaseValidator {
 public:
  static void Describe(engine::Type<ToggleValidator>& type);

  bool IsOn() const { return _toggle && _toggle->IsOn(); }
  // Called at every later change of the toggle.
  void AddListener(engine::Listener<> action) { _changed.AddListener(std::move(action)); }

 private:
  void OnAwakened() override;
  void OnEnable() override;

  engine::Ref<engine::Toggle> _toggle;
  engine::Event<> _changed;
};

// Shakes its button, and lets the outline fade back.
class ButtonValidator final : public BaseValidator {
 public:
  static void Describe(engine::Type<ButtonValidator>& type);

  void SetInvalidColor() override;
  void ResetColor() override;

 private:
  void StopShaking();

  float _fadeOutDuration = 2;
  float _shakeDuration = 1.5f;
  float _delay = 0.5f;
  int _shakePower = 10;
  engine::Tween _animationSequence;
  engine::Vec3 _restPosition{0};  // where a shake began
};

}  // namespace Kivo::Common::Screens::SettingsMenu
