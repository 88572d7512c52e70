#pragma once

#include <string>

#include "engine/content/addressing.h"
#include "engine/engine.h"

struct ConstantScenes {
  static constexpr std::string_view TransitionScene = "TransitionScene";
  static constexpr std::string_view Splash = "Splash";
  static constexpr std::string_view MainMenu = "MainMenu";
};

// Every change of scene: cover the screen, unload the old scene, load the new one, and tell the games what kind of
// scene it is. One load runs at a time; a second request is refused.
class SceneTransition final : public engine::Component {
 public:
  static void Describe(engine::Type<SceneTransition>& type);
  static engine::Ref<SceneTransition> Instance();

  // `loadedFor` names what a scene that serves several is loaded for, such as the island of a shared ride, and keys
  // its chance (engine::SceneOptions).
  // The change is under way from the call: a tap while it waits, as an island bounces before its scene, reaches
  // nothing.
  void LoadSceneAddress(std::string sceneName, float delayTime = 0, std::string loadedFor = {});
  // As that, but the scene goes on answering until the delay is over, as the finish photo that waits for it does.
  void LoadSceneAddressAfter(std::string sceneName, float delayTime);
  // The same for a scene of the build list, with progress events. It waits at 90% for Finish.
  void LoadScene(std::string sceneName, float delayTime = 0);
  void LoadPreviousScene();
  static void Finish();
  // Replaces everything, with no cover, guard or events.
  void LoadSplash();

  static bool IsLoading() { return instance && instance->routine.IsRunning(); }
  static const std::string& CurrentSceneName() { return engine::ActiveScene().Name(); }
  static bool IsTrack() { return CurrentSceneName().starts_with("City"); }
  static const std::string& LastLoadedSceneName() { return Instance()->_lastLoadedSceneName; }
  static void SetLastLoadedSceneName(std::string name) { Instance()->_lastLoadedSceneName = std::move(name); }
  static std::string GetSceneNameFromBuildIndex(int index) { return engine::SceneAtBuildIndex(index); }
  static int GetSceneBuildIndexFromName(std::string_view sceneName) { return engine::BuildIndexOf(sceneName); }

  // Once the cover is up, while the old scene is still there: the first always, then at most one of the others.
  static inline engine::Event<> OnSceneLoadStart;
  static inline engine::Event<> onCarsTrackLoadStart;
  static inline engine::Event<> onPaintingSceneLoadStart;
  static inline engine::Event<> onVehicleSelectionLoadStart;
  static inline engine::Event<> onMainMenuLoadStart;

  // Only from LoadScene.
  static inline engine::Event<float> OnSceneLoadProgress;
  static inline engine::Event<> OnSceneLoadDone90;

  // Once the new scene has started: the first two always, then at most one of the others.
  static inline engine::Event<> OnSceneLoadDone100;
  static inline engine::Event<> onSceneLoadingDone;
  static inline engine::Event<> onCarsTrackLoaded;
  static inline engine::Event<> onBoatsLoaded;
  static inline engine::Event<> onPaintingSceneLoaded;
  static inline engine::Event<> onVehicleSelectionLoaded;
  static inline engine::Event<> onMainMenuLoaded;
  static inline engine::Event<> onPlanesLoaded;

 private:
  void OnCreate() override { _lastLoadedSceneName = CurrentSceneName(); }

  void Begin(float delayTime, engine::Routine load, bool answersMeanwhile = false);
  engine::Routine Untouched(float delayTime, engine::Routine load, bool answersMeanwhile);
  engine::Routine LoadByAddress(std::string sceneName, std::string loadedFor = {});
  engine::Routine LoadFromBuildList(std::string sceneName);
  engine::Routine CoverAndUnload(std::string sceneName, engine::SceneMode coverMode);
  engine::Routine RecoverFrom(std::string sceneName, std::string reason);
  void Raise(const engine::Event<>& event);
  void RaiseBeginEvents(std::string_view sceneName);
  void RaiseEndEvents(std::string_view sceneName);

  static inline engine::Ref<SceneTransition> instance;

  engine::RoutineHandle routine;  // the guard
  engine::SceneLoad operation;    // the build-list load that waits for Finish
  std::string _lastLoadedSceneName;
};
