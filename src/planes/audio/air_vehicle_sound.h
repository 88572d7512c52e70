#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_handle.h"
#include "planes/vehicle/flying_state.h"
#include "services/sound/clip_list.h"

namespace Kivo::Planes::Audio::AirVehicle {

// The sound of one flying state.
class AirVehicleSoundCategory final : public engine::Resource {
 public:
  static void Describe(engine::Type<AirVehicleSoundCategory>& type);

  AirVehicleFlyingState FlyingState() const { return _flyingState; }
  bool Loop() const { return _loop; }
  bool PlayOneShot() const { return _playOneShot; }  // over the engine, which runs on
  const Kivo::Common::Audio::Clip& Sound() const { return _sound; }

 private:
  AirVehicleFlyingState _flyingState = AirVehicleFlyingState::None;
  bool _loop = false;
  bool _playOneShot = false;
  Kivo::Common::Audio::Clip _sound;
};

struct AirVehicleAudioSource {
  static void Describe(engine::Type<AirVehicleAudioSource>& type);

  engine::Ref<engine::AudioSource> audioSource;
  float VolumeTarget = 0;  // 1 while it carries the engine's sound
  engine::Tween fade;
};

// The engine, which cross-fades between its sources whenever the flying state changes.
class AirVehicleSound final : public engine::Component {
 public:
  static void Describe(engine::Type<AirVehicleSound>& type);

  void ChangeSoundState(AirVehicleFlyingState state);
  engine::Asset<AirVehicleSoundCategory> GetAirSoundCategory(AirVehicleFlyingState state) const;
  void PlaySound(const Kivo::Common::Audio::Clip& sound, bool loop);
  void MuteAllAudioSources();
  void TurnOffAudioSources();

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _volumeDuration = 0.7f;  // seconds of every fade
  std::vector<AirVehicleAudioSource> _airVehicleAudioSources;
  std::vector<engine::Asset<AirVehicleSoundCategory>> _airSoundCategories;
};

}  // namespace Kivo::Planes::Audio::AirVehicle
