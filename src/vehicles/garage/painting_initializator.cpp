/*
 * Brings the chosen vehicle into the garage and makes its body paintable. At the start the record
 * yields the vehicle's view, the game's own SetupVehicle runs, and SetVehiclePaint then hangs the
 * paint mesh on the vehicle and gives its texture to the painting engine. While enabled, it hides
 * the mesh as a screen is shown and brings it back once the last one is hidden. A tap on the
 * vehicle sounds the horn and makes it bounce.
 */
#include "vehicles/garage/painting_initializator.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "framework/screens/screen_signals.h"
#include "vehicles/garage/garage_tap.h"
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
  bounce.Complete();
  OnDisabled();
}

void GarageBootstrap::OnStart() {
  const engine::Ref<Vehicles::VehicleRecord> record = Record();
  if (record && record->Vehicle()) currentVehicleView = record->Vehicle()->Get<Vehicles::VehicleView>();
  // SetVehiclePaint uses the view without a test, so the start ends here if the record, the
  // vehicle or its view is lacking.
  if (!currentVehicleView) return engine::LogError("Vehicle is null in Garage");
  record->SetVehicleActive();
  OnStarted();
  SetupVehicle();
  SetVehiclePaint();
  // A vehicle that already has the component keeps it, so one tap is not counted by two of them.
  currentVehicleView->Owner().GetOrAdd<Painting::GarageTap>().onTap.AddListener(this, &GarageBootstrap::AnswerTap);
}

// Every vehicle has a horn of its own kind: a boat's toot, a car's honk or bell, a plane's whoosh.
void GarageBootstrap::AnswerTap() {
  if (!currentVehicleView) return;
  engine::Object& vehicle = currentVehicleView->Owner();
  // The horn is optional: without the child or its audio source the vehicle just bounces.
  if (const auto horn = vehicle.FindChild("Horn")) {
    if (const auto source = horn->Get<engine::AudioSource>()) source->Play();
  }
  Bounce(vehicle);
}

void GarageBootstrap::Bounce(engine::Object& vehicle) {
  // A punch settles where it began, so one started while the vehicle is 0.2 up could leave it
  // standing 0.2 too high.
  if (bounce.IsPlaying()) return;
  bounce = engine::tween::PunchPosition(vehicle, {0, 0.45f, 0}, 0.7f, {.vibrato = 3, .elasticity = 0.4f});
}

void GarageBootstrap::OnDestroy() {
  Signals::Get<Utils::Messaging::ScenesSignals::PaintingSceneExitSignal>().Dispatch();
}

void GarageBootstrap::SetVehiclePaint() {
  if (!currentVehicleView->BodySprite())
    return engine::LogError("{} has no body to paint", currentVehicleView->Owner().Name());
  // The sponge listens for this: it puts its trigger on the vehicle and shapes its foam to the
  // body.
  Signals::Get<Utils::Messaging::PaintingSignals::SpongeTriggerSignal>().Dispatch(currentVehicleView);
  currentVehicleView->SetMainTexture();
  // Keeping the local pose lets the mesh follow the vehicle's turn and scale, and the zero
  // position below puts it on the vehicle's origin.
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
