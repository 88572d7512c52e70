#include "cars/car/car_sounds.h"

#include "cars/car/car_wheel.h"
#include "framework/transition/scene_transition.h"
#include "vehicles/sound/engine_start.h"

namespace Roadvale {
namespace {

constexpr float kWindHeight = 50;  // units above which the wind blows
constexpr float kWindVolume = 0.8f;
constexpr float kBrakeSoundSpeed = 15;

}  // namespace

void CarSounds::Describe(engine::Type<CarSounds>& type) {
  type.Field("startEngine", &CarSounds::startEngine)
      .Field("engineNormal", &CarSounds::engineNormal)
      .Field("engineAcceleration", &CarSounds::engineAcceleration)
      .Field("acceleration", &CarSounds::acceleration)
      .Field("breaks", &CarSounds::breaks)
      .Field("specSound", &CarSounds::specSound)
      .Field("wind", &CarSounds::wind)
      .Field("fallSound", &CarSounds::fallSound)
      .Field("startEngineVol", &CarSounds::startEngineVol)
      .Field("accelrationVol", &CarSounds::accelrationVol)
      .Field("breakVol", &CarSounds::breakVol)
      .Field("engineVol", &CarSounds::engineVol)
      .Field("engineAccelrationVol", &CarSounds::engineAccelrationVol)
      .Field("specSoundVol", &CarSounds::specSoundVol)
      .Field("fallSoundPitch", &CarSounds::fallSoundPitch)
      .Field("specSoundRepeatRate", &CarSounds::specSoundRepeatRate)
      .Field("timeToVolUpAcceleration", &CarSounds::timeToVolUpAcceleration)
      .Field("playedAccelerate", &CarSounds::playedAccelerate, engine::ReadOnly)
      .Field("playedBreaks", &CarSounds::playedBreaks, engine::ReadOnly)
      .Property("startedEngine", [](const CarSounds& sounds) { return sounds._startedEngine; })
      .Property("engineVolume",
                [](const CarSounds& sounds) {
                  return sounds._audioEngineAcceleration ? sounds._audioEngineAcceleration->Volume() : 0.f;
                })
      .Property("windVolume",
                [](const CarSounds& sounds) { return sounds._audioWind ? sounds._audioWind->Volume() : 0.f; })
      .Action("PlaySoundOnDrop", &CarSounds::PlaySoundOnDrop)
      .Action("EnableAudio", &CarSounds::EnableAudio);
}
ENGINE_COMPONENT(CarSounds);

void CarSounds::OnEnable() {
  SceneTransition::onCarsTrackLoaded.AddListener(this, &CarSounds::EnableAudio);
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &CarSounds::DisableAudio);
}

void CarSounds::OnDisable() {
  DisableAudio();
  SceneTransition::onCarsTrackLoaded.RemoveListener(this, &CarSounds::EnableAudio);
  SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &CarSounds::DisableAudio);
}

void CarSounds::OnStart() {
  _carWheelComponent = Get<CarWheel>();
  _carRB2D = Get<engine::Body>();
  BuildSources();
  if (_wantsAudio) EnableAudio();
}

engine::AudioSource& CarSounds::AddSource(const engine::Asset<engine::AudioClip>& clip, float volume, bool loop) {
  engine::Object& holder = *Owner().FindChild("Sounds");
  auto& source = holder.Add<engine::AudioSource>();
  source.SetClip(clip);
  source.SetVolume(volume);
  source.SetLoop(loop);
  return source;
}

void CarSounds::BuildSources() {
  engine::Object& holder = engine::CreateObject("Sounds", Owner());
  holder.SetPosition(engine::Vec3(0));
  _audioAccelerate = AddSource(acceleration, accelrationVol);
  _audioEngineNormal = AddSource(engineNormal, engineVol, true);
  _audioEngineAcceleration = AddSource(engineAcceleration, 0, true);
  _audioWind = AddSource(wind, 0, true);
  _audioWind->Play();
  _audioFall = AddSource(fallSound, 1);
  _audioFall->SetPitch(fallSoundPitch);
  _audioBreaks = AddSource(breaks, breakVol);
  if (specSound) _specSound = AddSource(specSound, specSoundVol);
}

void CarSounds::EnableAudio() {
  if (!_audioWind) {
    _wantsAudio = true;  // the sources come at the start step
    return;
  }
  _wantsAudio = false;
  for (const auto& source :
       {_audioEngineNormal, _audioEngineAcceleration, _audioAccelerate, _audioBreaks, _audioWind, _audioFall}) {
    source->SetEnabled(true);
  }
  if (!_audioWind->IsPlaying()) _audioWind->Play();
  if (_specSound) {
    _specSound->SetEnabled(true);
    CancelCall("special");
    CallRepeating("special", 5, specSoundRepeatRate, [this] { PlaySpecSound(); });
  }
  _engine.Stop();
  _engine = Start(RunEngine());
}

