#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/body.h"

namespace Roadvale {

class CarWheel;

// The car's voice on the road: the engine starting, idling and swelling with the throttle, a rev as it sets off, a
// squeal as it brakes, the wind high up and a thump on a hard landing. Silent in the garage.
class CarSounds final : public engine::Component {
 public:
  static void Describe(engine::Type<CarSounds>& type);

  void EnableAudio();
  void DisableAudio();
  void PlaySpecSound();
  void PlaySoundOnDrop() { PlayFall(); }
  void PlayFall();

  engine::Asset<engine::AudioClip> startEngine;
  engine::Asset<engine::AudioClip> engineNormal;
  engine::Asset<engine::AudioClip> engineAcceleration;
  engine::Asset<engine::AudioClip> acceleration;
  engine::Asset<engine::AudioClip> breaks;
  engine::Asset<engine::AudioClip> specSound;  // optional, now and then
  engine::Asset<engine::AudioClip> wind;
  engine::Asset<engine::AudioClip> fallSound;
  bool playedAccelerate = true;  // for the manoeuvre under way
  bool playedBreaks = true;
  float startEngineVol = 1;
  float accelrationVol = 1;
  float breakVol = 1;
  float engineVol = 1;
  float engineAccelrationVol = 1;
  float specSoundVol = 1;
  float fallSoundPitch = 0;        // content sets it: at 0 the clip stands still
  float specSoundRepeatRate = 15;  // seconds
  float timeToVolUpAcceleration = 2;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void BuildSources();
  engine::AudioSource& AddSource(const engine::Asset<engine::AudioClip>& clip, float volume, bool loop = false);
  engine::Routine RunEngine();
  void FollowDriving();

  engine::Ref<engine::AudioSource> _audioEngineNormal, _audioEngineAcceleration, _audioAccelerate, _audioBreaks,
      _specSound, _audioWind, _audioFall;
  engine::Ref<CarWheel> _carWheelComponent;
  engine::Ref<engine::Body> _carRB2D;
  engine::RoutineHandle _engine;
  bool _startedEngine = false;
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
