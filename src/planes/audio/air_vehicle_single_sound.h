#pragma once

#include "engine/audio/audio_source.h"

namespace Kivo::Planes::Audio::AirVehicle {

// One more sound of a plane, on its object's source, which is silenced with the plane's other parts.
class AirVehicleSingleSound : public engine::Component {
 public:
  static void Describe(engine::Type<AirVehicleSingleSound>& type);

 protected:
  virtual void Init() { audioSource->SetClip(sound); }
  virtual void OnDisableEvent();

  float volume = 1;
  engine::Asset<engine::AudioClip> sound;
  engine::Ref<engine::AudioSource> audioSource;

 private:
  void OnCreate() final { audioSource = Get<engine::AudioSource>(); }
  void OnEnable() final { Init(); }
  void OnDisable() final { OnDisableEvent(); }
};

}  // namespace Kivo::Planes::Audio::AirVehicle
