/*
 * Plays a single extra sound of a plane on its object's audio source. The base class ties the
 * source to the component's life: enabling runs Init, which sets the clip, and disabling runs
 * OnDisableEvent, which silences it. One subclass loops from a flying state signal, the other
 * plays on a named action.
 */
#include "planes/audio/air_vehicle_single_sound.h"

#include "planes/vehicle/flying_state.h"

namespace Kivo::Planes::Audio::AirVehicle {

void AirVehicleSingleSound::Describe(engine::Type<AirVehicleSingleSound>& type) {
  type.Field("volume", &AirVehicleSingleSound::volume).Field("sound", &AirVehicleSingleSound::sound);
}

void AirVehicleSingleSound::OnDisableEvent() {
  audioSource->SetVolume(0);
  audioSource->Stop();
}

// The rotor's loop, from the moment that the engine idles.
class HelicopterPropellerSound final : public AirVehicleSingleSound {
  void Init() override {
    AirVehicleSingleSound::Init();
    // Needed at each enabling, because the last disabling left the source at volume 0.
    audioSource->SetVolume(volume);
    audioSource->SetLoop(true);
    FlyingStateSignal().AddListener(this, &HelicopterPropellerSound::PlaySound);
  }

  void OnDisableEvent() override {
    AirVehicleSingleSound::OnDisableEvent();
    // Pairs with the AddListener in Init; without it a disabled rotor would still be called and
    // start playing again.
    FlyingStateSignal().RemoveListener(this, &HelicopterPropellerSound::PlaySound);
  }

  void PlaySound(AirVehicleFlyingState flyingState) {
    // Other states are ignored, so the loop runs on through them until the component is disabled.
    if (flyingState == AirVehicleFlyingState::Idling) audioSource->Play();
  }
};
ENGINE_COMPONENT(HelicopterPropellerSound);

// Played once for each event of a clip: a wing beat, say.
class AirVehicleSoundAnimationEvent final : public AirVehicleSingleSound {
 public:
  static void Describe(engine::Type<AirVehicleSoundAnimationEvent>& type) {
    type.Base<AirVehicleSingleSound>().Action("PlaySound", &AirVehicleSoundAnimationEvent::PlaySound);
  }

  void PlaySound() {
    // Init doesn't restore the volume that OnDisableEvent set to 0, so it is set before the shot.
    audioSource->SetVolume(volume);
    audioSource->PlayOneShot(sound);
  }
};
ENGINE_COMPONENT(AirVehicleSoundAnimationEvent);

}  // namespace Kivo::Planes::Audio::AirVehicle
