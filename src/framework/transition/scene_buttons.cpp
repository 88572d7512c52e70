/*
 * Gives buttons named actions that hand a scene name to the global SceneTransition, which loads it
 * by address and without a delay. A name that arrives while another change is under way is refused
 * there; LoadSplash does not pass through that check.
 */
#include "framework/transition/scene_transition.h"

// What a button is bound to in order to change the scene.
class SwitchScene final : public engine::Component {
 public:
  static void Describe(engine::Type<SwitchScene>& type) {
    // Four of the action names lead to the same method, so they differ only in what a button's
    // binding calls them.
    type.Action("LoadScene", &SwitchScene::LoadScene)
        .Action("LoadSceneTaponHome", &SwitchScene::LoadScene)
        .Action("LoadSceneTaponHome_WithProgressMap", &SwitchScene::LoadScene)
        .Action("LoadSceneMainMenuTapButton", &SwitchScene::LoadScene)
        .Action("LoadSplash", &SwitchScene::LoadSplash);
  }

  void LoadScene(const std::string& sceneName) { SceneTransition::Instance()->LoadSceneAddress(sceneName); }
  void LoadSplash() { SceneTransition::Instance()->LoadSplash(); }
};
ENGINE_COMPONENT(SwitchScene);

namespace Engine::Common {

class SceneLoader final : public engine::Component {
 public:
  static void Describe(engine::Type<SceneLoader>& type) { type.Action("SwitchToScene", &SceneLoader::SwitchToScene); }

  void SwitchToScene(const std::string& theSceneName) { SceneTransition::Instance()->LoadSceneAddress(theSceneName); }
};
ENGINE_COMPONENT(SceneLoader);

}  // namespace Engine::Common
