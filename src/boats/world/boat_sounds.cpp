#include "boats/world/boat_sounds.h"

#include "boats/boat/boat_data.h"
#include "boats/boat/boat_drag.h"
#include "boats/boat/boat_float.h"
#include "boats/boats_signals.h"
#include "boats/finish/finish.h"
#include "boats/islands/island.h"
#include "framework/transition/scene_transition.h"
#include "services/extended_methods.h"
#include "vehicles/sound/engine_start.h"

using Game::Games::Boats::BoatFloat;

namespace {

constexpr float kWindHeight = 10;  // above this the wind blows
constexpr float kWindVolume = 0.8f;
constexpr float kBrakingSpeed = 4;  // slower, a brake makes no sound

}  // namespace

void BoatSounds::Describe(engine::Type<BoatSounds>& type) {
  type.Field("startEngine", &BoatSounds::startEngine)
      .Field("engineNormal", &BoatSounds::engineNormal)
      .Field("engineAcceleration", &BoatSounds::engineAcceleration)
      .Field("acceleration", &BoatSounds::acceleration)
      .Field("breaks", &BoatSounds::breaks)
      .Field("specSound", &BoatSounds::specSound)
      .Field("wind", &BoatSounds::wind)
      .Field("fallSound", &BoatSounds::fallSound)
      .Field("startEngineVol", &BoatSounds::startEngineVol)
      .Field("accelrationVol", &BoatSounds::accelrationVol)
      .Field("breakVol", &BoatSounds::breakVol)
      .Field("engineVol", &BoatSounds::engineVol)
      .Field("engineAccelrationVol", &BoatSounds::engineAccelrationVol)
      .Field("specSoundVol", &BoatSounds::specSoundVol)
      .Field("fallSoundPitch", &BoatSounds::fallSoundPitch)
      .Field("specSoundRepeatRate", &BoatSounds::specSoundRepeatRate)
      .Field("timeToVolUpAcceleration", &BoatSounds::timeToVolUpAcceleration)
      .Property("engineStarted", &BoatSounds::HasStarted)
      .Property("engineRunning", [](const BoatSounds& sounds) { return sounds._engine.IsRunning(); })
      .Action("PlaySpecSound", &BoatSounds::PlaySpecSound)
      .Action("PlaySoundOnDrop", &BoatSounds::PlaySoundOnDrop)
      .Action("StopEngine", &BoatSounds::StopEngine);
}
ENGINE_COMPONENT(BoatSounds);

engine::Ref<engine::AudioSource> BoatSounds::AddSource(const Clip& clip, bool loop, float volume) {
  engine::AudioSource& source = _sounds->Add<engine::AudioSource>();
  source.SetClip(clip);
  source.SetLoop(loop);
  source.SetVolume(volume);
  source.SetPlayOnEnable(false);
  return source;
}

void BoatSounds::OnStart() {
  _sounds = engine::CreateObject("Sounds", Owner());
  _sounds->SetPosition(engine::Vec3(0));
  _boatRigidbody2D = Get<engine::Body>();
  _audioAccelerate = AddSource(acceleration, false, accelrationVol);
  _audioEngineNormal = AddSource(engineNormal, true, engineVol);
  _audioEngineAcceleration = AddSource(engineAcceleration, true, 0);
  _audioWind = AddSource(wind, true, 0);
  _audioWind->Play();
  _audioFall = AddSource(fallSound, false, 1);
  _audioFall->SetPitch(fallSoundPitch);
  _audioBreaks = AddSource(breaks, false, breakVol);
  if (specSound) _specSound = AddSource(nullptr, false, specSoundVol);
}

void BoatSounds::OnEnable() {
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &BoatSounds::DisableAudio);
  Game::Games::Boats::Finish::onFinish.RemoveListener(this, &BoatSounds::OnFinish);
  Game::Games::Boats::Finish::onFinish.AddListener(this, &BoatSounds::OnFinish);
}

void BoatSounds::OnDisable() {
  DisableAudio();
  SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &BoatSounds::DisableAudio);
  Game::Games::Boats::Finish::onFinish.RemoveListener(this, &BoatSounds::OnFinish);
}

