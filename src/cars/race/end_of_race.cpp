/*
 * Runs the end of a race in stages, from the car's arrival to the return to the garage. The
 * trigger calls Finish once, which takes the car from the player, starts the sound and lets
 * Following steer the camera. EndPointReached then halts the car and moves the camera, after which
 * JumpOut brings the driver to the photo spot and sets off the fireworks. MakePhoto shows the
 * picture and schedules the garage, while TapExit breaks the chain off. The stages share the car,
 * camera and tween handles, and isFinished, _carPointReached and _isSwitchOff keep them from
 * running twice or too late.
 */
#include "cars/race/end_of_race.h"

#include "cars/car/car_data.h"
#include "cars/car/dragable_objects.h"
#include "cars/driver/hero_animation.h"
#include "cars/race/camera_track.h"
#include "cars/water/car_wheel_sleigh_activator.h"
#include "cloud/analytics/analytic_compositor.h"
#include "cloud/analytics/app_track.h"
#include "engine/tween/tween.h"
#include "framework/prefs/user_preferences.h"
#include "framework/transition/scene_transition.h"
#include "services/sound/music/music_player.h"

namespace Roadvale {

namespace {
constexpr float kTopSpeed = 30;     // units a second that the car may roll on at
constexpr float kHigh = 40;         // above this the car is sent down
constexpr float kCameraAhead = 10;  // the car rolls into the left of the picture
constexpr float kCameraZ = -12.5f;
constexpr float kCameraCatchUp = 5;       // shares of the distance a second
// For a turn about z alone, this component is the sine of half the angle, so 0.3 stands for about
// 35 degrees to either side.
constexpr float kTilt = 0.3f;             // of the rotation's z, as a quaternion
constexpr float kAutopilotSpeed = -1000;  // degrees a second of the motors, toward +x
constexpr float kAutopilotTorque = 2000;
constexpr float kPhotoHold = 7;       // seconds from the photo to the garage
constexpr float kMusicReturn = 1.5f;  // seconds that the tune takes to come back after the fanfare
// Where the camera comes to rest for the photo, from the hero's feet: back toward the car, which stands left of the
// hero, and up, so that the road runs low across the picture and the car, the hero and the fireworks fill it.
constexpr float kPhotoBack = 3;
constexpr float kPhotoLift = 3;
constexpr float kPhotoZ = -11.5f;
}  // namespace

void EndOfRace::Describe(engine::Type<EndOfRace>& type) {
  type.Field("finalMusic", &EndOfRace::finalMusic)
      .Field("childrenScream", &EndOfRace::childrenScream)
      .Field("_finalMusicVolume", &EndOfRace::_finalMusicVolume)
      .Field("heroPosition", &EndOfRace::heroPosition, engine::Required)
      .Field("cameraAnimator", &EndOfRace::cameraAnimator)
      .Field("image", &EndOfRace::image)
      .Field("canvas", &EndOfRace::canvas)
      .Field("_uiButtons", &EndOfRace::_uiButtons)
      .Field("_heroLandedScale", &EndOfRace::_heroLandedScale)
      .Field("isFinished", &EndOfRace::isFinished, engine::ReadOnly)
      .Field("_carPointReached", &EndOfRace::_carPointReached, engine::ReadOnly)
      .Action("EndPointReached", &EndOfRace::EndPointReached)
      .Action("MakePhoto", &EndOfRace::MakePhoto)
      .Action("TapExit", &EndOfRace::TapExit);
}
ENGINE_COMPONENT(EndOfRace);

void EndOfRace::OnCreate() {
  // The newest one takes over the instance, unlike FinishFireworks2, where the first one stays.
  instance = this;
  _appTrack = OrvelCore::Analytics::Receive<OrvelCore::Analytics::AppTrack>();
  // Builds an audio source on this object that stays silent until Finish plays it. One source for
  // each clip lets the fanfare and the children sound together at their own volumes.
  const auto source = [this](const engine::Asset<engine::AudioClip>& clip, float volume) {
    return &Owner().Add<engine::AudioSource>([&](engine::AudioSource& each) {
      each.SetPlayOnEnable(false);
      each.SetClip(clip);
      each.SetVolume(volume);
    });
  };
  _audioSourceMusic = source(finalMusic, _finalMusicVolume);
  _audioSourceChildren = source(childrenScream, 0.6f);
}

void EndOfRace::OnStart() {
  _cam = engine::Camera::Main();
  // May still be null here; Finish looks again.
  _carWheel = CarWheel::instance;
  if (_carWheel) _carRb = _carWheel->rb2d;
}

void EndOfRace::OnDisable() {
  // Lets go of the photo, which the image would otherwise keep in use.
  if (image) image->texture = nullptr;
}

void EndOfRace::OnTriggerEnter(engine::Collider& other) {
  // A car with several colliders enters more than once; isFinished lets only the first entry
  // through, so the finish is counted once.
  if (isFinished || !other.Owner().HasTag("Car")) return;
  Finish();
}

void EndOfRace::Finish() {
  if (!_carWheel) _carWheel = CarWheel::instance;
  if (_carWheel) {
    _carRb = _carWheel->rb2d;
    _carWheel->onCarInLoop.Dispatch();
  }
  // Disabling CameraTrack also disables its rig, which would otherwise pull the camera against
  // Following.
  if (const auto camera = engine::Find<::Cars::CameraTrack>()) camera->SetEnabled(false);
  _following = Start(Following());

  auto& prefs = *Kivo::Common::UserPreferences::Instance();
  prefs.SetTrackFinishCount(prefs.TrackFinishCount() + 1);
  if (_appTrack) _appTrack->SendFinishTrack();
  if (const auto music = Kivo::Common::Audio::MusicPlayer::Instance()) music->MusicFadeOut();
  if (finalMusic) _audioSourceMusic->Play();
  // The island's tune comes back under the fireworks and the photo, so that the finish is never silent.
  CallAfter("ResumeMusic", finalMusic ? finalMusic->Length() : kMusicReturn, &EndOfRace::ResumeMusic);
  if (childrenScream) _audioSourceChildren->Play();

  Autopilot();
  disableComponents.Dispatch();
  isFinished = true;
}

// Has no end of its own: EndPointReached or TapExit stops it.
engine::Routine EndOfRace::Following() {
  while (true) {
    co_await engine::NextFrame();
    // A missing car or camera skips the frame without ending the routine. The wait at the top of
    // the loop still runs, so this does not spin.
    if (!_carWheel || !_cam) continue;
    engine::Object& car = _carWheel->Owner();
    const engine::Vec3 at = car.Position();
    const engine::Vec3 aim{at.x + kCameraAhead, at.y + 0.12f, kCameraZ};
    engine::Object& camera = _cam->Owner();
    // At 60 frames a second this covers about 8 percent of the remaining distance each frame. The
    // clamp matters for frames longer than 0.2 seconds, where the share would pass 1 and
    // overshoot.
    camera.SetPosition(engine::Lerp(camera.Position(), aim, engine::Clamp01(engine::DeltaTime() * kCameraCatchUp)));
    engine::Quat turn = car.Rotation();
    turn.z = std::clamp(turn.z, -kTilt, kTilt);
    car.SetRotation(turn);
  }
}

// Hands the car from the player to the wheel motors. The body is slowed and levelled first, and
// this part works even without a wheel controller; the rest needs one.
void EndOfRace::Autopilot() {
  if (_carRb) {
    _carRb->SetAngularVelocity(0);
    _carTurn = engine::tween::Rotate(_carRb->Owner(), 0.f, 1);
    const engine::Vec2 v = _carRb->Velocity();
    // A car at height 50 moving at (45, 12) leaves with (30, -12), so it comes down within the
    // picture. At height 10 with (-5, 3) it gets (0, 3): rolling backward is stopped and the
    // vertical speed is kept.
    _carRb->SetVelocity({std::clamp(v.x, 0.f, kTopSpeed), _carRb->Position().y > kHigh ? -std::abs(v.y) : v.y});
  }
  if (const auto dragging = _DragableObjects::DragableObjects::instance) {
    dragging->DisableDragging();
    dragging->SetEnabled(false);
  }
  if (!_carWheel) return;
  // The controller lets go of the drag, the wheel particles and the driver's poses while it is
  // still enabled, and is switched off only afterwards.
  _carWheel->StopDragCar();
  _carWheel->WheelParticleControl(0, 0, CarWheel::DriveUnit::AllWheelDrive);
  if (const auto driver = _carWheel->heroAnimation) {
    driver->SetStopExitAnim(true);
    driver->SetSpeedUp(false);
    driver->SetLookBack(false);
    driver->PlayHighSpeed(false);
  }
  _carWheel->accelerate = _carWheel->breaks = false;
  _carWheel->SetEnabled(false);
  if (const auto grooves = _carWheel->Get<Cars::CarWheelSleighActivator>()) grooves->RemoveSleighTracks();
  // With the controller off, the joints' own motors drive the car on toward the end point. The
  // wheels are held to the same speed range as the body, and their vertical speed is dropped.
  for (const auto& wheel : _carWheel->wheels) {
    if (!wheel) continue;
    if (const auto body = wheel->connectedBody) body->SetVelocity({std::clamp(body->Velocity().x, 0.f, kTopSpeed), 0});
    wheel->useMotor = true;
    wheel->motor = {kAutopilotSpeed, kAutopilotTorque};
  }
}

void EndOfRace::ResumeMusic() {
  if (const auto music = Kivo::Common::Audio::MusicPlayer::Instance()) music->SwitchToOriginalMusic(kMusicReturn);
}

void EndOfRace::EndPointReached() {
  // The end point can be reported again while the car settles; a repeat would start a second
  // camera move and a second jump.
  if (_carPointReached) return;
  _carPointReached = true;
  // Must stop before the camera move begins, since both set the camera's position each frame.
  _following.Stop();
  // Read once and used for both the camera's resting place and the driver's landing, so the two
  // agree.
  _charPoint = heroPosition->Position();
  // Brakes the body softly while the camera moves; JumpOut raises the drag to 1000 to pin it.
  if (_carRb) _carRb->linearDrag = 10;
  if (_carWheel) {
    for (const auto& wheel : _carWheel->wheels) {
      if (!wheel) continue;
      wheel->useMotor = false;
      if (const auto body = wheel->connectedBody) body->Halt();
    }
  }
  // With no camera there is no move whose end could call JumpOut, so it is called directly.
  if (!_cam) return JumpOut();
  // For a hero spot at (200, 5), the camera glides in 2 seconds to (197, 8, -11.5).
  _cameraMove =
      engine::tween::Move(_cam->Owner(), engine::Vec3{_charPoint.x - kPhotoBack, _charPoint.y + kPhotoLift, kPhotoZ}, 2)
          .SetEase(engine::Ease::OutSine)
          .OnComplete(this, &EndOfRace::JumpOut);
}

void EndOfRace::JumpOut() {
  if (_carRb) _carRb->linearDrag = 1000;
  const engine::Ref<HeroAnimation> driver = HeroAnimation::instance;
  // Without a driver the fireworks start at once, as there is no landing to wait for.
  if (!driver) {
    if (FinishFireworks2::instance) FinishFireworks2::instance->StartFireWorks();
    return;
  }
  _heroCar = driver->Owner();
  driver->Final();
  // Freed from the car, the driver can be moved and scaled in world terms, and the car no longer
  // carries him along.
  _heroCar->SetParent(nullptr);
  driver->ChangeSortingOrder(100);
  // A move to where he already stands serves as a pause of 1.3 seconds. The jump follows and takes
  // 0.87, so the fireworks start about 2.17 seconds after this line.
  _heroMove = engine::tween::Move(*_heroCar, _heroCar->Position(), 1.3f).OnComplete(this, [this] {
    // The driver's object may have been destroyed during the pause.
    if (!_heroCar) return;
    _heroScale = engine::tween::Scale(*_heroCar, _heroLandedScale, 1.25f).SetEase(engine::Ease::OutCubic);
    // Reusing the handle means that TapExit stops whichever is under way, the pause or the jump.
    _heroMove =
        engine::tween::Move(*_heroCar, _charPoint, 0.87f).SetEase(engine::Ease::OutCubic).OnComplete(this, [this] {
          if (_heroCar) _heroCar->SetEuler(engine::Vec3{0});
          if (FinishFireworks2::instance) FinishFireworks2::instance->StartFireWorks();
        });
  });
}

void EndOfRace::MakePhoto() {
  // After TapExit a late photo event must not schedule the garage again.
  if (_isSwitchOff || !_cam) return;
  // Hidden only while the picture is taken, so that the buttons do not show in it.
  if (_uiButtons) _uiButtons->SetActive(false);
  const engine::Asset<engine::Texture> photo = _cam->Photograph(1024, 768);
  if (_uiButtons) _uiButtons->SetActive(true);
  if (image) {
    image->texture = photo;
    // The frame around the image is its parent object, which may start out inactive.
    if (const auto frame = image->Owner().Parent()) frame->SetActive(true);
  }
  if (cameraAnimator) cameraAnimator->SetEnabled(true);
  if (canvas && !canvas->IsActiveAndEnabled()) {
    canvas->Owner().SetActive(true);
    canvas->SetEnabled(true);
  }
  // TapExit cancels this call by its name, so the two strings have to stay the same.
  CallAfter("LoadScene", kPhotoHold, &EndOfRace::LoadScene);
}

void EndOfRace::LoadScene() {
  if (const auto data = Cars::CarData::instance) SceneTransition::Instance()->LoadSceneAddress(data->GarageSceneName());
  // The photo stays up for a moment after the load is requested. It is taken down even when there
  // is no CarData and nothing is loaded.
  CallAfter("DisablePhoto", 0.1f, &EndOfRace::DisablePhoto);
}

void EndOfRace::DisablePhoto() {
  if (canvas) canvas->Owner().SetActive(false);
}

// Stops what is still pending: the camera routine, the moves of camera and driver, and the timed
// load. It loads no scene itself.
void EndOfRace::TapExit() {
  _isSwitchOff = true;
  _following.Stop();
  for (const engine::Tween& tween : {_cameraMove, _heroMove, _heroScale}) tween.Kill();
  CancelCall("LoadScene");
}

// Sets off the fireworks of the finish once the driver has landed.
void FinishFireworks2::Describe(engine::Type<FinishFireworks2>& type) {
  type.Field("partciles", &FinishFireworks2::partciles).Action("StartFireWorks", &FinishFireworks2::StartFireWorks);
}
ENGINE_COMPONENT(FinishFireworks2);

void FinishFireworks2::OnCreate() {
  // A later copy does not replace the first.
  if (!instance) instance = this;
}

void FinishFireworks2::StartFireWorks() {
  for (const auto& firework : partciles) {
    // Empty slots in the list are passed over.
    if (firework) firework->SetActive(true);
  }
}

}  // namespace Roadvale

