#pragma once

#include "planes/vehicle/plane_behaviour.h"
#include "vehicles/vehicle_data.h"

namespace engine {
class Collider;
}
namespace Kivo::Planes::Audio::AirVehicle {
class AirVehicleSingleSound;
class AirVehicleSound;
}  // namespace Kivo::Planes::Audio::AirVehicle
namespace Kivo::Planes::Trail {
class TrailController;
}
namespace Kivo::Planes::Vehicles {
class PlaneController;
class PlaneHitTrigger;
class PlaneLandingController;
class PlaneManualModeController;
class PlaneTakeoffController;
}  // namespace Kivo::Planes::Vehicles

namespace Kivo::Planes::Outdoor {

class PlaneView;

// Keeps the chosen plane and its pilot from scene to scene, and switches the plane's parts on and off for each.
class PlaneData final : public Kivo::Common::Vehicles::VehicleData<PlaneData> {
 public:
  static void Describe(engine::Type<PlaneData>& type);

  std::string GarageSceneName() const override;

  // Parks the plane with its pilot in his seat, and switches all that flies it.
  void TogglePlaneComponents(bool newState, bool isTakeOffEnabled);

  void SetVehicleActive() override;  // with all that flies it switched on
  void SetPlaneSoundActive();
  void Init();
  void ExitFromMiniGame();
  void ResetRotatingBodyTransform();
  void ResetPlaneHitTrigger();

  // All are empty while no plane is chosen.
  engine::Ref<engine::Animator> animator;
  engine::Ref<Vehicles::PlaneController> currentPlaneController;
  engine::Ref<Vehicles::PlaneBehaviour> currentPlaneBehaviour;
  engine::Ref<Vehicles::PlaneManualModeController> currentPlaneManualModeController;
  engine::Ref<PlaneView> currentPlaneView;
  engine::Ref<Vehicles::PlaneTakeoffController> currentPlaneTakeoffController;
  engine::Ref<Vehicles::PlaneLandingController> currentPlaneLandingController;
  engine::Ref<Vehicles::PlaneHitTrigger> currentPlaneHitTrigger;
  engine::Ref<Trail::TrailController> currentTrailController;
  engine::Ref<Audio::AirVehicle::AirVehicleSound> currentPlaneSound;
  engine::Ref<Audio::AirVehicle::AirVehicleSingleSound> currentSinglePlaneSound;  // not every plane has one
  engine::Ref<engine::Object> rotatingBody;
  engine::Ref<engine::Object> planeBodyObject;
  engine::Ref<engine::Collider> planeBodyCollider;  // from the first visit to the garage

 private:
  void SetupHero(engine::Object& hero) override;
  void OnVehicleKept(engine::Object& plane) override;
  void OnVehicleUnload() override;
  void OnAwakened() override;
  void ForgetPlane();

  float _heroScale = 1.4f;
};

}  // namespace Kivo::Planes::Outdoor

namespace Kivo::Planes {

// The flight model of the chosen plane, if there is one.
inline engine::Ref<Vehicles::PlaneBehaviour> SelectedPlane() {
  return Outdoor::PlaneData::instance ? Outdoor::PlaneData::instance->currentPlaneBehaviour : nullptr;
}
// The way the chosen plane faces: 1 to the right, and also with no plane; -1 to the left.
int SelectedPlaneSide();

}  // namespace Kivo::Planes
