/*
 * Supplies the shared engine sound with the car's driving state and, in a second component, ties
 * the volume of one sound to speed. The track's loaded event may ask for audio before OnStart has
 * built the sources; _wantsAudio then holds the request until OnStart honours it. Drive packs the
 * state of the controller and the body into one record, or returns nothing when either is missing.
 */
#include "cars/car/car_sounds.h"

#include "cars/car/car_wheel.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {
namespace {

constexpr float kWindHeight = 50;  // units above which the wind blows
constexpr float kBrakeSoundSpeed = 15;

}  // namespace

void CarSounds::Describe(engine::Type<CarSounds>& type) {
  type.Base<EngineSounds>()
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

void CarSounds::EnableAudio() {
  if (!HasSources()) {
    _wantsAudio = true;  // the sources come at the start step
    return;
  }
  _wantsAudio = false;
  SetSourcesEnabled(true);
  if (!_audioWind->IsPlaying()) _audioWind->Play();
  StartSpecial();
  RestartEngine(1, 2);
}

void CarSounds::DisableAudio() {
  _startedEngine = false;
  // Also drops a request still waiting for the start step, which would otherwise turn the sound on
  // after it was disabled.
  _wantsAudio = false;
  StopSpecial();
  SetSourcesEnabled(false);
  HaltEngine();
}

void CarSounds::PlayFall() {
  // A thump still playing is left to finish, so landings in quick succession do not restart it.
  if (_audioFall && fallSound && !_audioFall->IsPlaying()) _audioFall->Play();
}

std::optional<CarSounds::Driving> CarSounds::Drive() {
  if (!_carWheelComponent || !_carRB2D) return std::nullopt;
  const CarWheel& driver = *_carWheelComponent;
  Driving now{.pushing = driver.accelerate,
              .braking = driver.breaks,
              .squeals = std::abs(_carRB2D->Velocity().x) > kBrakeSoundSpeed,
              .windy = _carRB2D->Position().y > kWindHeight,
              .revShare = engine::DeltaTime() * timeToVolUpAcceleration};
  // A skiing car revs only while its runners are on the road, and falls quiet slowly.
  if (!driver.isSkiing) {
    if (driver.accelerate) now.revs = engineAccelrationVol * driver.currentTouchPosition;
  } else if (driver.accelerate && driver.CheckWheelOnRoad()) {
    now.revs = engineAccelrationVol * driver.currentTouchPosition;
  } else {
    // A skiing car that is off the throttle or off the road closes half the usual share per frame:
    // 0.02 instead of 0.04, for instance.
    now.revShare *= 0.5f;
  }
  return now;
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
  // Needs the controller found just above, so the order of these fallbacks matters.
  if (!_carRigid && _carWheel) _carRigid = _carWheel->rb2d;
}

void CarSoundVolume::OnPhysicsStep() {
  if (!SceneTransition::IsTrack() || !_audio || !_carWheel || !_carRigid) return;
  if (_carWheel->isDragging()) return _audio->SetVolume(_minAudio);
  // Equals 50 * speed / maxSpeed, in either direction. With a maxSpeed of 1000, a speed of 10
  // gives 0.5, 3 gives 0.15 and so _minAudio, and 30 gives 1.5 and so _maxAudio.
  float volume = std::abs(_carRigid->Velocity().x / (_carWheel->maxSpeed / 100) * 0.5f);
  if (volume < 0.2f) volume = _minAudio;
  if (volume > 1) volume = _maxAudio;
  _audio->SetVolume(volume);
}

}  // namespace Roadvale
