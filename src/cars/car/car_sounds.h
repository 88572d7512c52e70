#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "vehicles/sound/engine_sounds.h"

namespace Roadvale {

class CarWheel;

// The car's voice on the road, silent in the garage: its engine as every vehicle's, following the throttle of the
// car's own controller, and a thump on a hard landing.
class CarSounds final : public Kivo::Common::Vehicles::EngineSounds {
 public:
  static void Describe(engine::Type<CarSounds>& type);

  void EnableAudio();
  void DisableAudio();
  void PlaySoundOnDrop() { PlayFall(); }
  void PlayFall();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  std::optional<Driving> Drive() override;

  engine::Ref<CarWheel> _carWheelComponent;
  engine::Ref<engine::Body> _carRB2D;
  bool _wantsAudio = false;  // a track loaded before the sources were built
};

// Scales one sound with the car's speed on a track, quiet while the car is carried.
class CarSoundVolume final : public engine::Component {
 public:
  static void Describe(engine::Type<CarSoundVolume>& type);

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  engine::Ref<engine::AudioSource> _audio;
  engine::Ref<CarWheel> _carWheel;
  engine::Ref<engine::Body> _carRigid;
  float _maxAudio = 1;
  float _minAudio = 0.05f;
};

}  // namespace Roadvale
