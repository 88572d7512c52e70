// The shared library's older scene loader. It has no way of its own: it loads through the one SceneTransition, and
// passes that one's events on as its own.

#include "framework/singleton.h"
#include "framework/transition/scene_transition.h"
#include "framework/transition/transition_cover.h"

namespace OrvelCore::Utils::SceneTransition {

// Inside this namespace the plain name means this class, so the one that does the work is written
// with a leading `::`. Leaving that out would make these methods call themselves.
class SceneTransition final : public MonoBehaviourSingleton<SceneTransition> {
 public:
  static void Describe(engine::Type<SceneTransition>& type) {
    type.Action("LoadPreviousScene", &SceneTransition::LoadPreviousScene);
  }

  void LoadScene(std::string sceneName, float delayTime) {
    ::SceneTransition::Instance()->LoadScene(std::move(sceneName), delayTime);
  }
  void LoadPreviousScene() { ::SceneTransition::Instance()->LoadPreviousScene(); }
  void AllowSceneActivation() { ::SceneTransition::Finish(); }

  engine::Event<> SceneLoadStart;
  engine::Event<float> SceneLoadProgress;
  engine::Event<> SceneLoadDone90;
  engine::Event<> SceneLoadDone100;

 private:
  // Paired with OnDisable: the events of the global SceneTransition are static and outlive this
  // component, so a listener left on them would still refer to it.
  void OnEnable() override {
    ::SceneTransition::OnSceneLoadStart.AddListener(this, [this] { SceneLoadStart.Dispatch(); });
    ::SceneTransition::OnSceneLoadProgress.AddListener(
        this, [this](float progress) { SceneLoadProgress.Dispatch(progress); });
    ::SceneTransition::OnSceneLoadDone90.AddListener(this, [this] { SceneLoadDone90.Dispatch(); });
    ::SceneTransition::OnSceneLoadDone100.AddListener(this, [this] { SceneLoadDone100.Dispatch(); });
  }
  void OnDisable() override {
    // The three events here share one type. The progress event carries a float, so it cannot stand
    // in this list and is handled after the loop.
    for (auto* event : {&::SceneTransition::OnSceneLoadStart, &::SceneTransition::OnSceneLoadDone90,
                        &::SceneTransition::OnSceneLoadDone100}) {
      event->RemoveListenersOf(this);
    }
    ::SceneTransition::OnSceneLoadProgress.RemoveListenersOf(this);
  }
};
ENGINE_COMPONENT(SceneTransition);

class SceneLoader final : public engine::Component {
 public:
  static void Describe(engine::Type<SceneLoader>& type) { type.Action("LoadScene", &SceneLoader::LoadScene); }

  // Goes through LoadScene of the wrapper, so the scene has to be in the build list, and the
  // change starts without a delay.
  void LoadScene(const std::string& sceneToLoad) { SceneTransition::Instance()->LoadScene(sceneToLoad, 0); }
};
ENGINE_COMPONENT(SceneLoader);

class SceneTransitionAnimation final : public framework::TransitionCover {
 public:
  static void Describe(engine::Type<SceneTransitionAnimation>& type) {
    type.Field("_floatingShipGroup", &SceneTransitionAnimation::_group, engine::Required)
        .Field("_camera", &SceneTransitionAnimation::_camera, engine::Required);
  }

 private:
  void OnEnable() override {
    Hide();
    // Without a loader the cover stays hidden and listens to nothing; OnDisable makes the same
    // check before it removes listeners.
    _loader = SceneTransition::Instance();
    if (!_loader) return;
    _loader->SceneLoadStart.AddListener(this, &SceneTransitionAnimation::Show);
    // A build-list load is held at 90% until activation is allowed. This listener allows it as
    // soon as that point is announced; with no such listener the load would go on waiting.
    _loader->SceneLoadDone90.AddListener(this, [this] { _loader->AllowSceneActivation(); });
    _loader->SceneLoadDone100.AddListener(this, &SceneTransitionAnimation::Hide);
  }

  void OnDisable() override {
    if (!_loader) return;
    for (auto* event : {&_loader->SceneLoadStart, &_loader->SceneLoadDone90, &_loader->SceneLoadDone100}) {
      event->RemoveListenersOf(this);
    }
  }

  engine::Ref<SceneTransition> _loader;
};
ENGINE_COMPONENT(SceneTransitionAnimation);

}  // namespace OrvelCore::Utils::SceneTransition
