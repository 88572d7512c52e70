// The loop-the-loop: the car goes round on its own momentum, with the motors off and the finger's control taken.
#include "cars/car/car_wheel.h"
#include "cars/car/dragable_objects.h"
#include "cars/cars_signals.h"
#include "cars/race/camera_track.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "services/sound/sound.h"

namespace Roadvale {

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::CarsSignals::CarOnLoopSignal;

// Scene events call EnterLoop at its mouth, ChangeCollider at the top and ExitLoop at its end. Both running
// surfaces start switched off, so that a car which does not enter rolls past underneath.
class LoopScript final : public engine::Component {
 public:
  static void Describe(engine::Type<LoopScript>& type) {
    type.Field("firstPc", &LoopScript::firstPc, engine::Required)
        .Field("secondPc", &LoopScript::secondPc, engine::Required)
        .Action("EnterLoop", &LoopScript::EnterLoop)
        .Action("ChangeCollider", &LoopScript::ChangeCollider)
        .Action("ExitLoop", &LoopScript::ExitLoop)
        .Action("PlayHeroSound", &LoopScript::PlayHeroSound);
  }

  void EnterLoop() {
    _car = CarWheel::instance;
    // A car coming out passes the mouth again: it is not taken round a second time.
    if (!_car || _inLoop || _stalled || firstPc->IsEnabled()) return;
    if (_DragableObjects::DragableObjects::instance && _DragableObjects::DragableObjects::instance->isDragging) return;
    auto& body = *_car->rb2d;
    if (body.Velocity().x < 0 || _car->isDragging()) return;

    _inLoop = true;
    _stalledFor = 0;
    _climbingFor = 0;
    Signals::Get<CarOnLoopSignal>().Dispatch(true);
    _car->onCarInLoop.Dispatch();

    _car->StopDragCar();
    for (const auto& wheel : _car->wheels) wheel->useMotor = false;
    _car->WheelParticleControl(0, 0, CarWheel::DriveUnit::AllWheelDrive);
    _car->accelerate = true;
    _car->breaks = false;
    _car->SetEnabled(false);

    firstPc->SetEnabled(true);
    secondPc->SetEnabled(false);

    body.TurnTo(0);
    body.SetAngularVelocity(0);
    if (body.Velocity().x < kSlowEntry) {
      body.SetVelocity({0, 0});
      body.AddImpulse({50, -100});  // enough to take a standing car round
    }
    if (auto camera = engine::Find<Cars::CameraTrack>()) camera->SetOffsetDistance(-7);
  }

  void ChangeCollider() {
    if (!firstPc->IsEnabled()) return;
    firstPc->SetEnabled(false);
    secondPc->SetEnabled(true);
  }

  void ExitLoop() {
    if (!_inLoop) return;
    // Out again short of the top, such as rolled back out of the mouth: this car cannot get round, and it drives on
    // under the loop rather than being taken again and again.
    if (firstPc->IsEnabled()) _stalled = true;
    firstPc->SetEnabled(false);
    secondPc->SetEnabled(false);
    if (_car) {
      _car->SetEnabled(true);
      _car->accelerate = false;
    }
    _inLoop = false;
    Signals::Get<CarOnLoopSignal>().Dispatch(false);
    if (auto camera = engine::Find<Cars::CameraTrack>()) camera->DisableCustomOffset();
  }

  // The driver cheers only while the car is well round the loop, not while it is nearly level.
  void PlayHeroSound() {
    if (!_car || !_heroSound) return;
    const float z = _car->rb2d->Owner().Rotation().z;
    if (z > -0.2f && z < 0.2f) return;
    _heroSound->PlaySoundClip(engine::RandomRange(0, 2));
  }

  bool InLoop() const { return _inLoop; }

 private:
  static constexpr float kSlowEntry = 5;  // units a second
  static constexpr float kStalled = 3;    // units a second, for
  static constexpr float kStalledSeconds = 1.5f;
  static constexpr float kClimbSeconds = 4;  // far longer than any car that gets round takes to reach the top

  // A car that came in too slowly or crooked (off a bump, say) and lies still in the loop is given back, never left
  // without control, and drives on under the finger without being taken again on this pass.
  // A slow, heavy car may instead rock to and fro at the foot of the climb without ever lying still: it is given back
  // once it has climbed for longer than any car that gets round takes to reach the top.
  void OnPhysicsStep() override {
    if (!_inLoop || !_car || !_car->rb2d) return;
    _stalledFor = glm::length(_car->rb2d->Velocity()) < kStalled ? _stalledFor + engine::DeltaTime() : 0;
    if (firstPc->IsEnabled()) _climbingFor += engine::DeltaTime();
    if (_stalledFor < kStalledSeconds && _climbingFor < kClimbSeconds) return;
    _stalled = true;
    ExitLoop();
  }

  void OnEnable() override { _stalled = false; }
  void OnStart() override {
    _car = CarWheel::instance;
    _heroSound = Get<Kivo::Common::Sound>();
  }
  // A loop switched off with the car inside gives the car back rather than leaving it without control.
  void OnDisable() override { ExitLoop(); }

  engine::Ref<engine::Collider> firstPc, secondPc;
  engine::Ref<CarWheel> _car;
  engine::Ref<Kivo::Common::Sound> _heroSound;
  bool _inLoop = false;
  float _stalledFor = 0;   // seconds
  float _climbingFor = 0;  // seconds on the first running surface, short of the top
  bool _stalled = false;   // given back after stalling: not taken again until the loop is next switched on
};
ENGINE_COMPONENT(LoopScript);

}  // namespace Roadvale
