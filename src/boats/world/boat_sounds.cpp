/*
 * Drives the sounds of a motor boat, the lapping of the water and a gliding scene loop. When the
 * boat runs out, BoatSounds switches its sources on and asks for an engine start, and Drive then
 * reports the boat's state to the EngineSounds base. At the finish it brakes, schedules the engine
 * stop and silences the rest. BoatSoundOnWater decides in each frame whether its source should be
 * on, while LoopSound moves pitch and volume towards targets that its modes set. All three
 * components fall silent on a painting scene event.
 */
#include "boats/world/boat_sounds.h"

#include "boats/boat/boat_data.h"
#include "boats/boat/boat_drag.h"
#include "boats/boat/boat_float.h"
#include "boats/boats_signals.h"
#include "boats/islands/island.h"
#include "framework/transition/scene_transition.h"
#include "services/extended_methods.h"

using Game::Games::Boats::BoatFloat;

namespace {

constexpr float kWindHeight = 10;   // above this the wind blows
constexpr float kBrakingSpeed = 4;  // slower, a brake makes no sound

}  // namespace

void BoatSounds::Describe(engine::Type<BoatSounds>& type) {
  type.Base<EngineSounds>()
      .Action("PlaySoundOnDrop", &BoatSounds::PlaySoundOnDrop)
      .Action("StopEngine", &BoatSounds::StopEngine);
}
ENGINE_COMPONENT(BoatSounds);

void BoatSounds::OnStart() {
  _boatRigidbody2D = Get<engine::Body>();
  BuildSources();
}

void BoatSounds::OnEnable() { SceneTransition::onPaintingSceneLoadStart.AddListener(this, &BoatSounds::DisableAudio); }

void BoatSounds::OnDisable() {
  DisableAudio();
  SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &BoatSounds::DisableAudio);
}

void BoatSounds::EnableAudio() {
  if (!HasSources()) return;  // before its start, which makes them
  SetSourcesEnabled(true);
  StartSpecial();
  // Taken again at each run, so that Drive reads the BoatFloat that exists when the run begins.
  _boatFloat = BoatFloat::instance;
  // Cleared even when the owner is inactive, in which case no restart is asked for.
  _startedEngine = false;
  if (Owner().IsActive()) RestartEngine(0, 1);
}

std::optional<BoatSounds::Driving> BoatSounds::Drive() {
  // Without both the float and the body there is no state to report, as before the first run.
  if (!_boatFloat || !_boatRigidbody2D) return std::nullopt;
  const bool pushing = _boatFloat->accelerate;
  // Only sideways speed counts for the squeal, in either direction: -5 gives 5, which is over 4,
  // while exactly 4 stays silent. The revs follow the touch, so a volume of 0.8 and a touch
  // position of 0.5 give 0.4, and they are 0 when the boat is not pushed. The share grows with the
  // frame time, 0.02 s at a rate of 2 giving 0.04.
  return Driving{.pushing = pushing,
                 .braking = _boatFloat->breaks,
                 .squeals = std::abs(_boatRigidbody2D->Velocity().x) > kBrakingSpeed,
                 .windy = Owner().Position().y > kWindHeight,
                 .revs = pushing ? engineAccelrationVol * _boatFloat->currentTouchPosition : 0,
                 .revShare = engine::DeltaTime() * timeToVolUpAcceleration};
}

void BoatSounds::OnBoatFinish() {
  BrakeToAStop();
  DisableAudio();
}

// The last brake at the pier, and then the engine stops.
void BoatSounds::BrakeToAStop() {
  if (!_audioBreaks) return;
  _audioBreaks->PlayOneShot(breaks);
  // StopEngine disables the brake source, so it waits for the length of the clip; called at once,
  // it would cut the brake short. With no clip the delay is 0.
  if (_audioBreaks->IsPlaying()) CallAfter("StopEngine", breaks ? breaks->Length() : 0, &BoatSounds::StopEngine);
}

void BoatSounds::StopEngine() {
  if (_audioBreaks) _audioBreaks->SetEnabled(false);
  HaltEngine();
}

void BoatSounds::DisableAudio() {
  StopSpecial();
  // A disabled source keeps its volume, so these two are set to zero first and do not come back at
  // their old level when they are enabled again.
  if (_audioWind) _audioWind->SetVolume(0);
  if (_audioEngineAcceleration) _audioEngineAcceleration->SetVolume(0);
  for (const auto& source : {_audioEngineNormal, _audioAccelerate, _audioFall, _audioWind, _audioEngineAcceleration}) {
    if (source) source->SetEnabled(false);
  }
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
  // The lapping gives way while an island is open and returns when it closes.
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
  // With playSoundAlways set, OnFrame leaves the source alone, so it stays on from here until
  // DisableAudio.
  audioSource->SetEnabled(true);
}

void BoatSoundOnWater::DisableAudio() {
  // Clearing _canPlaySound keeps OnFrame from switching the source on again in the next frame.
  _isUnderWater = _canPlaySound = _isOnWater = false;
  audioSource->SetEnabled(false);
}

void BoatSoundOnWater::OnFrame() {
  if (!_canPlaySound || playSoundAlways) return;
  // With no boat known, the sound counts as above water.
  const auto boat = BoatData::instance ? BoatData::instance->currentBoatDrag : nullptr;
  _isUnderWater = boat && boat->isUnderWater;
  // With a limit of 2, a height of 1.5 is on the water and 2 is not. A sunk boat then still
  // silences the source unless playSoundUnderWater is set.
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
  // The listeners stay from start to destruction, so disabling the component does not remove them.
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &LoopSound::DisableSource);
  SceneTransition::onBoatsLoaded.AddListener(this, &LoopSound::EnableSource);
}

void LoopSound::OnDestroy() {
  SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &LoopSound::DisableSource);
  SceneTransition::onBoatsLoaded.RemoveListener(this, &LoopSound::EnableSource);
}

void LoopSound::NormalMode() {
  // Only the targets change here; OnPhysicsStep does the gliding, so a mode may be chosen while
  // the source is off.
  _targetPitch = _normalPitch;
  _targetVolume = _normalVolume;
}

void LoopSound::FastMode() {
  _targetPitch = _fastPitch;
  _targetVolume = _fastVolume;
}

void LoopSound::EnableSource() {
  // After DisableSource, pitch and volume are still zero, so the loop rises from silence to its
  // targets.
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
  // Each step covers a share dt of the gap that is left, fast at first and then slower. With dt
  // 0.02 and a target volume of 0.5, silence becomes 0.01, then 0.0198.
  _source->SetPitch(engine::Lerp(_source->Pitch(), _targetPitch, dt));
  _source->SetVolume(engine::Lerp(_source->Volume(), _targetVolume, dt));
}
