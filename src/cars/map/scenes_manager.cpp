/*
 * Runs scene changes as routines that span frames, and raises static events as a load begins and
 * ends. SwitchScene goes by way of the loading screen, LoadScene straight to its target, and
 * LoadLoadingScreen shows the screen and then calls back. Their routines share `_isLoading`, so
 * one runs at a time on a manager. A new manager takes over `instance` at once, even while an
 * older one is still loading.
 */
#include "cars/map/scenes_manager.h"

#include "engine/content/addressing.h"
#include "engine/ui/canvas.h"

namespace Roadvale {

namespace {
constexpr std::string_view kLoadingScreen = "LoadingScreen";
constexpr float kCanvasesSettleSeconds = 0.5f;

void Raise(const engine::Event<>& event) { event.Dispatch(); }
}  // namespace

void ScenesManager::Describe(engine::Type<ScenesManager>& type) {
  type.Field("previousSceneName", &ScenesManager::previousSceneName)
      .Field("_isLoading", &ScenesManager::_isLoading)
      .Action("LoadPreviousScene", &ScenesManager::LoadPreviousScene);
}

void ScenesManager::OnCreate() {
  // A manager in mid-load is spared, as its routine would end with it; RetireIfReplaced removes it
  // once Switching or Loading is done.
  if (instance && !instance->_isLoading) engine::Destroy(instance->Owner());
  instance = this;
  Owner().KeepAcrossScenes();
}

void ScenesManager::RetireIfReplaced() {
  if (instance.Get() != this) engine::Destroy(Owner());
}

void ScenesManager::SwitchScene(std::string name, float delayTime) {
  // From Splash the way leads to Start, whatever name and delay were passed.
  if (currentSceneName() == "Splash") {
    engine::LoadScene("Start", {.mode = engine::SceneMode::Single});
    return;
  }
  if (_isLoading) return;
  previousSceneName = currentSceneName();
  Start(Switching(std::move(name), delayTime));
}

engine::Routine ScenesManager::Switching(std::string name, float delayTime) {
  _isLoading = true;
  co_await engine::Seconds(delayTime);
  co_await engine::LoadScene(std::string(kLoadingScreen));
  DeactivateAllCanvases();
  co_await engine::Seconds(kCanvasesSettleSeconds);
  const engine::SceneLoad load = engine::LoadScene(name, {.mode = engine::SceneMode::Single});
  ExecuteOnSceneLoadBegin(name);
  while (!load.IsDone()) co_await engine::EndOfFrame();
  Raise(onloadingDone);
  currentEvenetSystem = engine::EventSystem::Current();
  // Cleared before the loaded events, so that their listeners can ask this manager for another
  // scene; during onloadingDone it still refuses.
  _isLoading = false;
  ExecuteOnSceneLoadedAction();
  RetireIfReplaced();
}

void ScenesManager::LoadScene(std::string levelName) {
  if (_isLoading) return;
  previousSceneName = currentSceneName();
  Start(Loading(std::move(levelName)));
}

engine::Routine ScenesManager::Loading(std::string levelName) {
  _isLoading = true;
  const engine::SceneLoad load = engine::LoadScene(levelName, {.mode = engine::SceneMode::Single});
  ExecuteOnSceneLoadBegin(levelName);
  while (!load.IsDone()) co_await engine::EndOfFrame();
  currentEvenetSystem = engine::EventSystem::Current();
  _isLoading = false;
  ExecuteOnSceneLoadedAction();
  RetireIfReplaced();
}

void ScenesManager::LoadLoadingScreen(engine::Listener<> onComplete) {
  if (_isLoading) return;
  Start(ShowingLoadingScreen(std::move(onComplete)));
}

engine::Routine ScenesManager::ShowingLoadingScreen(engine::Listener<> onComplete) {
  _isLoading = true;
  engine::LoadScene(std::string(kLoadingScreen));
  co_await engine::Seconds(kCanvasesSettleSeconds);
  // Cleared first because onComplete may itself ask for a scene, which would otherwise be dropped.
  _isLoading = false;
  if (onComplete) onComplete();
}

void ScenesManager::LoadPreviousScene() {
  const int index = engine::BuildIndexOf(currentSceneName());
  // Goes by build order, not by previousSceneName: index 3 leads to 2, while index 1 or below does
  // nothing.
  if (index > 1) SwitchScene(GetSceneNameByBuildIndex(index - 1), 0);
}

std::string ScenesManager::GetSceneNameByBuildIndex(int buildIndex) {
  return GetSceneNameFromScenePath(engine::SceneAtBuildIndex(buildIndex));
}

std::string ScenesManager::GetSceneNameFromScenePath(std::string_view scenePath) {
  const std::size_t slash = scenePath.rfind('/');
  const std::size_t from = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = scenePath.rfind('.');
  // A dot before the last slash belongs to a folder and is ignored: "Scenes/Map.scene" and
  // "v1.2/Map" both give "Map".
  const std::size_t to = dot == std::string_view::npos || dot < from ? scenePath.size() : dot;
  return std::string(scenePath.substr(from, to - from));
}

void ScenesManager::DeactivateAllCanvases() {
  for (const auto& canvas : engine::FindAll<engine::Canvas>()) canvas->SetEnabled(false);
}

// Garage_A to Garage_B also raises onGarageLoad, and Garage_A to City_B onTrackLoad; Map to City_B
// raises onBeginLoadScene alone.
void ScenesManager::ExecuteOnSceneLoadBegin(std::string_view sceneName) {
  Raise(onBeginLoadScene);
  // The scene being left: the loading screen may be the active one by now.
  if (!previousSceneName.starts_with("Garage_")) return;
  if (sceneName.starts_with("Garage_")) {
    Raise(onGarageLoad);
  } else if (sceneName.starts_with("City")) {
    Raise(onTrackLoad);
  }
}

void ScenesManager::ExecuteOnSceneLoadedAction() {
  const std::string& name = currentSceneName();
  // OutDoor anywhere in the name outranks the tests below, so City_OutDoor raises onCarsListLoaded
  // and not onTrackLoaded.
  const std::string key = name.find("OutDoor") != std::string::npos ? "OutDoor" : name;
  if (key == "Start") {
    Raise(onMainMenuLoaded);
  } else if (key == "OutDoor") {
    Raise(onCarsListLoaded);
  } else if (key == "Map") {
    Raise(onMapLoaded);
  } else if (key.find("Garage_") != std::string::npos) {
    Raise(onGarageLoaded);
  } else if (key.starts_with("City")) {
    Raise(onTrackLoaded);
  }
}

}  // namespace Roadvale

ENGINE_COMPONENT(Roadvale::ScenesManager);
