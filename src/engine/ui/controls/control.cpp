/*
 * Turns pointer events into presses, releases and clicks, and animates the scale at which a
 * control is shown. Pointer-down and pointer-up only keep a count of fingers; the late frame step
 * reads that count and drives the spring towards the pressed or the resting scale. Button and
 * Toggle add what a click does.
 */
#include "engine/ui/controls/control.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

// A spring that overshoots once and is still within a third of a second.
constexpr float kStiffness = 700;
// Critical damping would be 2 * sqrt(700), about 53; at 22 the spring passes its target before it
// settles.
constexpr float kDamping = 22;
constexpr float kAtRest = 0.001f;

}  // namespace

void Control::Describe(Type<Control>& type) {
  type.StepOrder(kEngineStepOrder)
      .Field("interactable", &Control::interactable)
      .Field("pressedScale", &Control::pressedScale)
      .Field("disabledTint", &Control::disabledTint)
      .Field("onPress", &Control::onPress)
      .Field("onRelease", &Control::onRelease)
      .Action("SetInteractable", &Control::SetInteractable);
}

bool Control::IsInteractable() const {
  for (Ref<Object> object = Owner(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void Control::OnDisable() {
  _fingers = 0;
  _scale = 1;
  _scaleSpeed = 0;
}

void Control::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  ++_fingers;
  onPress.Dispatch();
}

void Control::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onPress.Dispatch();
  // No finger is counted, so the spring starts back to 1 from here. Set before OnClick, because a
  // click that disables the control resets the scale, and a later write would undo that.
  _scale = pressedScale;
  OnClick({});
}

void Control::OnPointerUp(const PointerEvent&) {
  // A finger that came down while the control was not interactable, or before it was disabled, was
  // not counted or has been forgotten, and brings no release.
  if (_fingers == 0) return;
  if (--_fingers == 0) onRelease.Dispatch();
}

void Control::OnPointerClick(const PointerEvent& pointer) {
  if (IsInteractable()) OnClick(pointer);
}

void Control::OnLateFrame() {
  const float target = _fingers > 0 ? pressedScale : 1;
  _scaleSpeed += ((target - _scale) * kStiffness - _scaleSpeed * kDamping) * kFrameSeconds;
  _scale += _scaleSpeed * kFrameSeconds;
  if (std::abs(target - _scale) < kAtRest && std::abs(_scaleSpeed) < kAtRest) {
    _scale = target;
    _scaleSpeed = 0;
  }
}

void Button::Describe(Type<Button>& type) { type.Base<Control>().Field("onClick", &Button::onClick); }

ENGINE_COMPONENT(Button);

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>()
      .Field("isOn", &Toggle::_isOn)
      .Field("onLook", &Toggle::_onLook)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Action("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
  if (std::exchange(_isOn, on) == on) return;
  ShowState();
  onValueChanged.Dispatch();
}

void Toggle::ShowState() const {
  if (_onLook) _onLook->SetActive(_isOn);
}

ENGINE_COMPONENT(Toggle);

}  // namespace engine
