/*
 * Ties a flight to its hangars and its sticker rewards. On start it places the departure hangar at
 * x 0 and listens to the selected plane; when the flight status turns false it asks for another
 * hangar ahead of the plane. Sticker questions are answered from the user preferences and the list
 * of templates.
 */
#include "planes/session/plane_game_session.h"

#include "framework/prefs/user_preferences.h"
#include "planes/constants_planes.h"
#include "planes/plane_data.h"

namespace Kivo::Planes {

using Kivo::Common::UserPreferences;

void PlaneGameSession::Describe(engine::Type<PlaneGameSession>& type) {
  type.Field("_hangarManager", &PlaneGameSession::_hangarManager, engine::Required)
      .Field("_freeStickers", &PlaneGameSession::_freeStickers)
      .Action("GoVehicleSelectionScene", &PlaneGameSession::GoVehicleSelectionScene)
      .Action("ExitFromMiniGame", &PlaneGameSession::ExitFromMiniGame);
}

// The plane data outlives the flight's scene, so a station of the flight reaches it through the session.
void PlaneGameSession::ExitFromMiniGame() {
  if (Outdoor::PlaneData::instance) Outdoor::PlaneData::instance->ExitFromMiniGame();
}

void PlaneGameSession::OnCreate() { instance = this; }

void PlaneGameSession::OnStart() {
  _plane = SelectedPlane();
  _plane->FlightStatusChanged().AddListener(this, &PlaneGameSession::OnFlightStatusChanged);
  _currentHangar = _hangarManager->CreateHangar(0, 0);
}

void PlaneGameSession::OnDestroy() {
  if (_plane) _plane->FlightStatusChanged().RemoveListener(this, &PlaneGameSession::OnFlightStatusChanged);
}

void PlaneGameSession::OnFlightStatusChanged() {
  // RunwayManager moves the road to this same height after take-off, so the landing hangar is
  // offset to match.
  if (!_plane->FlightStatus())
    _currentHangar = _hangarManager->CreateHangar(*_plane, ConstantsPlanes::roadNewPositionY);
}

bool PlaneGameSession::CanGiveFreeSticker() const {
  const auto preferences = UserPreferences::Instance();
  // With three templates, only counts 0 to 2 can pass, as the next sticker is the entry at the
  // present count.
  const int earned = preferences->EarnedStickersAmout();
  return earned >= 0 && earned < ConstantsPlanes::MaxEarnedStickersAmount && earned < std::ssize(_freeStickers) &&
         std::ranges::count(ConstantsPlanes::TrackForSticker, preferences->TrackCounter()) > 0;
}

engine::Ref<engine::Object> PlaneGameSession::GetFreeSticker() const {
  // The count must have gone up already: 2 earned gives entry 1, while 0 would index out of range
  // and throw.
  return _freeStickers.at(UserPreferences::Instance()->EarnedStickersAmout() - 1);
}

void PlaneGameSession::GoVehicleSelectionScene() {
  Signals::Get<Utils::Messaging::ScenesSignals::SelectionSceneLoadSignal>().Dispatch();
}

ENGINE_COMPONENT(PlaneGameSession);

}  // namespace Kivo::Planes
