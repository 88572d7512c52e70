/*
 * Shows the cover picture and its camera from the start event of the global SceneTransition until
 * its 100% event. It also calls Finish at 90%, without which a build-list load would stay held
 * behind the cover.
 */
#include "framework/transition/scene_transition.h"
#include "framework/transition/transition_cover.h"

class SceneTransitionAnimation final : public framework::TransitionCover {
 public:
  static void Describe(engine::Type<SceneTransitionAnimation>& type) {
    type.Field("floatingShipGroup", &SceneTransitionAnimation::_group, engine::Required)
        .Field("_camera", &SceneTransitionAnimation::_camera, engine::Required);
  }

 private:
  void OnStart() override {
    Hide();
    SceneTransition::OnSceneLoadStart.AddListener(this, &SceneTransitionAnimation::Show);
    SceneTransition::OnSceneLoadDone90.AddListener(this, [] { SceneTransition::Finish(); });
    SceneTransition::OnSceneLoadDone100.AddListener(this, &SceneTransitionAnimation::Hide);
  }
};
ENGINE_COMPONENT(SceneTransitionAnimation);
