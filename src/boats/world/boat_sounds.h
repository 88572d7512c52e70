#pragma once

#include "boats/boat/boat_part.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/body.h"

namespace Game::Games::Boats {
class BoatFloat;
}

// A motor boat's engine: it starts, idles, revs while the child pushes it on and brakes when she pulls against it. And
// the wind, high in the air.
class BoatSounds final : public engine::Component,
                         public Game::Games::Boats::IBoatPart,
                         public Game::Games::Boats::IBoatEngine {
 public:
  static void Describe(engine::Type<BoatSounds>& type);

  void EnableAudio();
  void DisableAudio();
  void OnFinish();
  void StopEngine();
  void PlaySpecSound();
  void PlaySoundOnDrop();

  bool HasStarted() const override { return _startedEngine; }

 private:
  using Clip = engine::Asset<engine::AudioClip>;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnBoatRun() override { EnableAudio(); }
  void OnBoatFinish() override { DisableAudio(); }

  engine::Ref<engine::AudioSource> AddSource(const Clip& clip, bool loop, float volume);
  engine::Routine EnableEngine();
  void Follow();

  Clip startEngine, engineNormal, engineAcceleration, acceleration, breaks, specSound, wind, fallSound;
  float startEngineVol = 1, accelrationVol = 1, breakVol = 1, engineVol = 1, engineAccelrationVol = 1, specSoundVol = 1;
  float fallSoundPitch = 1;
  float specSoundRepeatRate = 15;     // seconds
  float timeToVolUpAcceleration = 2;  // the share of the way to full revs in a second

  engine::Ref<engine::Object> _sounds;
  engine::Ref<engine::AudioSource> _audioEngineNormal, _audioEngineAcceleration, _audioAccelerate, _audioBreaks,
      _specSound, _audioWind, _audioFall;
  engine::Ref<Game::Games::Boats::BoatFloat> _boatFloat;
  engine::Ref<engine::Body> _boatRigidbody2D;
  engine::RoutineHandle _engine;
  bool playedAccelerate = true;
  bool playedBreaks = true;
  bool _startedEngine = false;
};

// The lapping of the sea under a boat, while it lies on the water.
class BoatSoundOnWater final : public engine::Component, public Game::Games::Boats::IBoatPart {
 public:
  static void Describe(engine::Type<BoatSoundOnWater>& type);

  void EnableAudio();
  void DisableAudio();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnBoatReset() override { EnableAudio(); }
  void OnBoatFinish() override { DisableAudio(); }

  engine::Ref<engine::AudioSource> audioSource;
  bool playSoundAlways = false;
  float distanceToPlaySound = 0;  // below this height the boat is on the water
  bool playSoundUnderWater = false;
  bool _canPlaySound = false;
  bool _isOnWater = false;
  bool _isUnderWater = false;
};

// A looping sound of the scene that glides between a calm and a quick setting.
class LoopSound final : public engine::Component {
 public:
  static void Describe(engine::Type<LoopSound>& type);

  void NormalMode();
  void FastMode();
  void DisabledMode() { _targetVolume = 0; }
  void EnableSource();
  void DisableSource();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

  engine::Ref<engine::AudioSource> _source;
  float _normalPitch = 1, _normalVolume = 0.5f, _fastPitch = 1.2f, _fastVolume = 0.8f;
  float _targetPitch = 1, _targetVolume = 0;
  bool _canPlay = false;
};
