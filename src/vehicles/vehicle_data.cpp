/*
 * Carries the chosen vehicle and its hero between scenes. SetVehicleInMemoryAddress starts a chain
 * of callbacks: the vehicle loads and is kept hidden, the garage scene is requested, and the hero
 * loads and is handed to SetupHero. Two signals lead to the track and back to the selection scene.
 * A selection scene that has loaded releases both the vehicle and the hero, and the main menu's
 * loading ends the record as well.
 */
#include "vehicles/vehicle_data.h"

#include "framework/transition/scene_transition.h"
#include "vehicles/vehicle_signals.h"

namespace Kivo::Common::Vehicles {

using Utils::Messaging::Signals;
using Utils::Messaging::ScenesSignals::RaceSceneLoadSignal;
using Utils::Messaging::ScenesSignals::SelectionSceneLoadSignal;

void VehicleRecord::Describe(engine::Type<VehicleRecord>& type) {
  type.StepOrder(-100)  // the rest of a selection scene looks for the record as it is created
      .Field("_heroAsset", &VehicleRecord::_heroAsset, engine::Required)
      .Field("_trackSceneName", &VehicleRecord::_trackSceneName, engine::Required)
      .Field("_islandType", &VehicleRecord::_islandType)
      .Action("SetVehicleInMemoryAddress", &VehicleRecord::SetVehicleInMemoryAddress);
}

void VehicleRecord::OnCreate() {
  // A second record goes at once, before it can outlive its scene or reach OnAwakened.
  if (!IsInstanceCreated()) return engine::DestroyNow(Owner());
  // Read while the selection scene is still the current one; GoSelectionScene later returns to
  // this name.
  SetSelectionSceneName();
  Owner().SetParent(nullptr);
  Owner().KeepAcrossScenes();
  OnAwakened();
}

void VehicleRecord::OnEnable() {
  Signals::Get<SelectionSceneLoadSignal>().AddListener(this, &VehicleRecord::GoSelectionScene);
  Signals::Get<RaceSceneLoadSignal>().AddListener(this, &VehicleRecord::GoRaceScene);
  SceneTransition::onVehicleSelectionLoaded.AddListener(this, &VehicleRecord::OnSelectionLoaded);
  SceneTransition::onMainMenuLoadStart.AddListener(this, &VehicleRecord::DestroySelf);
  OnEnabled();
}

// Mirrors OnEnable: a listener added there has to be removed here too, or a disabled record would
// still react.
void VehicleRecord::OnDisable() {
  Signals::Get<SelectionSceneLoadSignal>().RemoveListener(this, &VehicleRecord::GoSelectionScene);
  Signals::Get<RaceSceneLoadSignal>().RemoveListener(this, &VehicleRecord::GoRaceScene);
  SceneTransition::onVehicleSelectionLoaded.RemoveListener(this, &VehicleRecord::OnSelectionLoaded);
  SceneTransition::onMainMenuLoadStart.RemoveListener(this, &VehicleRecord::DestroySelf);
  OnDisabled();
}

void VehicleRecord::SetVehicleInMemoryAddress(std::string vehicle) {
  _vehicleLoadOperation.Release();
  UnloadHero();  // one that is still on its way would find its seat gone
  _vehicleLoadOperation = engine::InstantiateAsync(std::move(vehicle));
  _vehicleLoadOperation.OnComplete(this, &VehicleRecord::OnVehicleLoaded);
}

void VehicleRecord::OnVehicleLoaded() {
  const engine::Ref<engine::Object> vehicle = _vehicleLoadOperation.Result();
  // A failure ends the chain here, so neither the garage nor the hero is loaded.
  if (!vehicle) return engine::LogError("The vehicle could not be loaded: {}", _vehicleLoadOperation.Error());
  // Has to come before the scene change, which the vehicle would otherwise not outlive.
  KeepVehicle(*vehicle);
  SceneTransition::Instance()->LoadSceneAddress(GarageSceneName());
  // Nothing here waits for the garage to open, so SetupHero must not count on its being there.
  LoadHero();
}

void VehicleRecord::KeepVehicle(engine::Object& vehicle) {
  vehicle.SetParent(nullptr);
  vehicle.KeepAcrossScenes();
  _vehicle = vehicle;
  OnVehicleKept(vehicle);
  HideVehicle();
}

void VehicleRecord::ShowVehicle() {
  if (_vehicle) _vehicle->SetActive(true);
}

void VehicleRecord::HideVehicle() {
  if (_vehicle) _vehicle->SetActive(false);
}

void VehicleRecord::LoadHero() {
  _heroOperationHandle = engine::InstantiateAsync(_heroAsset);
  _heroOperationHandle.OnComplete(this, &VehicleRecord::OnHeroLoaded);
}

void VehicleRecord::OnHeroLoaded() {
  const engine::Ref<engine::Object> hero = _heroOperationHandle.Result();
  if (!hero) return engine::LogError("The hero could not be loaded: {}", _heroOperationHandle.Error());
  SetupHero(*hero);
}

void VehicleRecord::UnloadVehicle() {
  // The hook runs only for a load that succeeded, and before the release, while a subclass can
  // still let go of the vehicle's parts.
  if (_vehicleLoadOperation.Succeeded()) OnVehicleUnload();
  _vehicleLoadOperation.Release();
}

void VehicleRecord::SetSelectionSceneName() { _currentSelectionScene = SceneTransition::CurrentSceneName(); }

void VehicleRecord::OnSelectionLoaded() {
  UnloadVehicle();
  // Takes the name anew, as this may be a different selection scene from the one where the record
  // was created.
  SetSelectionSceneName();
  UnloadHero();
}

void VehicleRecord::GoSelectionScene() { SceneTransition::Instance()->LoadSceneAddress(_currentSelectionScene); }

void VehicleRecord::GoRaceScene() {
  SceneTransition::Instance()->LoadSceneAddress(_trackSceneName, 0, TrackLoadedFor());
}

void VehicleRecord::DestroySelf() {
  UnloadVehicle();
  UnloadHero();
  // Given up before the object is destroyed, so that a record created in the meantime can be
  // elected.
  ForgetInstance();
  engine::Destroy(Owner());
}

}  // namespace Kivo::Common::Vehicles
