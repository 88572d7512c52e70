#include "boats/boat/boat_data.h"

#include "boats/constants_boat.h"
#include "boats/hold/drop_to_boat.h"
#include "framework/prefs/user_preferences.h"
#include "framework/signals/game_signals.h"
#include "framework/transition/scene_transition.h"

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::ScenesSignals::PaintingSceneEnterSignal;

ENGINE_COMPONENT(BoatData);

void BoatData::OnEnabled() { Signals::Get<PaintingSceneEnterSignal>().AddListener(this, &BoatData::HideBoat); }

void BoatData::OnDisabled() { Signals::Get<PaintingSceneEnterSignal>().RemoveListener(this, &BoatData::HideBoat); }

void BoatData::SetBoatInMemory(engine::Object& boat, bool switchScene) {
  boat.SetParent(nullptr);
  boat.KeepAcrossScenes();
  _boatInMemory = boat;
  currentBoatDrag = boat.Get<Game::Games::Boats::BoatDrag>();
  currentBoatView = boat.Get<BoatView>();
  Kivo::Common::UserPreferences::Instance()->currentBoat = boat.Name();
  HideBoat();
  if (switchScene) SceneTransition::Instance()->LoadSceneAddress(std::string(ConstantsBoat::garageScene));
}

void BoatData::SetupHero(engine::Object& hero) {
  hero.SetParent(currentBoatDrag->HeroPosition(), engine::Keep::LocalPose);
  hero.SetLocalPosition(engine::Vec3(0));
}

void BoatData::HideBoat() {
  if (_boatInMemory) _boatInMemory->SetActive(false);
}

void BoatData::ShowBoat() {
  if (_boatInMemory) _boatInMemory->SetActive(true);
}

void BoatData::SetBoatActive() {
  if (currentBoatDrag) currentBoatDrag->rigid->kind = engine::BodyKind::Dynamic;
  ShowBoat();
}

void BoatData::BoatInit() {
  if (!currentBoatDrag) return engine::LogWarning("Boat in memory is null");
  currentBoatDrag->SetEnabled(true);
  currentBoatDrag->BoatInitialize(currentBoatView->boatScenePosition);
}

void BoatData::ClearBoatDropper() {
  if (const auto hold = Game::Games::Boats::DropToBoat::Instance) hold->ClearStack();
}
