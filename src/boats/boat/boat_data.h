#pragma once

#include "boats/boat/boat_drag.h"
#include "boats/boat/boat_view.h"
#include "vehicles/vehicle_data.h"

// Keeps the chosen boat from the selection scene through every garage visit and ride.
class BoatData final : public Kivo::Common::Vehicles::VehicleData<BoatData> {
 public:
  // An island of this ride, and the spawn point that it took.
  struct IslandPlace {
    engine::Ref<engine::Object> island;
    engine::Vec3 position{0};
  };

  std::string GarageSceneName() const override;

  void SetVehicleActive() override;  // and lets physics have it
  void BoatInit();                   // sets it up in the boathouse
  static void ClearBoatDropper();

  engine::Ref<Game::Games::Boats::BoatDrag> currentBoatDrag;
  engine::Ref<BoatView> currentBoatView;
  float onScenePositionY = 0;  // its resting height, once it has left the boathouse
  bool fromMiniGame = false;
  std::vector<IslandPlace> islandDictionary;

 private:
  void SetupHero(engine::Object& hero) override;
  void OnVehicleKept(engine::Object& vehicle) override;
  void OnEnabled() override;
  void OnDisabled() override;
};
