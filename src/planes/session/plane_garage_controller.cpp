#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "planes/camera/plane_camera.h"
#include "planes/plane_data.h"
#include "planes/session/planes_garage_new.h"
#include "planes/vehicle/plane_takeoff_controller.h"
#include "planes/vehicle/plane_view.h"
#include "planes/world/blocks/block_manager_new.h"
#include "planes/world/spawning/spawner_base.h"

namespace Kivo::Planes::Blocks {

using Outdoor::PlaneData;

// The departure: the gate opens, the plane rolls out onto the runway and along it, and there waits for the child.
// A child presses as soon as she sees her plane: a press during the departure, or a finger still held from before it,
// is kept, and the plane takes off as soon as it stands at the runway's end.
class PlaneGarageController final : public engine::Component {
 public:
  static void Describe(engine::Type<PlaneGarageController>& type) {
    type.Field("_garageExitDuration", &PlaneGarageController::_garageExitDuration)
        .Field("_departureDistance", &PlaneGarageController::_departureDistance)
        .Field("_departureDuration", &PlaneGarageController::_departureDuration)
        .Field("_doorCloseDelay", &PlaneGarageController::_doorCloseDelay);
  }

 private:
  static engine::Ref<Outdoor::PlanesGarageNew> Gate() {
    return BlockManagerNew::GetCurrentBlockHangar()->Get<Outdoor::PlanesGarageNew>();
  }

  void OnStart() override {
    _plane = PlaneData::instance->Vehicle();
    SetPlaneTransform();
    _departing = true;
    _pressedEarly = false;
    CallAfter("OpenGate", 0.5f, [] { Gate()->OpenGate(); });
    CallAfter("AnimatePlane", 1.5f, &PlaneGarageController::AnimatePlane);
  }

  void OnDisable() override {
    CancelCall("AnimatePlane");
    if (_plane) engine::tween::KillAll(*_plane);
  }

  void OnFrame() override {
    if (_departing && engine::IsAnyFingerDown()) _pressedEarly = true;
  }

  void SetPlaneTransform() {
    PlaneData::instance->rotatingBody->SetLocalScale(1);
    _plane->SetAngle(0);
    _plane->SetPosition(engine::Vec3(PlaneData::instance->currentPlaneView->planesScenePosition, 0));
  }

  // The way to the menu ends the record at once, while this scene still runs under the cover: then the plane stays in.
  void AnimatePlane() {
    if (!PlaneData::instance || !_plane) return;
    PlaneData::instance->SetPlaneSoundActive();
    FlyingStateSignal().Dispatch(AirVehicleFlyingState::StartEngine);
    CallAfter("CloseGate", _doorCloseDelay, &PlaneGarageController::CloseGate);
    PlaneCamera::instance->SetTarget(_plane);
    engine::tween::MoveY(*_plane, SelectedPlane()->MinY(), _garageExitDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete(this, &PlaneGarageController::Taxi);
  }

  void Taxi() {
    engine::tween::MoveX(*_plane, _plane->Position().x + _departureDistance, _departureDuration)
        .SetEase(engine::Ease::OutSine)
        .OnComplete(this, &PlaneGarageController::ActivatePlaneComponents);
  }

  void CloseGate() {
    if (!_plane) return;
    const auto planeSorting = _plane->Get<engine::SortingGroup>();
    Gate()->SetSortingBehindPlane(*planeSorting);
    Gate()->SetDoorMaskLayer(planeSorting->sortingLayer);
    Gate()->CloseGate();
  }

  void ActivatePlaneComponents() {
    if (!PlaneData::instance) return;
    PlaneData::instance->TogglePlaneComponents(true, true);
    Environment::Spawning::SpawnerBase::isSpawningAllowed = true;
    _departing = false;
    if (_pressedEarly) PlaneData::instance->currentPlaneTakeoffController->Takeoff();
  }

  float _garageExitDuration = 0.5f;  // seconds
  float _departureDistance = 13;
  float _departureDuration = 2;
  float _doorCloseDelay = 0.2f;
  bool _departing = false;
  bool _pressedEarly = false;  // during the departure, kept for its end
  engine::Ref<engine::Object> _plane;
};
ENGINE_COMPONENT(PlaneGarageController);

}  // namespace Kivo::Planes::Blocks
