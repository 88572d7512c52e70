// A water ramp: four zones that launch a boat coming up it from the left, forward and up.
#include "boats/boats_signals.h"
#include "boats/zones/boat_detection.h"
#include "services/sound/sounds_player.h"

namespace Game::Games::Boats {

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::TramplineForcedVehicleSignal;

// The foot of the ramp: the boat must have come this way.
class TramplineEffectorActivator final : public BoatDetection {
 public:
  static void Describe(engine::Type<TramplineEffectorActivator>& type) {
    type.Field("isFromStart", &TramplineEffectorActivator::isFromStart, engine::ReadOnly);
  }
  bool isFromStart = false;

 private:
  void OnBoatStay(BoatDrag&) override { isFromStart = true; }
  void OnBoatExit(BoatDrag&) override { isFromStart = false; }
};
ENGINE_COMPONENT(TramplineEffectorActivator);

// The lip of the ramp, where the launch ends.
class TramplineEffectorDisabler final : public BoatDetection {
 public:
  static void Describe(engine::Type<TramplineEffectorDisabler>& type) {
    type.Field("shouldDisableEffector", &TramplineEffectorDisabler::shouldDisableEffector, engine::ReadOnly);
  }
  bool shouldDisableEffector = false;

 private:
  void OnBoatStay(BoatDrag&) override { shouldDisableEffector = true; }
  void OnBoatExit(BoatDrag&) override { shouldDisableEffector = false; }
};
ENGINE_COMPONENT(TramplineEffectorDisabler);

// Switches the ramp's push on while a boat that the child is not holding comes up it to the right.
class TramplineEffectorController final : public BoatDetection {
 public:
  static void Describe(engine::Type<TramplineEffectorController>& type) {
    type.Field("tramplineEffector", &TramplineEffectorController::tramplineEffector, engine::Required)
        .Field("effectorActivator", &TramplineEffectorController::effectorActivator, engine::Required)
        .Field("effectorDisabler", &TramplineEffectorController::effectorDisabler, engine::Required)
        .Field("accelerationSound", &TramplineEffectorController::accelerationSound)
        .Field("minVelocityToAccelerate", &TramplineEffectorController::minVelocityToAccelerate)
        .Field("soundDelay", &TramplineEffectorController::soundDelay)
        .Field("launches", &TramplineEffectorController::_launches, engine::ReadOnly);
  }

 private:
  void OnBoatStay(BoatDrag& boat) override {
    const bool launch = !boat.isDraging && effectorActivator->isFromStart &&
                        boat.rigid->Velocity().x > minVelocityToAccelerate && !effectorDisabler->shouldDisableEffector;
    if (launch) {
      Signals::Get<TramplineForcedVehicleSignal>().Dispatch();
      if (!tramplineEffector->IsActiveSelf()) ++_launches;
      tramplineEffector->SetActive(true);
      if (accelerationSound && std::exchange(_canPlaySound, false)) {
        CallAfter("sound", soundDelay, [this] {
          if (const auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(accelerationSound);
        });
      }
    } else if (tramplineEffector->IsActiveSelf()) {
      tramplineEffector->SetActive(false);
      _canPlaySound = true;
    }
  }
  // A boat that leaves the ramp, dragged out or not, is never pushed on.
  void OnBoatExit(BoatDrag&) override {
    if (!tramplineEffector->IsActiveSelf()) return;
    tramplineEffector->SetActive(false);
    _canPlaySound = true;
  }

  engine::Ref<engine::Object> tramplineEffector;
  engine::Ref<TramplineEffectorActivator> effectorActivator;
  engine::Ref<TramplineEffectorDisabler> effectorDisabler;
  Kivo::Common::Audio::Clip accelerationSound;
  float minVelocityToAccelerate = 0.1f;
  float soundDelay = 0.1f;  // seconds
  bool _canPlaySound = true;
  int _launches = 0;
};
ENGINE_COMPONENT(TramplineEffectorController);

// Pushes a boat that moves to the right along its own forward direction.
class TramplineForceField final : public BoatDetection {
 public:
  static void Describe(engine::Type<TramplineForceField>& type) {
    type.Field("forwardForceMultiplyer", &TramplineForceField::forwardForceMultiplyer)
        .Field("minVelocityToAccelerate", &TramplineForceField::minVelocityToAccelerate);
  }

 private:
  void OnBoatStay(BoatDrag& boat) override {
    if (boat.isDraging || boat.rigid->Velocity().x <= minVelocityToAccelerate) return;
    boat.rigid->AddForce(engine::Vec2(boat.Owner().Right()) * forwardForceMultiplyer);
  }

  float forwardForceMultiplyer = 25;
  float minVelocityToAccelerate = 0.1f;
};
ENGINE_COMPONENT(TramplineForceField);

}  // namespace Game::Games::Boats
