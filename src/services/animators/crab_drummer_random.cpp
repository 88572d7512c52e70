/*
 * Hands the animator a new random number on each entry into the state, under the name in
 * `parameter`.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"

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
    // The upper bound is left out: the default of 3 gives 1 or 2.
    animator.SetInt(parameter, engine::RandomRange(1, animationCount));
  }

  std::string parameter = "RandomAnimation";
  int animationCount = 3;
};
ENGINE_COMPONENT(CrabDrummerRandom);
