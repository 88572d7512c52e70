#include "engine/animation/animator.h"
#include "engine/engine.h"

// A group of animals that take turns to do something.
class TurnAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<TurnAnimation>& type) {
    type.Field("_animator", &TurnAnimation::_animator, engine::Required)
        .Action("NextAnimation", &TurnAnimation::NextAnimation);
  }

  static inline engine::Ref<TurnAnimation> instance;

  void NextAnimation() {
    if (const auto next = engine::RandomItem(_animator)) next->SetTrigger("Idle");
  }

 private:
  void OnCreate() override { instance = this; }

  std::vector<engine::Ref<engine::Animator>> _animator;
};
ENGINE_COMPONENT(TurnAnimation);

// On each of them: the animation event at the end of its turn hands the turn on.
class TriggerSetter final : public engine::Component {
 public:
  static void Describe(engine::Type<TriggerSetter>& type) {
    type.Action("PlayAnimationIdle", &TriggerSetter::PlayAnimationIdle);
  }

  void PlayAnimationIdle() {
    if (TurnAnimation::instance) TurnAnimation::instance->NextAnimation();
  }
};
ENGINE_COMPONENT(TriggerSetter);
