// The shared library's older scene loader: build-list scenes only, with no waits and no events by kind of scene.

#include "engine/content/addressing.h"
#include "framework/singleton.h"
#include "framework/transition/scene_transition.h"
#include "framework/transition/transition_cover.h"

namespace OrvelCore::Utils::SceneTransition {

class SceneTransition final : public MonoBehaviourSingleton<SceneTransition> {
 public:
  static void Describe(engine::Type<SceneTransition>& type) {
    type.Action("LoadPreviousScene", &SceneTransition::LoadPreviousScene);
  }

  void LoadScene(std::string sceneName, float delayTime) {
    if (_sceneLoadCoroutine.IsRunning()) return engine::LogWarning("Scene load already in progress. Will not load.");
    if (engine::BuildIndexOf(sceneName) < 0) {
      return engine::LogError("Scene with name: {} not found in Build Settings", sceneName);
    }
    _sceneLoadCoroutine = Start(Load(std::move(sceneName), delayTime));
  }

  void LoadPreviousScene() {
    const int index = engine::ActiveScene().BuildIndex();
    if (index > 1) LoadScene(engine::SceneAtBuildIndex(index - 1), 0);
  }

  void AllowSceneActivation() { _operation.AllowActivation(); }

  engine::Event<> SceneLoadStart;
  engine::Event<float> SceneLoadProgress;
  engine::Event<> SceneLoadDone90;
  engine::Event<> SceneLoadDone100;

 private:
  void OnAwakened() override { _lastLoadedSceneName = engine::ActiveScene().Name(); }

  engine::Routine Load(std::string sceneName, float delayTime) {
    const std::string cover(ConstantScenes::TransitionScene);
    co_await engine::Seconds(delayTime);
    if (!engine::FindScene(cover)) co_await engine::LoadScene(cover, {.mode = engine::SceneMode::Single});
    SceneLoadStart.Dispatch();
    co_await engine::UnloadScene(engine::FindScene(_lastLoadedSceneName));
    engine::ReleaseUnusedAssets();

    _lastLoadedSceneName = sceneName;
    _operation = engine::LoadScene(sceneName, {.activate = false});
    for (bool announced = false; !_operation.IsDone(); co_await engine::NextFrame()) {
      SceneLoadProgress.Dispatch(_operation.Progress());
      const bool held = _operation.Progress() >= engine::SceneLoad::kHeldProgress;
      if (held && !std::exchange(announced, true)) SceneLoadDone90.Dispatch();
    }
    const engine::SceneLoad load = std::exchange(_operation, {});
    if (load.Failed()) co_return engine::LogError("Cannot load the scene \"{}\": {}", sceneName, load.Error());
    SceneLoadDone100.Dispatch();
    engine::UnloadScene(engine::FindScene(cover));
  }

  engine::SceneLoad _operation;
  engine::RoutineHandle _sceneLoadCoroutine;
  std::string _lastLoadedSceneName;
};
ENGINE_COMPONENT(SceneTransition);

class SceneLoader final : public engine::Component {
 public:
  static void Describe(engine::Type<SceneLoader>& type) { type.Action("LoadScene", &SceneLoader::LoadScene); }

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
    _loader = SceneTransition::Instance();
    if (!_loader) return;
    _loader->SceneLoadStart.AddListener(this, &SceneTransitionAnimation::Show);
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
