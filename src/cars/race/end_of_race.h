#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace OrvelCore::Analytics {
class AppTrack;
}

namespace Roadvale {

class CarWheel;

// The finish piece's trigger. It takes the car over and plays the end of the ride: the roll to the end point, the
// driver's jump out, the fireworks, the photo, and the way back to the garage.
class EndOfRace final : public engine::Component {
 public:
  static void Describe(engine::Type<EndOfRace>& type);

  static inline engine::Ref<EndOfRace> instance;
  // Raised once at the finish: what belongs to the ride switches itself off.
  static inline engine::Event<> disableComponents;

  void EndPointReached();
  void MakePhoto();
  void LoadScene();
  void DisablePhoto();
  void TapExit();

  bool isFinished = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Finish();
  engine::Routine Following();
  void Autopilot();
  void JumpOut();
  void ResumeMusic();

  engine::Asset<engine::AudioClip> finalMusic;
  engine::Asset<engine::AudioClip> childrenScream;
  float _finalMusicVolume = 0.6f;
  engine::Ref<engine::Object> heroPosition;
  engine::Ref<engine::Animator> cameraAnimator;
  engine::Ref<engine::UiImage> image;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Object> _uiButtons;

  engine::Ref<engine::AudioSource> _audioSourceMusic, _audioSourceChildren;
  engine::Ref<engine::Object> _heroCar;
  engine::Vec3 _charPoint{0};
  engine::Ref<engine::Body> _carRb;
  engine::Ref<CarWheel> _carWheel;
  engine::RoutineHandle _following;
  engine::Ref<OrvelCore::Analytics::AppTrack> _appTrack;
  engine::Ref<engine::Camera> _cam;
  float _heroLandedScale = 0.6f;
  engine::Tween _cameraMove, _heroMove, _heroScale, _carTurn;
  bool _isSwitchOff = false;
  bool _carPointReached = false;
};

// The finish's fireworks, set off as the driver lands.
class FinishFireworks2 final : public engine::Component {
 public:
  static void Describe(engine::Type<FinishFireworks2>& type);

  static inline engine::Ref<FinishFireworks2> instance;

  void StartFireWorks();

 private:
  void OnCreate() override;

  std::vector<engine::Ref<engine::Object>> partciles;
};

}  // namespace Roadvale