namespace Roadvale {

// Rockets beside the road that keep going up once the car has passed.
class FinishFirework final : public engine::Component {
 public:
  static void Describe(engine::Type<FinishFirework>& type) {
    type.Field("particles", &FinishFirework::particles).Field("clips", &FinishFirework::clips);
  }

 private:
  void OnCreate() override { _audio = &Owner().Add<engine::AudioSource>(); }
  void OnTriggerEnter(engine::Collider& other) override {
    // Never cleared, so once the car has entered, the rockets go on for as long as this component
    // runs.
    if (other.Owner().HasTag("Car")) isStarted = true;
  }
  void OnPhysicsStep() override {
    if (!isStarted) return;
    for (const auto& rocket : particles) {
      // Each rocket is relaunched as soon as its own particles have finished, so rockets of
      // different lengths drift out of step.
      if (!rocket || rocket->IsPlaying()) continue;
      rocket->Play();
      // The check comes first because a random index needs at least one clip; without clips the
      // rockets fly silently.
      if (!clips.empty()) _audio->PlayOneShot(clips[engine::RandomIndex(clips)], engine::RandomRange(0.6f, 1.f));
    }
  }

  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  std::vector<engine::Asset<engine::AudioClip>> clips;
  bool isStarted = false;
  engine::Ref<engine::AudioSource> _audio;
};
ENGINE_COMPONENT(FinishFirework);

// Lets an animation event take the finish's photo.
class TakePhoto final : public engine::Component {
 public:
  static void Describe(engine::Type<TakePhoto>& type) { type.Action("TakeHeroPhoto", &TakePhoto::TakeHeroPhoto); }

  void TakeHeroPhoto() {
    // In a scene without an EndOfRace the animation event does nothing.
    if (EndOfRace::instance) EndOfRace::instance->MakePhoto();
  }
};
ENGINE_COMPONENT(TakePhoto);

}  // namespace Roadvale
