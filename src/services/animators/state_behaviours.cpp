// Parameters that are set on entering a state.

#include "engine/animation/animator.h"
#include "engine/engine.h"

class AnimatorSetBool final : public engine::StateBehaviour {
 public:
  static void Describe(engine::Type<AnimatorSetBool>& type) {
    type.Base<StateBehaviour>()
        .Field("parameter", &AnimatorSetBool::parameter, engine::Required)
        .Field("value", &AnimatorSetBool::value);
  }

 private:
  void OnStateEnter(engine::Animator& animator) override { animator.SetBool(parameter, value); }

  std::string parameter;
  bool value = false;
};
ENGINE_COMPONENT(AnimatorSetBool);

class AnimatorResetTrigger final : public engine::StateBehaviour {
 public:
  static void Describe(engine::Type<AnimatorResetTrigger>& type) {
    type.Base<StateBehaviour>().Field("parameter", &AnimatorResetTrigger::parameter, engine::Required);
  }

 private:
  void OnStateEnter(engine::Animator& animator) override { animator.ResetTrigger(parameter); }

  std::string parameter;
};
ENGINE_COMPONENT(AnimatorResetTrigger);

// Chooses the next animation: a number from 1 to one less than `animationCount`.
class CrabDrummerRandom final : public engine::StateBehaviour {
 public:
  static void Describe(engine::Type<CrabDrummerRandom>& type) {
    type.Base<StateBehaviour>()
        .Field("parameter", &CrabDrummerRandom::parameter)
        .Field("animationCount", &CrabDrummerRandom::animationCount);
  }

 private:
  void OnStateEnter(engine::Animator& animator) override {
    animator.SetInt(parameter, engine::RandomRange(1, animationCount));
  }

  std::string parameter = "RandomAnimation";
  int animationCount = 3;
};
ENGINE_COMPONENT(CrabDrummerRandom);
