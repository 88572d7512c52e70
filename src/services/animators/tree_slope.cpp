#include "engine/animation/animator.h"
#include "engine/engine.h"

// Bends trees with the speed of a swipe.
class TreeSlope final : public engine::Component {
 public:
  static void Describe(engine::Type<TreeSlope>& type) {
    type.Field("animsTrees", &TreeSlope::animsTrees).Action("BendTree", &TreeSlope::BendTree);
  }

  void BendTree(float speed) {
    _angle = engine::Lerp(_angle, engine::Clamp(speed, -1, 1), 0.15f);
    const float bend = (_angle + 1) / 2;  // upright at one half
    for (const auto& tree : animsTrees) {
      tree->SetFloat("Bend", bend);
      if (tree->Owner().Name().find("PalmGroup") != std::string::npos)
        tree->SetBool("isBend", bend <= 0.49f || bend >= 0.51f);
    }
  }

 private:
  std::vector<engine::Ref<engine::Animator>> animsTrees;
  float _angle = 0;
};
ENGINE_COMPONENT(TreeSlope);
