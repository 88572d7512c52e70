#pragma once

#include "engine/tween/tween_handle.h"
#include "vehicles/vehicle_data.h"
#include "vehicles/vehicle_view.h"

namespace Kivo::Common::PaintingGarage {

// What the three games' bootstraps share: as the garage starts, it has the vehicle placed and hands its body to the
// painting engine. A game derives from PaintingInitializator<T>.
class GarageBootstrap : public engine::Component {
 public:
  static void Describe(engine::Type<GarageBootstrap>& type);

  void SetVehiclePaint();
  // Nothing is painted while a popup is open.
  void EnableBrushwick();
  void DisableBrushwick();

 protected:
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // At the start, after the garage's interface has started, in this order, once the chosen vehicle's view is found;
  // without one they are skipped.
  virtual void OnStarted() {}
  virtual void SetupVehicle() = 0;
  // How the vehicle moves as a finger taps it, while its horn sounds: by default it lifts a little and settles.
  virtual void Bounce(engine::Object& vehicle);

  engine::Tween bounce;  // ended as the garage closes, so that the vehicle leaves standing where it stood

  engine::Ref<engine::Object> vehicleSpawnPoint;  // on the floor, in the middle of the picture
  engine::Ref<Vehicles::VehicleView> currentVehicleView;

 private:
  virtual engine::Ref<Vehicles::VehicleRecord> Record() const = 0;  // empty in a garage that no selection led to

  void OnEnable() final;
  void OnStart() final;
  void OnDisable() final;
  void OnDestroy() final;
  void AnswerTap();

  engine::Ref<engine::Object> _paintMesh;
};

// T is the game's vehicle record.
template <class T>
class PaintingInitializator : public GarageBootstrap {
 protected:
  engine::Ref<T> vehicleData;  // empty in a garage that no selection scene led to

 private:
  void OnCreate() final { vehicleData = Vehicles::VehicleData<T>::instance; }
  engine::Ref<Vehicles::VehicleRecord> Record() const final { return vehicleData; }
};

}  // namespace Kivo::Common::PaintingGarage
