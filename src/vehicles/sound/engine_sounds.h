#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace Kivo::Common::Vehicles {

// A motor's voice, the same in a car and a boat: the engine coughs into life and idles, the rev loop swells with the
// throttle, a whoosh as it sets off and a squeal as it brakes, the wind high up, a thump on a landing and now and then
// a sound of its own. The game says when it is heard, and what the driver does each frame.
class EngineSounds : public engine::Component {
 public:
  static void Describe(engine::Type<EngineSounds>& type);

  bool EngineStarted() const { return _startedEngine; }
  void PlaySpecSound();

 protected:
  // What the driver does this frame, as the game reads it.
  struct Driving {
    bool pushing = false, braking = false;
    bool squeals = false;  // fast enough for a brake to be heard
    bool windy = false;    // high enough for the wind
    float revs = 0;        // the volume that the rev loop heads for
    float revShare = 0;    // how much of the way it goes in this frame
  };

  // Nothing while there is nothing to follow.
  virtual std::optional<Driving> Drive() = 0;

  // Makes the sources on a child "Sounds", silent until they are enabled.
  void BuildSources();
  bool HasSources() const { return static_cast<bool>(_audioWind); }
  void SetSourcesEnabled(bool enabled);  // all but the special one
  void StartSpecial();                   // from 5 s on, every `specSoundRepeatRate`
  void StopSpecial();
  // After `before` seconds the engine coughs into life, and `after` seconds later it is started and follows Drive().
  // Again from the beginning if it was under way.
  void RestartEngine(float before, float after);
  void HaltEngine() { _engine.Stop(); }

  engine::Asset<engine::AudioClip> startEngine, engineNormal, engineAcceleration, acceleration, breaks, specSound, wind,
      fallSound;
  float startEngineVol = 1, accelrationVol = 1, breakVol = 1, engineVol = 1, engineAccelrationVol = 1, specSoundVol = 1;
  float fallSoundPitch = 1;
  float specSoundRepeatRate = 15;     // seconds
  float timeToVolUpAcceleration = 2;  // the share of the way to full revs in a second
  bool playedAccelerate = true;       // for the manoeuvre under way
  bool playedBreaks = true;

  engine::Ref<engine::AudioSource> _audioEngineNormal, _audioEngineAcceleration, _audioAccelerate, _audioBreaks,
      _specSound, _audioWind, _audioFall;
  bool _startedEngine = false;

 private:
  engine::AudioSource& AddSource(engine::Object& holder, const engine::Asset<engine::AudioClip>& clip, float volume,
                                 bool loop = false);
  engine::Routine RunEngine(float before, float after);
  void Follow(const Driving& now);

  engine::RoutineHandle _engine;
};

}  // namespace Kivo::Common::Vehicles
