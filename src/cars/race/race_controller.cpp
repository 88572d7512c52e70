/*
 * Prepares the car for a ride and clears the start overlay. On creation the controller takes the
 * car from the shared `CarData`, places and halts it, then starts the track generator with
 * `LookAtCar` as its callback. The wheels' bodies are unfrozen later, by a delayed call.
 * `StartButton` works apart from this, through its two named actions.
 */
#include "cars/car/car_data.h"
#include "cars/driver/hero_animation.h"
#include "cars/track/tracks_generator.h"
#include "engine/tween/tween.h"
#include "framework/prefs/user_preferences.h"
#include "framework/signals/game_signals.h"

namespace Roadvale::_Controllers {

// The track scene's entry: it puts the kept car on the spawn point, hands it back to its controller, has the road
// built, and lets the driver wave once it stands.
class RaceController final : public engine::Component {
 public:
  static void Describe(engine::Type<RaceController>& type) {
    // Both references are used without a null check, so they have to be set in the scene.
    type.Field("carSpawnPoint", &RaceController::carSpawnPoint, engine::Required)
        .Field("trackGenerator", &RaceController::trackGenerator, engine::Required)
        .Action("GoVehicleSelectionScene", &RaceController::GoVehicleSelectionScene)
        .StepOrder(-60);
  }

  void GoVehicleSelectionScene() {
    using namespace Kivo::Utils::Messaging;
    Signals::Get<ScenesSignals::SelectionSceneLoadSignal>().Dispatch();
  }

 private:
  static constexpr float kWheelsHeld = 2;  // seconds that the wheels stay as the garage left them

  void OnCreate() override {
    SetupCar();
    trackGenerator->Initialize({this, &RaceController::LookAtCar});
  }
  // Disabling within the first two seconds cancels the pending `SetWheelsOn`.
  void OnDisable() override { _delayedCall.Kill(); }

  // With no car data, wheel or view it returns early and `_carWheel` stays null; `OnCreate` still
  // goes on to build the track.
  void SetupCar() {
    const engine::Ref<Cars::CarData> data = Cars::CarData::instance;
    if (!data || !data->currentCarWheel || !data->currentCarView) return;
    data->ShowVehicle();
    // Must come before `SetCarTransform`, which dereferences the `_carWheel` set here.
    SetCarComponents(*data);
    SetCarTransform();
    _delayedCall.Kill();
    _delayedCall = engine::tween::After(this, kWheelsHeld, this, &RaceController::SetWheelsOn);
    _carWheel->SetUp();
  }

  void SetCarComponents(Cars::CarData& data) {
    _carWheel = data.currentCarWheel;
    _carView = data.currentCarView;
    _carView->SetUpComponents(true);
    _carView->FreezeRigidbodyPositionX(false);
  }

  void SetCarTransform() {
    engine::Object& car = _carWheel->Owner();
    car.SetPosition(carSpawnPoint->Position());
    car.SetLocalEuler(engine::Vec3{0});
    // The car's body and those its wheels connect to are halted separately; missing ones are
    // skipped.
    if (_carWheel->rb2d) _carWheel->rb2d->Halt();
    for (const auto& wheel : _carWheel->wheels) {
      if (wheel && wheel->connectedBody) wheel->connectedBody->Halt();
    }
  }

  void SetWheelsOn() {
    if (!_carWheel) return;
    for (const auto& wheel : _carWheel->wheels) {
      if (wheel && wheel->connectedBody) wheel->connectedBody->UnfreezeAll();
    }
  }

  // The end-of-race flag is cleared even when there is no driver to wave.
  void LookAtCar() {
    if (HeroAnimation::instance) HeroAnimation::instance->PlayHello();
    Kivo::Common::UserPreferences::Instance()->SetEndOfRace(false);
  }

  engine::Ref<engine::Object> carSpawnPoint;
  engine::Ref<_RaceGeneration::TracksGenerator> trackGenerator;
  engine::Ref<CarWheel> _carWheel;
  engine::Ref<CarView> _carView;
  engine::Tween _delayedCall;
};
ENGINE_COMPONENT(RaceController);

}  // namespace Roadvale::_Controllers

namespace Roadvale {

// The start overlay: its animation fades it and then destroys it.
class StartButton final : public engine::Component {
 public:
  static void Describe(engine::Type<StartButton>& type) {
    type.Action("StartButtonFade", &StartButton::StartButtonFade).Action("Destroy", &StartButton::Destroy);
  }

  // Without an animator nothing fades, and the overlay stays until `Destroy` is called.
  void StartButtonFade() {
    if (_isTaped) return;
    if (const auto animator = Get<engine::Animator>()) animator->SetBool("Fading", true);
  }
  void Destroy() { engine::Destroy(Owner()); }

 private:
  bool _isTaped = false;
};
ENGINE_COMPONENT(StartButton);

}  // namespace Roadvale
