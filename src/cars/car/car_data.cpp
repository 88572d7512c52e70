/*
 * Ties the car that is kept between scenes to the scene transitions. OnVehicleKept caches the
 * car's controller and view, and SetupHero, SetVehicleActive and CarInit then work on those two,
 * checking them for null first. While enabled, it hides the car when a track starts loading and
 * releases the loaded parts once the selection scene is there.
 */
#include "cars/car/car_data.h"

#include "cars/driver/hero_animation.h"
#include "engine/core/names.h"
#include "framework/prefs/user_preferences.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale::Cars {

void CarData::Describe(engine::Type<CarData>& type) {
  type.Base<Kivo::Common::Vehicles::VehicleRecord>()
      .Property("GarageSceneName", [](const CarData& record) { return record._garageSceneName; })
      .Action("CarInit", &CarData::CarInit)
      .Action("ShowCar", &CarData::ShowVehicle)
      .Action("HideCar", &CarData::HideVehicle);
}
ENGINE_COMPONENT(CarData);

std::string CarData::GarageSceneNameOf(IslandType island) {
  const std::string_view name = engine::EnumName(island);
  const std::size_t first = name.find('_');
  // Keeps what stands between the first and second underscore, so A_B_C gives Garage_B; a name
  // without an underscore gives the bare prefix.
  if (first == std::string_view::npos) return "Garage_";
  const std::string_view rest = name.substr(first + 1);
  return "Garage_" + std::string(rest.substr(0, rest.find('_')));
}

void CarData::OnAwakened() {
  ObjectsInCar.clear();
  // Worked out once, from the island known at this moment.
  _garageSceneName = GarageSceneNameOf(Island());
}

void CarData::OnEnabled() {
  SceneTransition::onCarsTrackLoadStart.AddListener(this, &CarData::HideVehicle);
  SceneTransition::onVehicleSelectionLoaded.AddListener(this, &CarData::ReleaseInSelectionScene);
}

void CarData::OnDisabled() {
  SceneTransition::onCarsTrackLoadStart.RemoveListener(this, &CarData::HideVehicle);
  SceneTransition::onVehicleSelectionLoaded.RemoveListener(this, &CarData::ReleaseInSelectionScene);
}

void CarData::OnVehicleKept(engine::Object& vehicle) {
  currentCarWheel = vehicle.Get<CarWheel>();
  currentCarView = vehicle.Get<CarView>();
  // The preference is called currentBoat, but here it receives the name of the car.
  Kivo::Common::UserPreferences::Instance()->currentBoat = vehicle.Name();
}

void CarData::SetupHero(engine::Object& hero) {
  const auto driver = hero.Get<HeroAnimation>();
  if (driver) driver->SetUpColoring();
  if (currentCarView) {
    if (const auto seat = currentCarView->Owner().FindChild("Hero")) hero.SetParent(seat, engine::Keep::LocalPose);
  }
  // Comes after the hero has been moved under its seat, so the reset acts on the hero in its new
  // place.
  if (driver) driver->ResetTransform();
  if (currentCarWheel && driver) currentCarWheel->heroAnimation = driver;
}

void CarData::SetVehicleActive() {
  if (currentCarView && currentCarView->Body()) currentCarView->Body()->kind = engine::BodyKind::Dynamic;
  ShowVehicle();
}

void CarData::CarInit(bool enabledState) {
  if (!currentCarView) return engine::LogWarning("Car in memory is null");
  currentCarView->SetUpComponents(enabledState);
}

void CarData::ReleaseInSelectionScene() {
  // Every handle is released before the list is emptied, so a second call finds nothing to release
  // twice.
  for (engine::Operation& handle : ObjectsInCar) handle.Release();
  ObjectsInCar.clear();
}

}  // namespace Roadvale::Cars