void BoatSounds::OnDestroy() { Game::Games::Boats::Finish::onFinish.RemoveListener(this, &BoatSounds::OnFinish); }

void BoatSounds::EnableAudio() {
  if (!_sounds) return;  // before its start, which makes the sources
  for (const auto& source :
       {_audioEngineNormal, _audioEngineAcceleration, _audioAccelerate, _audioBreaks, _audioWind, _audioFall}) {
    source->SetEnabled(true);
  }
  if (_specSound) {
    _specSound->SetEnabled(true);
    CancelCall("PlaySpecSound");
    CallRepeating("PlaySpecSound", 5, specSoundRepeatRate, &BoatSounds::PlaySpecSound);
  }
  _boatFloat = BoatFloat::instance;
  _startedEngine = false;
  if (!Owner().IsActive()) return;
  _engine.Stop();
  _engine = Start(EnableEngine());
}

engine::Routine BoatSounds::EnableEngine() {
  co_await Kivo::Common::Vehicles::StartEngine({_audioAccelerate, _audioEngineNormal, _audioEngineAcceleration},
                                               startEngine, startEngineVol, accelrationVol);
  co_await engine::Seconds(1);
  _startedEngine = true;
  while (true) {
    co_await engine::EndOfFrame();
    Follow();
  }
}

void BoatSounds::Follow() {
  if (!_boatFloat || !_boatRigidbody2D) return;
  const bool pushing = _boatFloat->accelerate, braking = _boatFloat->breaks;
  if (pushing && !_audioAccelerate->IsPlaying() && !playedAccelerate) {
    _audioAccelerate->PlayOneShot(acceleration);
    _audioBreaks->Stop();
    playedAccelerate = true;
    playedBreaks = false;
  }
  if (braking && !_audioBreaks->IsPlaying() && !playedBreaks) {
    if (std::abs(_boatRigidbody2D->Velocity().x) > kBrakingSpeed) _audioBreaks->PlayOneShot(breaks);
    _audioAccelerate->Stop();
    playedAccelerate = false;
    playedBreaks = true;
  }
  const float dt = engine::DeltaTime();
  const float revs = pushing ? engineAccelrationVol * _boatFloat->currentTouchPosition : 0;
  _audioEngineAcceleration->SetVolume(
      engine::Lerp(_audioEngineAcceleration->Volume(), revs, dt * timeToVolUpAcceleration));
  const float gust = Owner().Position().y > kWindHeight ? kWindVolume : 0;
  _audioWind->SetVolume(engine::Lerp(_audioWind->Volume(), gust, dt));
  if (!pushing && !braking) {
    _audioBreaks->Stop();
    _audioAccelerate->Stop();
    playedAccelerate = playedBreaks = false;
  }
}

void BoatSounds::OnFinish() {
  if (!_audioBreaks) return;
  _audioBreaks->PlayOneShot(breaks);
  if (_audioBreaks->IsPlaying()) CallAfter("StopEngine", breaks ? breaks->Length() : 0, &BoatSounds::StopEngine);
}

void BoatSounds::StopEngine() {
  if (_audioBreaks) _audioBreaks->SetEnabled(false);
  _engine.Stop();
}

void BoatSounds::DisableAudio() {
  if (_audioEngineNormal) _audioEngineNormal->SetEnabled(false);
  if (_audioAccelerate) _audioAccelerate->SetEnabled(false);
  CancelCall("PlaySpecSound");
  if (_specSound) _specSound->SetEnabled(false);
  if (_audioFall) _audioFall->SetEnabled(false);
  if (_audioWind) {
    _audioWind->SetVolume(0);
    _audioWind->SetEnabled(false);
  }
  if (_audioEngineAcceleration) {
    _audioEngineAcceleration->SetVolume(0);
    _audioEngineAcceleration->SetEnabled(false);
  }
}

void BoatSounds::PlaySpecSound() {
  if (_specSound && specSound) _specSound->PlayOneShot(specSound);
}

void BoatSounds::PlaySoundOnDrop() {
  if (_audioFall) _audioFall->Play();
}

// ---- On the water ----

