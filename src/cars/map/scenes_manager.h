#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/ui/pointer/event_system.h"

namespace Roadvale {

// The cars game's own way between its map, its garage and its race: scenes from the build list behind a loading
// screen, with events by the kind of scene. Requests made while it loads are dropped.
class ScenesManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ScenesManager>& type);

  static inline engine::Ref<ScenesManager> instance;
  static inline engine::Event<> onMainMenuLoaded, onCarsListLoaded, onGarageLoaded, onTrackLoaded, onloadingDone,
      onMapLoaded, onGarageLoad, onTrackLoad, onBeginLoadScene;
  static inline engine::Ref<engine::EventSystem> currentEvenetSystem;

  static const std::string& currentSceneName() { return engine::ActiveScene().Name(); }
  static bool isChristmasScene() { return currentSceneName().find("City_Christmas") != std::string::npos; }
  static bool IsTrack() { return currentSceneName().starts_with("City"); }

  void SwitchScene(std::string name, float delayTime);
  void LoadScene(std::string levelName);
  void LoadLoadingScreen(engine::Listener<> onComplete = {});
  void LoadPreviousScene();
  bool IsLoading() const { return _isLoading; }
  const std::string& PreviousSceneName() const { return previousSceneName; }

  static std::string GetSceneNameByBuildIndex(int buildIndex);
  static std::string GetSceneNameFromScenePath(std::string_view scenePath);
  static void DeactivateAllCanvases();
  void ExecuteOnSceneLoadBegin(std::string_view sceneName);
  static void ExecuteOnSceneLoadedAction();
  void SendEvent() {}

 private:
  // It outlives its scene, so that a switch it started runs to its end; the newest scene's manager is the one.
  void OnCreate() override;
  void RetireIfReplaced();

  engine::Routine Switching(std::string name, float delayTime);
  engine::Routine Loading(std::string levelName);
  engine::Routine ShowingLoadingScreen(engine::Listener<> onComplete);

  std::string previousSceneName;
  bool _isLoading = false;
};

}  // namespace Roadvale
