#pragma once

#include <string>
#include <vector>

#include "cars/car/car_view.h"
#include "cars/car/car_wheel.h"
#include "vehicles/vehicle_data.h"

namespace Roadvale::Cars {

// Keeps the chosen car from the selection scene through every garage visit and every ride, hidden while scenes change.
class CarData final : public Kivo::Common::Vehicles::VehicleData<CarData> {
 public:
  static void Describe(engine::Type<CarData>& type);

  // "Garage_" and the island's own part of its name: Car_MonsterTrucks leads to Garage_MonsterTrucks.
  static std::string GarageSceneNameOf(IslandType island);
  std::string GarageSceneName() const override { return _garageSceneName; }

  void SetVehicleActive() override;  // and lets physics have it
  void CarInit(bool enabledState);
  void ReleaseInSelectionScene();

  engine::Ref<CarWheel> currentCarWheel;
  engine::Ref<CarView> currentCarView;
  // Wheels and upgrades that the garage loaded for the car, let go together when another car is chosen.
  std::vector<engine::Operation> ObjectsInCar;

 private:
  void SetupHero(engine::Object& hero) override;
  void OnVehicleKept(engine::Object& vehicle) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAwakened() override;
  std::string TrackLoadedFor() const override { return {}; }  // every island has a track of its own

  std::string _garageSceneName;
};

}  // namespace Roadvale::Cars
