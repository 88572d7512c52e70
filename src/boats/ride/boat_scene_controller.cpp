/*
 * Takes the ride's scene to its other places and answers the free-sticker questions. The selection
 * scene is asked for by a signal, the painting scene is loaded directly by its address, and a tap
 * on the button is passed on to the boat's own click. Whether a sticker is due, and which template
 * it shows, both follow from the earned count in the user preferences, which nothing here raises.
 */
#include "boats/ride/boat_scene_controller.h"

#include "boats/boat/boat_drag.h"
#include "boats/constants_boat.h"
#include "framework/prefs/user_preferences.h"
#include "framework/signals/game_signals.h"
#include "framework/transition/scene_transition.h"

using Kivo::Common::UserPreferences;

void BoatSceneController::Describe(engine::Type<BoatSceneController>& type) {
  // Early, because loose things look for their container as they are created.
  type.Field("bouyContainer", &BoatSceneController::bouyContainer, engine::Required)
      .Field("topCollider", &BoatSceneController::topCollider)
      .Field("_homeBtn", &BoatSceneController::_homeBtn)
      .Field("_freeStickers", &BoatSceneController::_freeStickers)
      .Action("GoVehicleSelectionScene", &BoatSceneController::GoVehicleSelectionScene)
      .Action("GoPaintingScene", &BoatSceneController::GoPaintingScene)
      .Action("TapBoat", &BoatSceneController::TapBoat)
      .StepOrder(-70);
}
ENGINE_COMPONENT(BoatSceneController);

void BoatSceneController::OnStart() {
  if (_homeBtn) CallAfter("EnableHomeButton", 1, &BoatSceneController::EnableHomeButton);
}

void BoatSceneController::GoVehicleSelectionScene() {
  using namespace Kivo::Utils::Messaging;
  Signals::Get<ScenesSignals::SelectionSceneLoadSignal>().Dispatch();
}

void BoatSceneController::GoPaintingScene() {
  SceneTransition::Instance()->LoadSceneAddress(std::string(ConstantsBoat::garageScene));
}

void BoatSceneController::TapBoat() {
  if (const auto boat = Game::Games::Boats::BoatDrag::instance) boat->OnClick();
}

// Ask once per award: a yes has already set the ride counter back to 0. With nothing earned yet,
// the counter is not looked at.
bool BoatSceneController::CanGiveFreeSticker() {
  UserPreferences& prefs = *UserPreferences::Instance();
  const int earned = prefs.EarnedStickersAmout();
  if (earned >= ConstantsBoat::maxEarnedStickersAmount) return false;
  if (earned > 0 && prefs.TrackCounter() < ConstantsBoat::trackForSticker) return false;
  prefs.SetTrackCounter(0);
  return true;
}

engine::Ref<engine::Object> BoatSceneController::GetFreeSticker() const {
  // Has to come before the clamp: with no templates last would be -1, and std::clamp is undefined
  // when its upper bound lies below its lower one.
  if (_freeStickers.empty()) return nullptr;
  // The planes add to the same count.
  const int last = static_cast<int>(_freeStickers.size()) - 1;
  // The count runs one ahead of the index. With 3 templates, a count of 2 gives index 1, a count
  // of 0 gives -1, raised to 0, and a count of 5 gives 4, lowered to 2.
  return _freeStickers[std::clamp(UserPreferences::Instance()->EarnedStickersAmout() - 1, 0, last)];
}
