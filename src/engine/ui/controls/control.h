#pragma once

#include "engine/content/action_event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

// Something to tap. Its picture, children included, dips under a finger and springs back; its transform is left to
// the game's own animations.
class Control : public UiComponent, public IPressHandler, public IClickHandler {
 public:
  static void Describe(Type<Control>& type);

  // Its own flag and those of the groups above it.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }

  // Answers as to a tap, with its sound, its dip and its click, if it may be tapped now.
  void Press();

  float ShownScale() const { return _scale; }
  Color ShownTint() const { return interactable ? Color::White() : disabledTint; }

  bool interactable = true;
  float pressedScale = 0.9f;
  Color disabledTint;
  ActionEvent onPress;    // as the finger comes down: the place for a sound
  ActionEvent onRelease;  // as the last finger on it lifts, or a drag takes it away

 protected:
  virtual void OnClick(const PointerEvent& pointer) = 0;

  void OnDisable() override;

 private:
  void OnPointerDown(const PointerEvent&) final;
  void OnPointerUp(const PointerEvent&) final;
  void OnPointerClick(const PointerEvent& pointer) final;
  void OnLateFrame() final;

  int _fingers = 0;
  float _scale = 1;
  float _scaleSpeed = 0;
};

class Button final : public Control {
 public:
  static void Describe(Type<Button>& type);

  ActionEvent onClick;

 private:
  void OnClick(const PointerEvent&) override { onClick.Dispatch(); }
};

class Toggle final : public Control {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return _isOn; }
  void SetOn(bool on);

  ActionEvent onValueChanged;

 private:
  void OnCreate() override { ShowState(); }
  void OnClick(const PointerEvent&) override { SetOn(!_isOn); }
  void ShowState() const;

  bool _isOn = false;
  Ref<Object> _onLook;  // active while it is on
};

}  // namespace engine
