/*
 * Holds on to the chosen boat's drag and view components and passes scene events on to them.
 * OnVehicleKept fills both references and must come before SetupHero, which uses the drag
 * component unchecked. While enabled, it also hides the vehicle when the painting scene is
 * entered.
 */
#include "boats/boat/boat_data.h"

#include "boats/constants_boat.h"
#include "boats/hold/drop_to_boat.h"
#include "framework/prefs/user_preferences.h"
#include "framework/signals/game_signals.h"

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::ScenesSignals::PaintingSceneEnterSignal;

ENGINE_COMPONENT(BoatData);

std::string BoatData::GarageSceneName() const { return std::string(ConstantsBoat::garageScene); }

void BoatData::OnEnabled() { Signals::Get<PaintingSceneEnterSignal>().AddListener(this, &BoatData::HideVehicle); }

void BoatData::OnDisabled() { Signals::Get<PaintingSceneEnterSignal>().RemoveListener(this, &BoatData::HideVehicle); }

void BoatData::OnVehicleKept(engine::Object& boat) {
  currentBoatDrag = boat.Get<Game::Games::Boats::BoatDrag>();
  currentBoatView = boat.Get<BoatView>();
  Kivo::Common::UserPreferences::Instance()->currentBoat = boat.Name();
}

void BoatData::SetupHero(engine::Object& hero) {
  hero.SetParent(currentBoatDrag->HeroPosition(), engine::Keep::LocalPose);
  hero.SetLocalPosition(engine::Vec3(0));
}

void BoatData::SetVehicleActive() {
  if (currentBoatDrag) currentBoatDrag->rigid->kind = engine::BodyKind::Dynamic;
  ShowVehicle();
}

void BoatData::BoatInit() {
  // Testing the drag component alone relies on OnVehicleKept having set the view along with it.
  if (!currentBoatDrag) return engine::LogWarning("Boat in memory is null");
  currentBoatDrag->SetEnabled(true);
  currentBoatDrag->BoatInitialize(currentBoatView->boatScenePosition);
}

void BoatData::ClearBoatDropper() {
  // Without a hold in the scene there is nothing to clear.
  if (const auto hold = Game::Games::Boats::DropToBoat::Instance) hold->ClearStack();
}
