#pragma once

#include "boats/boat/boat_part.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "vehicles/sound/engine_sounds.h"

namespace Game::Games::Boats {
class BoatFloat;
}

// A motor boat's engine, as every vehicle's: it starts as the boat runs out, revs while the child pushes the boat on
// and brakes when she pulls against it, and falls silent at the finish with a last brake.
class BoatSounds final : public Kivo::Common::Vehicles::EngineSounds,
                         public Game::Games::Boats::IBoatPart,
                         public Game::Games::Boats::IBoatEngine {
 public:
  static void Describe(engine::Type<BoatSounds>& type);

  void EnableAudio();
  void DisableAudio();  // all but the brake, which the finish still plays
  void StopEngine();
  void PlaySoundOnDrop();

  bool HasStarted() const override { return EngineStarted(); }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBoatRun() override { EnableAudio(); }
  void OnBoatFinish() override;
  void BrakeToAStop();
  std::optional<Driving> Drive() override;

  engine::Ref<Game::Games::Boats::BoatFloat> _boatFloat;
  engine::Ref<engine::Body> _boatRigidbody2D;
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