void BoatSoundOnWater::Describe(engine::Type<BoatSoundOnWater>& type) {
  type.Field("audioSource", &BoatSoundOnWater::audioSource, engine::Required)
      .Field("playSoundAlways", &BoatSoundOnWater::playSoundAlways)
      .Field("distanceToPlaySound", &BoatSoundOnWater::distanceToPlaySound)
      .Field("playSoundUnderWater", &BoatSoundOnWater::playSoundUnderWater);
}
ENGINE_COMPONENT(BoatSoundOnWater);

void BoatSoundOnWater::OnEnable() {
  using Game::Games::Boats::Island;
  Island::onOpenAction.AddListener(this, &BoatSoundOnWater::DisableAudio);
  Island::onCloseAction.AddListener(this, &BoatSoundOnWater::EnableAudio);
  Kivo::Utils::Messaging::Signals::Get<Kivo::Utils::Messaging::BoatsSignals::BoatsPaintingSceneLoadedSignal>()
      .AddListener(this, &BoatSoundOnWater::DisableAudio);
}

void BoatSoundOnWater::OnDisable() {
  using Game::Games::Boats::Island;
  Island::onOpenAction.RemoveListener(this, &BoatSoundOnWater::DisableAudio);
  Island::onCloseAction.RemoveListener(this, &BoatSoundOnWater::EnableAudio);
  Kivo::Utils::Messaging::Signals::Get<Kivo::Utils::Messaging::BoatsSignals::BoatsPaintingSceneLoadedSignal>()
      .RemoveListener(this, &BoatSoundOnWater::DisableAudio);
}

void BoatSoundOnWater::EnableAudio() {
  _canPlaySound = true;
  audioSource->SetEnabled(true);
}

void BoatSoundOnWater::DisableAudio() {
  _isUnderWater = _canPlaySound = _isOnWater = false;
  audioSource->SetEnabled(false);
}

void BoatSoundOnWater::OnFrame() {
  if (!_canPlaySound || playSoundAlways) return;
  const auto boat = BoatData::instance ? BoatData::instance->currentBoatDrag : nullptr;
  _isUnderWater = boat && boat->isUnderWater;
  _isOnWater = Owner().Position().y < distanceToPlaySound;
  const bool on = _isOnWater && (playSoundUnderWater || !_isUnderWater);
  if (audioSource->IsEnabled() != on) audioSource->SetEnabled(on);
}

// ---- A gliding loop ----

void LoopSound::Describe(engine::Type<LoopSound>& type) {
  type.Field("_source", &LoopSound::_source, engine::Required)
      .Field("_normalPitch", &LoopSound::_normalPitch)
      .Field("_normalVolume", &LoopSound::_normalVolume)
      .Field("_fastPitch", &LoopSound::_fastPitch)
      .Field("_fastVolume", &LoopSound::_fastVolume)
      .Action("NormalMode", &LoopSound::NormalMode)
      .Action("FastMode", &LoopSound::FastMode)
      .Action("DisabledMode", &LoopSound::DisabledMode);
}
ENGINE_COMPONENT(LoopSound);

void LoopSound::OnStart() {
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &LoopSound::DisableSource);
  SceneTransition::onBoatsLoaded.AddListener(this, &LoopSound::EnableSource);
}

void LoopSound::OnDestroy() {
  SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &LoopSound::DisableSource);
  SceneTransition::onBoatsLoaded.RemoveListener(this, &LoopSound::EnableSource);
}

void LoopSound::NormalMode() {
  _targetPitch = _normalPitch;
  _targetVolume = _normalVolume;
}

void LoopSound::FastMode() {
  _targetPitch = _fastPitch;
  _targetVolume = _fastVolume;
}

void LoopSound::EnableSource() {
  _source->SetEnabled(true);
  _canPlay = true;
}

void LoopSound::DisableSource() {
  _source->SetPitch(0);
  _source->SetVolume(0);
  _source->SetEnabled(false);
  _canPlay = false;
}

void LoopSound::OnPhysicsStep() {
  if (!_canPlay) return;
  const float dt = engine::DeltaTime();
  _source->SetPitch(engine::Lerp(_source->Pitch(), _targetPitch, dt));
  _source->SetVolume(engine::Lerp(_source->Volume(), _targetVolume, dt));
}