void CarSounds::DisableAudio() {
  _startedEngine = false;
  _wantsAudio = false;
  CancelCall("special");
  if (_specSound) _specSound->SetEnabled(false);
  for (const auto& source :
       {_audioEngineNormal, _audioEngineAcceleration, _audioAccelerate, _audioBreaks, _audioWind, _audioFall}) {
    if (source) source->SetEnabled(false);
  }
  _engine.Stop();
}

void CarSounds::PlaySpecSound() {
  if (_specSound && specSound) _specSound->PlayOneShot(specSound);
}

void CarSounds::PlayFall() {
  if (_audioFall && fallSound && !_audioFall->IsPlaying()) _audioFall->Play();
}

engine::Routine CarSounds::RunEngine() {
  co_await engine::Seconds(1);
  co_await Kivo::Common::Vehicles::StartEngine({_audioAccelerate, _audioEngineNormal, _audioEngineAcceleration},
                                               startEngine, startEngineVol, accelrationVol);
  co_await engine::Seconds(2);
  _startedEngine = true;
  while (true) {
    co_await engine::EndOfFrame();
    FollowDriving();
  }
}

void CarSounds::FollowDriving() {
  if (!_carWheelComponent || !_carRB2D) return;
  const CarWheel& driver = *_carWheelComponent;
  if (driver.accelerate && !_audioAccelerate->IsPlaying() && !playedAccelerate) {
    if (acceleration) _audioAccelerate->PlayOneShot(acceleration);
    _audioBreaks->Stop();
    playedAccelerate = true;
    playedBreaks = false;
  }
  if (driver.breaks && !_audioBreaks->IsPlaying() && !playedBreaks) {
    if (std::abs(_carRB2D->Velocity().x) > kBrakeSoundSpeed && breaks) _audioBreaks->PlayOneShot(breaks);
    _audioAccelerate->Stop();
    playedAccelerate = false;
    playedBreaks = true;
  }

  const float frame = engine::DeltaTime();
  const float throttle = driver.currentTouchPosition;
  float target = 0, rate = frame * timeToVolUpAcceleration;
  if (!driver.isSkiing) {
    if (driver.accelerate) target = engineAccelrationVol * throttle;
  } else if (driver.accelerate && driver.CheckWheelOnRoad()) {
    target = engineAccelrationVol * throttle;
  } else {
    rate *= 0.5f;
  }
  _audioEngineAcceleration->SetVolume(engine::Lerp(_audioEngineAcceleration->Volume(), target, rate));
  const float wind = _carRB2D->Position().y > kWindHeight ? kWindVolume : 0;
  _audioWind->SetVolume(engine::Lerp(_audioWind->Volume(), wind, frame));

  if (!driver.accelerate && !driver.breaks) {
    _audioBreaks->Stop();
    _audioAccelerate->Stop();
    playedAccelerate = playedBreaks = false;
  }
}

void CarSoundVolume::Describe(engine::Type<CarSoundVolume>& type) {
  type.Field("_audio", &CarSoundVolume::_audio)
      .Field("_carWheel", &CarSoundVolume::_carWheel)
      .Field("_carRigid", &CarSoundVolume::_carRigid)
      .Field("_maxAudio", &CarSoundVolume::_maxAudio)
      .Field("_minAudio", &CarSoundVolume::_minAudio);
}
ENGINE_COMPONENT(CarSoundVolume);

void CarSoundVolume::OnStart() {
  if (!_audio) _audio = Get<engine::AudioSource>();
  if (!_carWheel) _carWheel = Owner().GetInParents<CarWheel>();
  if (!_carRigid && _carWheel) _carRigid = _carWheel->rb2d;
}

void CarSoundVolume::OnPhysicsStep() {
  if (!SceneTransition::IsTrack() || !_audio || !_carWheel || !_carRigid) return;
  if (_carWheel->isDragging()) return _audio->SetVolume(_minAudio);
  float volume = std::abs(_carRigid->Velocity().x / (_carWheel->maxSpeed / 100) * 0.5f);
  if (volume < 0.2f) volume = _minAudio;
  if (volume > 1) volume = _maxAudio;
  _audio->SetVolume(volume);
}

}  // namespace Roadvale
