// Components that let buttons, zones and animation events set an animator's parameters.

#include "engine/animation/animator.h"
#include "engine/engine.h"

using engine::Animator;

class AnimatorTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimatorTrigger>& type) {
    type.Field("_parametersName", &AnimatorTrigger::_parametersName)
        .Field("triggerParameter", &AnimatorTrigger::triggerParameter)
        .Field("boolParameter", &AnimatorTrigger::boolParameter)
        .Action("EnableBool", &AnimatorTrigger::EnableBool)
        .Action("DisableBool", &AnimatorTrigger::DisableBool)
        .Action("Trigger", &AnimatorTrigger::Trigger);
  }

  void EnableBool() { SetBools(true); }
  void DisableBool() { SetBools(false); }
  void Trigger() {
    if (!triggerParameter) return;
    for (const std::string& name : _parametersName) Get<Animator>()->SetTrigger(name);
  }

 private:
  void SetBools(bool value) {
    if (!boolParameter) return;
    for (const std::string& name : _parametersName) Get<Animator>()->SetBool(name, value);
  }

  std::vector<std::string> _parametersName;
  bool triggerParameter = false;
  bool boolParameter = true;
};
ENGINE_COMPONENT(AnimatorTrigger);

class AnimatorIO final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimatorIO>& type) { type.Action("SetBool", &AnimatorIO::SetBool); }

  void SetBool(std::string_view var) { Get<Animator>()->SetBool(var, true); }
};
ENGINE_COMPONENT(AnimatorIO);

class TriggerDisabler final : public engine::Component {
 public:
  static void Describe(engine::Type<TriggerDisabler>& type) {
    type.Field("_triggeName", &TriggerDisabler::_triggeName).Action("DisableTrigger", &TriggerDisabler::DisableTrigger);
  }

  void DisableTrigger() { Get<Animator>()->ResetTrigger(_triggeName); }

 private:
  std::string _triggeName = "Tap";
};
ENGINE_COMPONENT(TriggerDisabler);

// Can be pressed once.
class PlayButton final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayButton>& type) {
    type.Field("parametr", &PlayButton::parametr, engine::Required)
        .Action("PressPlayButton", &PlayButton::PressPlayButton);
  }

  void PressPlayButton() {
    if (!std::exchange(_isPressed, true)) Get<Animator>()->SetBool(parametr, true);
  }

 private:
  std::string parametr;
  bool _isPressed = false;
};
ENGINE_COMPONENT(PlayButton);

namespace OrvelCore::Utils {

class AnimatorEventsMediator final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimatorEventsMediator>& type) {
    type.Field("_animator", &AnimatorEventsMediator::_animator)
        .Field("_integerParameterName", &AnimatorEventsMediator::_integerParameterName)
        .Field("_floatParameterName", &AnimatorEventsMediator::_floatParameterName)
        .Action("SetBool", &AnimatorEventsMediator::SetBool)
        .Action("SetInteger", &AnimatorEventsMediator::SetInteger)
        .Action("SetFloat", &AnimatorEventsMediator::SetFloat)
        .Action("SetTrigger", &AnimatorEventsMediator::SetTrigger);
  }

  void SetBool(std::string_view var) { Target().SetBool(var, true); }
  void SetInteger(int value) { Target().SetInt(_integerParameterName, value); }
  void SetFloat(int value) { Target().SetFloat(_floatParameterName, static_cast<float>(value)); }
  void SetTrigger(std::string_view parameter) { Target().SetTrigger(parameter); }

 private:
  Animator& Target() const { return *(_animator ? _animator : Get<Animator>()); }

  engine::Ref<Animator> _animator;  // its object's by default
  std::string _integerParameterName;
  std::string _floatParameterName;
};
ENGINE_COMPONENT(AnimatorEventsMediator);

}  // namespace OrvelCore::Utils
