#include "vehicles/garage/painting_initializator.h"

#include "engine/input/input.h"
#include "framework/screens/screen_signals.h"
#include "vehicles/garage/paint_department.h"
#include "vehicles/vehicle_signals.h"

namespace Kivo::Common::PaintingGarage {

using OrvelCore::UI::ScreensSignals::LastActiveScreenHidedSignal;
using OrvelCore::UI::ScreensSignals::ScreenShowedSignal;
using Utils::Messaging::Signals;
using LibrarySignals = OrvelCore::Utils::Signals;

void GarageBootstrap::Describe(engine::Type<GarageBootstrap>& type) {
  type.Field("_paintMesh", &GarageBootstrap::_paintMesh, engine::Required)
      .Field("vehicleSpawnPoint", &GarageBootstrap::vehicleSpawnPoint);
}

void GarageBootstrap::OnEnable() {
  LibrarySignals::Get<ScreenShowedSignal>().AddListener(this, &GarageBootstrap::DisableBrushwick);
  LibrarySignals::Get<LastActiveScreenHidedSignal>().AddListener(this, &GarageBootstrap::EnableBrushwick);
  OnEnabled();
}

void GarageBootstrap::OnDisable() {
  LibrarySignals::Get<ScreenShowedSignal>().RemoveListenersOf(this);
  LibrarySignals::Get<LastActiveScreenHidedSignal>().RemoveListenersOf(this);
  OnDisabled();
}

void GarageBootstrap::OnStart() {
  engine::SetMultiTouch(false);
  const engine::Ref<Vehicles::VehicleRecord> record = Record();
  if (record && record->Vehicle()) currentVehicleView = record->Vehicle()->Get<Vehicles::VehicleView>();
  if (!currentVehicleView) return engine::LogError("Vehicle is null in Garage");
  record->SetVehicleActive();
  OnStarted();
  SetupVehicle();
  SetVehiclePaint();
}

void GarageBootstrap::OnDestroy() {
  Signals::Get<Utils::Messaging::ScenesSignals::PaintingSceneExitSignal>().Dispatch();
}

void GarageBootstrap::SetVehiclePaint() {
  if (!currentVehicleView->BodySprite())
    return engine::LogError("{} has no body to paint", currentVehicleView->Owner().Name());
  Signals::Get<Utils::Messaging::PaintingSignals::SpongeTriggerSignal>().Dispatch(currentVehicleView);
  currentVehicleView->SetMainTexture();
  _paintMesh->SetParent(currentVehicleView->Owner(), engine::Keep::LocalPose);
  _paintMesh->SetLocalPosition(engine::Vec3(0));
  Painting::PaintDepartment::instance->SetPaintTexture(currentVehicleView->MainTexture());
}

void GarageBootstrap::EnableBrushwick() {
  if (_paintMesh) _paintMesh->SetActive(true);
}

void GarageBootstrap::DisableBrushwick() {
  if (_paintMesh) _paintMesh->SetActive(false);
}

}  // namespace Kivo::Common::PaintingGarage
