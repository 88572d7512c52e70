// Short cuts through the menu and the selection scenes.
#include "commands.h"
#include "engine/content/store.h"
#include "framework/screens/screen_signals.h"
#include "framework/transition/scene_transition.h"
#include "shell/menu/button_game.h"
#include "shell/selection/selection_list_item.h"
#include "vehicles/vehicle_signals.h"

namespace playtest {
namespace {

using Kivo::Common::SceneSelection::SelectionListItem;

constexpr std::string_view kSelectionPrefix = "Selection_";
constexpr float kPatience = 30;  // seconds for one change of scene

// Collects the T components below every root of the document, inactive ones included.
template <class T>
std::vector<engine::Ref<T>> AllInDocument(std::string_view address) {
  std::vector<engine::Ref<T>> found;
  for (const engine::Ref<engine::Object>& root : engine::CheckDocument(address)) {
    std::ranges::copy(root->GetAllInChildren<T>(engine::Search::IncludeInactive), std::back_inserter(found));
  }
  return found;
}

void Islands(Call call) {
  Json& islands = call.answer["islands"] = Json::array();
  for (const auto& button : AllInDocument<ButtonGame>(ConstantScenes::MainMenu)) {
    const std::string& scene = button->sceneName;
    // An island whose scene has no content is still listed, with 0 vehicles.
    const std::size_t vehicles = engine::HasContent(scene) ? AllInDocument<SelectionListItem>(scene).size() : 0;
    // Relies on every button's scene name starting with the prefix: "Selection_Farm" is listed as
    // "Farm", the word that the other commands here take.
    islands.push_back({{"name", scene.substr(kSelectionPrefix.size())}, {"vehicles", vehicles}});
  }
}

// The patience is for one condition, so AwaitNextScene may spend it twice: once until loading
// starts and once until it ends.
void Await(Session& session, const std::function<bool()>& condition) {
  if (!session.RunUntil(condition, kPatience)) Fail("timed out in scene '{}'", SceneTransition::CurrentSceneName());
}

// Waits for the change of scene that has been asked for, and closes whatever popup greets it.
void AwaitNextScene(Session& session) {
  // The start has to be seen first. Before loading begins, the second wait would be met at once
  // and the old scene taken for the new one.
  Await(session, SceneTransition::IsLoading);
  Await(session, [] { return !SceneTransition::IsLoading(); });
  OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::HideAllScreensSignal>().Dispatch();
}

// Lets a change already under way finish before looking at the current scene, and does nothing if
// that is the one wanted.
void GoTo(Session& session, std::string_view scene) {
  Await(session, [] { return !SceneTransition::IsLoading(); });
  if (SceneTransition::CurrentSceneName() == scene) return;
  SceneTransition::Instance()->LoadSceneAddress(std::string(scene));
  AwaitNextScene(session);
  if (SceneTransition::CurrentSceneName() != scene) Fail("'{}' did not load", scene);
}

// By way of the menu, which ends the record of the island before.
void GoToSelection(Call call) {
  const std::string selection = std::string(kSelectionPrefix) + call.words.Text();
  // Checked before leaving the current scene, so a misspelt island changes nothing.
  if (!engine::HasContent(selection)) Fail("there is no scene '{}'", selection);
  GoTo(call.session, ConstantScenes::MainMenu);
  GoTo(call.session, selection);
  call.answer["scene"] = selection;
}

// GoToSelection reads the island's word, which leaves N as the next one. N counts from 0 and
// defaults to 0: with 4 vehicles it may be 0 to 3.
void Garage(Call call) {
  GoToSelection(call);
  const std::int64_t index = call.words.AtEnd() ? 0 : call.words.Integer();
  const auto vehicles = engine::FindAll<SelectionListItem>();
  if (index < 0 || index >= std::ssize(vehicles)) Fail("the island has {} vehicles", vehicles.size());
  vehicles[index]->Choose();
  AwaitNextScene(call.session);
  // Ending up in the menu is taken as a failed load.
  if (SceneTransition::CurrentSceneName() == ConstantScenes::MainMenu) Fail("the garage did not load");
  call.answer["scene"] = SceneTransition::CurrentSceneName();
}

// Each stage overwrites "scene" in the answer, so when a later one fails, the answer still names
// the last scene reached.
void Ride(Call call) {
  using namespace Kivo::Utils::Messaging;
  Garage(call);
  Signals::Get<ScenesSignals::RaceSceneLoadSignal>().Dispatch();
  AwaitNextScene(call.session);
  if (SceneTransition::CurrentSceneName() == ConstantScenes::MainMenu) Fail("the ride did not load");
  call.answer["scene"] = SceneTransition::CurrentSceneName();
}

constexpr Command kCommands[] = {
    {"islands", "", 0, 0, Islands},
    {"selection", "ISLAND", 1, 1, GoToSelection},
    {"garage", "ISLAND [N]", 1, 2, Garage},
    {"ride", "ISLAND [N]", 1, 2, Ride},
};

}  // namespace

std::span<const Command> IslandCommands() { return kCommands; }

}  // namespace playtest
