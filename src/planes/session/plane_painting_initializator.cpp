/*
 * Brings the plane held by the plane data into the painting scene. SetupVehicle shows it, resets
 * its rotating body, sets its drawing order and ends by enabling a collider on its body;
 * OnDisabled switches that collider off again and tells the hero to leave colouring.
 */
#include "engine/physics/collider.h"
#include "planes/hero/hero_planes.h"
#include "planes/plane_data.h"
#include "planes/planes_signals.h"
#include "planes/vehicle/plane_view.h"
#include "vehicles/garage/painting_initializator.h"

namespace Kivo::Planes::Garage {

// Parks the chosen plane in the painting garage.
class PlanePaintingInitializator final
    : public Kivo::Common::PaintingGarage::PaintingInitializator<Outdoor::PlaneData> {
 public:
  static void Describe(engine::Type<PlanePaintingInitializator>& type) {
    type.Base<GarageBootstrap>()
        .Field("_sortingLayerName", &PlanePaintingInitializator::_sortingLayerName)
        .Field("_sortingOrder", &PlanePaintingInitializator::_sortingOrder);
  }

 private:
  void SetupVehicle() override {
    Signals::Get<Utils::Messaging::PlanesSignals::PlanesPaintingSceneLoadedSignal>().Dispatch();
    vehicleData->ShowVehicle();
    // PlaneGarageController passes true for both once the plane stands on the runway; in the
    // garage both are false.
    vehicleData->TogglePlaneComponents(false, false);
    vehicleData->ResetRotatingBodyTransform();
    vehicleData->currentPlaneView->StandInGarage();
    SetupSortingGroup();
    SetupPlaneCollider();
  }

  // Either object may be gone by the time this is disabled, so each is checked before use.
  void OnDisabled() override {
    if (vehicleData && vehicleData->planeBodyCollider) vehicleData->planeBodyCollider->SetEnabled(false);
    if (Controllers::HeroPlanes::instance) Controllers::HeroPlanes::instance->ExitFromColoring();
  }

  void SetupSortingGroup() {
    const auto group = vehicleData->Vehicle()->Get<engine::SortingGroup>();
    group->sortingLayer = engine::SortingLayer::Named(_sortingLayerName);
    group->sortingOrder = _sortingOrder;
  }

  void SetupPlaneCollider() {
    // A collider already on the body is taken up again, so repeated visits do not stack new ones,
    // and the reference is kept for OnDisabled.
    vehicleData->planeBodyCollider = vehicleData->planeBodyObject->GetOrAdd<engine::PolygonCollider>();
    vehicleData->planeBodyCollider->SetEnabled(true);
  }

  std::string _sortingLayerName = "Default";
  int _sortingOrder = 200;
};
ENGINE_COMPONENT(PlanePaintingInitializator);

}  // namespace Kivo::Planes::Garage
