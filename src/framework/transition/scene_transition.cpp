/*
 * Runs a scene change as one routine: Begin refuses a second request, Untouched handles the delay
 * and holds the touches, and an inner routine does the loading. Both inner routines go through
 * CoverAndUnload first and raise the end events last or nearly so; the build-list one also reports
 * progress and waits for Finish. A failed load turns to the main menu within the same routine. The
 * name of the last loaded scene is carried from one change to the next and tells what to unload.
 */
#include "framework/transition/scene_transition.h"

#include "engine/content/preparation.h"
#include "engine/core/scope_exit.h"
#include "engine/input/input.h"

namespace {

constexpr float kCoverSeconds = 0.7f;
constexpr float kBuildListSettleSeconds = 0.3f;

bool IsCarsTrack(std::string_view scene) { return scene.starts_with("City"); }
bool IsSelection(std::string_view scene) { return scene.find("Selection") != scene.npos; }
bool IsGarage(std::string_view scene) {
  return scene.find("Garage_") != scene.npos || scene == "PaintingGarageIndoorPlanes" || scene == "GarageBoats";
}

engine::Ref<engine::Scene> Cover() { return engine::FindScene(ConstantScenes::TransitionScene); }

}  // namespace

void SceneTransition::Describe(engine::Type<SceneTransition>& type) {
  type.Property("IsLoading", [](const SceneTransition&) { return IsLoading(); });
}
ENGINE_COMPONENT(SceneTransition);

// The first call creates the component on an object of its own that outlives the scenes. OnCreate
// then records the active scene, so that the first change knows what to unload.
engine::Ref<SceneTransition> SceneTransition::Instance() {
  if (!instance) {
    engine::Object& object = engine::CreateObject("SceneTransition");
    object.KeepAcrossScenes();
    instance = object.Add<SceneTransition>();
  }
  return instance;
}

void SceneTransition::LoadSceneAddress(std::string sceneName, float delayTime, std::string loadedFor) {
  Begin(delayTime, LoadByAddress(std::move(sceneName), std::move(loadedFor)));
}

void SceneTransition::LoadSceneAddressAfter(std::string sceneName, float delayTime) {
  Begin(delayTime, LoadByAddress(std::move(sceneName)), true);
}

void SceneTransition::LoadScene(std::string sceneName, float delayTime) {
  Begin(delayTime, LoadFromBuildList(std::move(sceneName)));
}

void SceneTransition::LoadPreviousScene() {
  const int index = engine::ActiveScene().BuildIndex();
  // From build index 2 this loads scene 1; from index 1 or lower it does nothing.
  if (index > 1) LoadScene(GetSceneNameFromBuildIndex(index - 1));
}

// Reaches only a build-list load, because a load by address is never put in `operation`.
void SceneTransition::Finish() { Instance()->operation.AllowActivation(); }

void SceneTransition::LoadSplash() {
  const engine::SceneLoad load =
      engine::LoadScene(std::string(ConstantScenes::Splash), {.mode = engine::SceneMode::Single});
  load.OnComplete(this, [this, load] {
    if (load.Failed()) return engine::LogError("Cannot load the splash: {}", load.Error());
    // Set only on success: after a failure the scene that was up remains the one that the next
    // change unloads.
    _lastLoadedSceneName = ConstantScenes::Splash;
  });
}

void SceneTransition::Begin(float delayTime, engine::Routine load, bool answersMeanwhile) {
  // The routine includes the delay, so a request made while an earlier one is still waiting is
  // refused too.
  if (IsLoading()) return engine::LogWarning("Scene load already in progress. Will not load.");
  routine = Start(Untouched(delayTime, std::move(load), answersMeanwhile));
}

// A tap during the change reaches nothing: neither the scene that goes, which would answer it over the next one, nor
// the next one, before its first frame. Where the scene answers meanwhile, the change begins once the delay is over.
engine::Routine SceneTransition::Untouched(float delayTime, engine::Routine load, bool answersMeanwhile) {
  if (answersMeanwhile) co_await engine::Seconds(delayTime);
  engine::SetTouchesHeld(true);
  // Lets the touches go however this routine ends, also when the load throws.
  const engine::ScopeExit letGo([] { engine::SetTouchesHeld(false); });
  if (!answersMeanwhile) co_await engine::Seconds(delayTime);
  co_await load;
}

engine::Routine SceneTransition::LoadByAddress(std::string sceneName, std::string loadedFor) {
  engine::PrepareDocument(sceneName);  // read while the cover comes up
  // The cover is added beside the old scene, which stays until it is unloaded by name.
  co_await CoverAndUnload(sceneName, engine::SceneMode::Additive);

  const engine::SceneLoad load = engine::LoadScene(sceneName, {.loadedFor = std::move(loadedFor)});
  co_await load;
  // A failed scene gets no end events of its own; the menu that replaces it raises them under its
  // own name.
  if (load.Failed()) co_return co_await RecoverFrom(sceneName, load.Error());

  // Here the cover goes before the end events are raised, while LoadFromBuildList raises them
  // first and then removes it.
  co_await engine::UnloadScene(Cover());
  RaiseEndEvents(sceneName);
}

