/*
 * Holds the references to the chosen plane's parts and puts the plane into the state that the
 * garage, the flight or the return from a mini-game needs. OnVehicleKept collects the parts, the
 * other methods work on them, and ForgetPlane empties them when the plane is unloaded. Init,
 * SetVehicleActive and ExitFromMiniGame all begin with TogglePlaneComponents, which parks the
 * plane, and then make their own changes on top. Most methods use the parts without a check, so
 * they need a plane to have been kept first.
 */
#include "planes/plane_data.h"

#include "framework/transition/scene_transition.h"
#include "planes/audio/air_vehicle_single_sound.h"
#include "planes/audio/air_vehicle_sound.h"
#include "planes/camera/plane_camera.h"
#include "planes/constants_planes.h"
#include "planes/hero/hero_planes.h"
#include "planes/trail/trail_controller.h"
#include "planes/trail/trail_signals.h"
#include "planes/vehicle/plane_controller.h"
#include "planes/vehicle/plane_hit_trigger.h"
#include "planes/vehicle/plane_landing_controller.h"
#include "planes/vehicle/plane_line_renderer.h"
#include "planes/vehicle/plane_takeoff_controller.h"
#include "planes/vehicle/plane_view.h"

namespace Kivo::Planes::Outdoor {
namespace {

using Controllers::HeroPlanes;

// Resets the angle, the scale and the depth too, so a caller that wants another scale has to set
// it afterwards.
void PutAt(engine::Object& object, engine::Vec2 localPosition) {
  object.SetLocalPosition(engine::Vec3(localPosition, 0));
  object.SetLocalAngle(0);
  object.SetLocalScale(1);
}

}  // namespace

void PlaneData::Describe(engine::Type<PlaneData>& type) {
  type.Base<VehicleRecord>()
      .Field("_heroScale", &PlaneData::_heroScale)
      .Action("Init", &PlaneData::Init)
      .Action("SetPlaneActive", &PlaneData::SetVehicleActive)
      .Action("ExitFromMiniGame", &PlaneData::ExitFromMiniGame);
}

std::string PlaneData::GarageSceneName() const { return ConstantsPlanes::garageScene; }

void PlaneData::OnAwakened() { SceneTransition::onPlanesLoaded.AddListener(this, &PlaneData::ShowVehicle); }

// Parts fetched with Get have to sit on the plane's own object, while those fetched with
// GetInChildren may sit deeper. planeBodyCollider is not found here and stays as it was.
void PlaneData::OnVehicleKept(engine::Object& plane) {
  animator = plane.Get<engine::Animator>();
  currentPlaneController = plane.Get<Vehicles::PlaneController>();
  currentPlaneBehaviour = plane.Get<Vehicles::PlaneBehaviour>();
  currentPlaneManualModeController = plane.Get<Vehicles::PlaneManualModeController>();
  currentPlaneTakeoffController = plane.Get<Vehicles::PlaneTakeoffController>();
  currentPlaneLandingController = plane.GetInChildren<Vehicles::PlaneLandingController>();
  currentPlaneView = plane.Get<PlaneView>();
  currentPlaneHitTrigger = plane.GetInChildren<Vehicles::PlaneHitTrigger>();
  currentTrailController = plane.Get<Trail::TrailController>();
  currentPlaneSound = plane.GetInChildren<Audio::AirVehicle::AirVehicleSound>();
  currentSinglePlaneSound = plane.GetInChildren<Audio::AirVehicle::AirVehicleSingleSound>();
  // The view and the controller are used straight away, so a plane must carry both on its root.
  planeBodyObject = currentPlaneView->BodySprite()->Owner();
  rotatingBody = currentPlaneController->rotatingBody;
}

void PlaneData::SetupHero(engine::Object& hero) {
  hero.SetParent(currentPlaneController->heroPosition);
  PutAt(hero, {0, 0});
  // Follows PutAt, which has just set the scale to 1.
  hero.SetLocalScale({_heroScale, _heroScale, 1});
  hero.Get<HeroPlanes>()->SetHeroSortingOrder();
}

// The pilot and the hit trigger may both have left the plane's tree. Each flight's session listened to the plane.
void PlaneData::OnVehicleUnload() {
  // The listeners go while the flight model still exists. The pilot and the trigger are destroyed
  // by themselves, because destroying the plane would not reach them outside its tree, and the
  // references are emptied last because the steps before need them.
  if (currentPlaneBehaviour) currentPlaneBehaviour->FlightStatusChanged().RemoveAllListeners();
  if (HeroPlanes::instance) engine::DestroyNow(HeroPlanes::instance->Owner());
  if (currentPlaneHitTrigger) engine::DestroyNow(currentPlaneHitTrigger->Owner());
  if (Vehicle()) engine::DestroyNow(Vehicle());
  ForgetPlane();
}

// Has to match the fields that OnVehicleKept fills, plus planeBodyCollider, so a new part belongs
// in both. Once currentPlaneBehaviour is empty, SelectedPlane returns nothing and
// SelectedPlaneSide falls back to 1.
void PlaneData::ForgetPlane() {
  animator = nullptr;
  currentPlaneController = nullptr;
  currentPlaneBehaviour = nullptr;
  currentPlaneManualModeController = nullptr;
  currentPlaneView = nullptr;
  currentPlaneTakeoffController = nullptr;
  currentPlaneLandingController = nullptr;
  currentPlaneHitTrigger = nullptr;
  currentTrailController = nullptr;
  currentPlaneSound = nullptr;
  currentSinglePlaneSound = nullptr;
  rotatingBody = nullptr;
  planeBodyObject = nullptr;
  planeBodyCollider = nullptr;
}

void PlaneData::TogglePlaneComponents(bool newState, bool isTakeOffEnabled) {
  animator->Rebind();
  animator->SetEnabled(newState);
  currentPlaneBehaviour->Park();

  // The optional single sound may be empty and is passed over in the loop. The hit trigger may
  // not, since its collider is read from it while the list is built.
  const std::initializer_list<engine::Ref<engine::Component>> parts{currentPlaneBehaviour,
                                                                    currentPlaneManualModeController,
                                                                    currentPlaneLandingController,
                                                                    currentPlaneSound,
                                                                    currentSinglePlaneSound,
                                                                    currentPlaneHitTrigger,
                                                                    currentPlaneHitTrigger->hitTriggerCollider};
  for (const engine::Ref<engine::Component>& part : parts) {
    if (part) part->SetEnabled(newState);
  }

  if (HeroPlanes::instance) {
    // The pilot may have left the plane's tree, so he goes back under the seat before his
    // transform is reset.
    HeroPlanes::instance->Owner().SetParent(currentPlaneController->heroPosition);
    HeroPlanes::instance->ResetTransform();
  }
  // Steering is off whatever newState says, and whoever wants it on has to set it after this call,
  // as ExitFromMiniGame does.
  currentPlaneManualModeController->CanControl = false;
  // With newState false and isTakeOffEnabled true, the take-off controller is left on while the
  // parts listed above are off. With newState true the second flag makes no difference.
  currentPlaneTakeoffController->SetEnabled(newState || isTakeOffEnabled);
  Signals::Get<Utils::Messaging::PlanesTrailInitializeSignal>().Dispatch(newState);
}

void PlaneData::SetVehicleActive() {
  // The parts are switched before the plane is shown, so it appears already parked.
  TogglePlaneComponents(true, false);
  ShowVehicle();
}

// Switches on the main sound alone and leaves the single one as it is.
void PlaneData::SetPlaneSoundActive() { currentPlaneSound->SetEnabled(true); }

void PlaneData::Init() {
  // Can be called before a plane is chosen, and then does nothing.
  if (!Vehicle()) return;
  TogglePlaneComponents(true, false);
  // The whole plane moves to its garage place first. The rotating body inside it is then brought
  // back to its own origin, so an offset left over from flying does not add to the garage's.
  PutAt(*Vehicle(), currentPlaneView->garageOffset);
  ResetRotatingBodyTransform();
  ResetPlaneHitTrigger();
}

void PlaneData::ExitFromMiniGame() {
  // Unlike Init, this leaves the plane's own position alone, so the flight goes on from where the
  // plane is.
  TogglePlaneComponents(true, false);
  ResetPlaneHitTrigger();
  ResetRotatingBodyTransform();
  // The collider dates from a visit to the garage and is empty if there was none.
  if (planeBodyCollider) planeBodyCollider->SetEnabled(false);
  if (PlaneCamera::instance) PlaneCamera::instance->SetTargetObject(Vehicle());
  // The switch above parks the plane for a take-off, which would leave it hanging in the sky out of the finger's
  // reach: it is already flying, so it flies on, and a finger steers it at once.
  currentPlaneTakeoffController->SetEnabled(false);
  currentPlaneManualModeController->CanControl = true;
  currentPlaneBehaviour->EnablePlane(Vehicles::PlaneMode::Autopilot, true);
}

void PlaneData::ResetRotatingBodyTransform() {
  PutAt(*rotatingBody, {0, 0});
  // Inactive lines are included, so one that is hidden now does not come back with its old shape.
  // They are reset after the body has moved back.
  for (const auto& line : Vehicle()->GetAllInChildren<PlaneLineRenderer>(engine::Search::IncludeInactive)) {
    line->ResetLineRenderer();
  }
}

void PlaneData::ResetPlaneHitTrigger() { currentPlaneHitTrigger->ResetBody(); }

ENGINE_COMPONENT(PlaneData);

}  // namespace Kivo::Planes::Outdoor

namespace Kivo::Planes {

int SelectedPlaneSide() {
  // Also covers a record without a plane, for which SelectedPlane returns an empty reference.
  const engine::Ref<Vehicles::PlaneBehaviour> plane = SelectedPlane();
  return plane ? plane->GetPlaneDirection() : 1;
}

}  // namespace Kivo::Planes
