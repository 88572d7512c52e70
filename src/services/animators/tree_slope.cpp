#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/controls/scroll_view.h"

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

// The wind of a swipe: every frame it gives the TreeSlope beside it the speed of a scroll view's content, as a share
// of `_gust`, against the way the content moves. Trees on the strip lean away from a fast swipe and straighten as it
// glides to rest.
class SwipeWind final : public engine::Component {
 public:
  static void Describe(engine::Type<SwipeWind>& type) {
    type.Field("_scrollView", &SwipeWind::_scrollView, engine::Required).Field("_gust", &SwipeWind::_gust);
  }

 private:
  void OnCreate() override { _trees = Get<TreeSlope>(); }
  void OnFrame() override {
    if (_trees) _trees->BendTree(-_scrollView->velocity.x / _gust);
  }

  engine::Ref<engine::ScrollView> _scrollView;
  float _gust = 2500;  // canvas units a second that bend a tree all the way
  engine::Ref<TreeSlope> _trees;
};
ENGINE_COMPONENT(SwipeWind);