engine::Routine SceneTransition::LoadFromBuildList(std::string sceneName) {
  engine::PrepareDocument(sceneName);  // read while the cover comes up
  co_await CoverAndUnload(sceneName, engine::SceneMode::Single);
  // A negative index means that the build list lacks the scene, so the load is not even tried.
  if (GetSceneBuildIndexFromName(sceneName) < 0)
    co_return co_await RecoverFrom(sceneName, "it is not in the build list");

  operation = engine::LoadScene(sceneName, {.activate = false});
  // Progress goes out once a frame until the load is done. The exchange lets the 90% event out
  // once, although the load may stay at that value for many frames.
  for (bool announced = false; !operation.IsDone(); co_await engine::NextFrame()) {
    engine::Guarded(this, [&] { OnSceneLoadProgress.Dispatch(operation.Progress()); });
    if (operation.Progress() >= engine::SceneLoad::kHeldProgress && !std::exchange(announced, true))
      Raise(OnSceneLoadDone90);
  }
  // Cleared before the outcome is looked at, so no finished load is left behind in `operation`.
  const engine::SceneLoad load = std::exchange(operation, {});
  if (load.Failed()) co_return co_await RecoverFrom(sceneName, load.Error());

  co_await engine::Seconds(kBuildListSettleSeconds);
  RaiseEndEvents(sceneName);
  engine::UnloadSceneNow(Cover());
}

engine::Routine SceneTransition::CoverAndUnload(std::string sceneName, engine::SceneMode coverMode) {
  // The cover can be up already: when a load fails, RecoverFrom comes through here again before it
  // has been removed.
  if (!Cover()) {
    const engine::SceneLoad cover =
        engine::LoadScene(std::string(ConstantScenes::TransitionScene), {.mode = coverMode});
    co_await cover;
    // A missing cover does not stop the change, which goes on without the picture.
    if (cover.Failed()) engine::LogError("Cannot load the transition's cover: {}", cover.Error());
  }
  RaiseBeginEvents(sceneName);
  co_await engine::Seconds(kCoverSeconds);

  // Nothing is found if the old scene has already been replaced or its name is not that of a
  // loaded scene; the unload is then skipped.
  if (const auto shown = engine::FindScene(_lastLoadedSceneName)) co_await engine::UnloadScene(shown);
  engine::ReleaseUnusedAssets();
  // Recorded before the load has succeeded. If it fails, the recovery looks for this name, finds
  // no such scene and has nothing to unload.
  _lastLoadedSceneName = sceneName;
}

// The old scene is gone by now, so the only way on is the menu.
engine::Routine SceneTransition::RecoverFrom(std::string sceneName, std::string reason) {
  engine::LogError("Cannot load the scene \"{}\": {}", sceneName, reason);
  // Calls the inner routine directly, since Begin would refuse a request while this one runs. A
  // menu that fails to load is not tried again, which keeps the recovery from repeating without
  // end.
  if (sceneName != ConstantScenes::MainMenu) co_await LoadByAddress(std::string(ConstantScenes::MainMenu));
}

// A listener that throws must not end the load, or the cover would stay up for ever.
void SceneTransition::Raise(const engine::Event<>& event) {
  engine::Guarded(this, [&] { event.Dispatch(); });
}

void SceneTransition::RaiseBeginEvents(std::string_view sceneName) {
  Raise(OnSceneLoadStart);
  // The first match wins: a name such as "Garage_Selection" counts as a garage and not as a
  // selection.
  if (IsCarsTrack(sceneName)) return Raise(onCarsTrackLoadStart);
  if (IsGarage(sceneName)) return Raise(onPaintingSceneLoadStart);
  if (IsSelection(sceneName)) return Raise(onVehicleSelectionLoadStart);
  if (sceneName == ConstantScenes::MainMenu) return Raise(onMainMenuLoadStart);
}

void SceneTransition::RaiseEndEvents(std::string_view sceneName) {
  engine::LogInfo("The scene {} is up", sceneName);
  Raise(OnSceneLoadDone100);
  Raise(onSceneLoadingDone);
  if (IsCarsTrack(sceneName)) return Raise(onCarsTrackLoaded);
  // Boats and planes are told apart only here, so "BoatsSelection" begins as a selection but ends
  // as boats. "GarageBoats" does not start with "Boats" and ends as a garage.
  if (sceneName.starts_with("Boats")) return Raise(onBoatsLoaded);
  if (IsGarage(sceneName)) return Raise(onPaintingSceneLoaded);
  if (IsSelection(sceneName)) return Raise(onVehicleSelectionLoaded);
  if (sceneName == ConstantScenes::MainMenu) return Raise(onMainMenuLoaded);
  if (sceneName == "Planes") return Raise(onPlanesLoaded);
}
