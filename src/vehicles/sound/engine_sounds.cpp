/*
 * Turns what a subclass reports through Drive() into engine, brake and wind sounds. BuildSources
 * has to come before RestartEngine, since RunEngine and Follow use the sources without testing
 * them. RunEngine waits, awaits StartEngine for the cough and the loops, and then calls Follow
 * once a frame. Follow keeps its state in playedAccelerate, playedBreaks and the volumes of the
 * sources themselves.
 */
#include "vehicles/sound/engine_sounds.h"

#include "vehicles/sound/engine_start.h"

namespace Kivo::Common::Vehicles {
namespace {

constexpr float kWindVolume = 0.8f;

}  // namespace

void EngineSounds::Describe(engine::Type<EngineSounds>& type) {
  type.Field("startEngine", &EngineSounds::startEngine)
      .Field("engineNormal", &EngineSounds::engineNormal)
      .Field("engineAcceleration", &EngineSounds::engineAcceleration)
      .Field("acceleration", &EngineSounds::acceleration)
      .Field("breaks", &EngineSounds::breaks)
      .Field("specSound", &EngineSounds::specSound)
      .Field("wind", &EngineSounds::wind)
      .Field("fallSound", &EngineSounds::fallSound)
      .Field("startEngineVol", &EngineSounds::startEngineVol)
      .Field("accelrationVol", &EngineSounds::accelrationVol)
      .Field("breakVol", &EngineSounds::breakVol)
      .Field("engineVol", &EngineSounds::engineVol)
      .Field("engineAccelrationVol", &EngineSounds::engineAccelrationVol)
      .Field("specSoundVol", &EngineSounds::specSoundVol)
      .Field("fallSoundPitch", &EngineSounds::fallSoundPitch)
      .Field("specSoundRepeatRate", &EngineSounds::specSoundRepeatRate)
      .Field("timeToVolUpAcceleration", &EngineSounds::timeToVolUpAcceleration)
      .Field("playedAccelerate", &EngineSounds::playedAccelerate, engine::ReadOnly)
      .Field("playedBreaks", &EngineSounds::playedBreaks, engine::ReadOnly)
      .Property("engineStarted", &EngineSounds::EngineStarted)
      .Property("engineRunning", [](const EngineSounds& sounds) { return sounds._engine.IsRunning(); })
      .Property("engineVolume",
                [](const EngineSounds& sounds) {
                  // This is the volume of the rev loop, not of the idle one, and 0 until
                  // BuildSources has run.
                  return sounds._audioEngineAcceleration ? sounds._audioEngineAcceleration->Volume() : 0.f;
                })
      .Property("windVolume",
                [](const EngineSounds& sounds) { return sounds._audioWind ? sounds._audioWind->Volume() : 0.f; })
      .Action("PlaySpecSound", &EngineSounds::PlaySpecSound);
}

engine::AudioSource& EngineSounds::AddSource(engine::Object& holder, const engine::Asset<engine::AudioClip>& clip,
                                             float volume, bool loop) {
  auto& source = holder.Add<engine::AudioSource>();
  source.SetClip(clip);
  source.SetVolume(volume);
  source.SetLoop(loop);
  return source;
}

void EngineSounds::BuildSources() {
  engine::Object& holder = engine::CreateObject("Sounds", Owner());
  holder.SetPosition(engine::Vec3(0));
  _audioAccelerate = AddSource(holder, acceleration, accelrationVol);
  _audioEngineNormal = AddSource(holder, engineNormal, engineVol, true);
  _audioEngineAcceleration = AddSource(holder, engineAcceleration, 0, true);
  _audioWind = AddSource(holder, wind, 0, true);
  // The wind plays from here on at volume 0 and Follow only fades it, whereas the two engine loops
  // wait for StartEngine.
  _audioWind->Play();
  _audioFall = AddSource(holder, fallSound, 1);
  _audioFall->SetPitch(fallSoundPitch);
  _audioBreaks = AddSource(holder, breaks, breakVol);
  if (specSound) _specSound = AddSource(holder, specSound, specSoundVol);
}

void EngineSounds::SetSourcesEnabled(bool enabled) {
  for (const auto& source :
       {_audioEngineNormal, _audioEngineAcceleration, _audioAccelerate, _audioBreaks, _audioWind, _audioFall}) {
    // Sources that are not built yet are skipped, so this may be called before BuildSources.
    if (source) source->SetEnabled(enabled);
  }
}

void EngineSounds::StartSpecial() {
  if (!_specSound) return;
  _specSound->SetEnabled(true);
  // Without this, a second call would leave two schedules running. At the default rate of 15 the
  // sound comes 5, 20 and 35 s after the call.
  CancelCall("special");
  CallRepeating("special", 5, specSoundRepeatRate, [this] { PlaySpecSound(); });
}

void EngineSounds::StopSpecial() {
  CancelCall("special");
  if (_specSound) _specSound->SetEnabled(false);
}

void EngineSounds::PlaySpecSound() {
  if (_specSound && specSound) _specSound->PlayOneShot(specSound);
}

void EngineSounds::RestartEngine(float before, float after) {
  // The old routine has to end first, or two of them would call Follow in the same frame.
  _engine.Stop();
  _engine = Start(RunEngine(before, after));
}

engine::Routine EngineSounds::RunEngine(float before, float after) {
  if (before > 0) co_await engine::Seconds(before);
  co_await StartEngine({_audioAccelerate, _audioEngineNormal, _audioEngineAcceleration}, startEngine, startEngineVol,
                       accelrationVol);
  // StartEngine itself takes a second, so a `before` of 2 and an `after` of 3 let Follow begin 6 s
  // after the restart.
  co_await engine::Seconds(after);
  _startedEngine = true;
  while (true) {
    // This wait is what gives each frame its turn; without it the loop would never hand control
    // back.
    co_await engine::EndOfFrame();
    // With nothing to follow, the volumes and both flags stay as they were.
    if (const std::optional<Driving> now = Drive()) Follow(*now);
  }
}

void EngineSounds::Follow(const Driving& now) {
  // The flag keeps the whoosh from starting over when its clip ends while the driver still pushes.
  // Both flags begin as true, so a push already under way when following starts stays silent until
  // it is let go.
  if (now.pushing && !_audioAccelerate->IsPlaying() && !playedAccelerate) {
    _audioAccelerate->PlayOneShot(acceleration);
    _audioBreaks->Stop();
    playedAccelerate = true;
    playedBreaks = false;
  }
  if (now.braking && !_audioBreaks->IsPlaying() && !playedBreaks) {
    // The flag below is set whether or not the brake squeals, so braking that begins too slowly to
    // be heard stays silent until it ends.
    if (now.squeals) _audioBreaks->PlayOneShot(breaks);
    _audioAccelerate->Stop();
    playedAccelerate = false;
    playedBreaks = true;
  }
  // Starts from the present volume each frame: at 0.2, with revs of 1 and a share of 0.5, it goes
  // to 0.6 and in the next frame to 0.8.
  _audioEngineAcceleration->SetVolume(engine::Lerp(_audioEngineAcceleration->Volume(), now.revs, now.revShare));
  // The frame time is the share here, so a frame of 0.02 s closes a fiftieth of the gap: from 0
  // toward 0.8 that is 0.016.
  _audioWind->SetVolume(engine::Lerp(_audioWind->Volume(), now.windy ? kWindVolume : 0, engine::DeltaTime()));
  // Coasting ends the manoeuvre: clearing both flags lets the next push or brake be heard again.
  if (!now.pushing && !now.braking) {
    _audioBreaks->Stop();
    _audioAccelerate->Stop();
    playedAccelerate = playedBreaks = false;
  }
}

}  // namespace Kivo::Common::Vehicles
