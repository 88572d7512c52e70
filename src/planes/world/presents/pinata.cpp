// The sky's pinata, knocked up and to alternate sides by each tap, and twice as hard by every so many; and the cloud
// beside it that rains where a finger touches it.
#include "engine/particles/particle_system.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/pointer/gestures.h"
#include "planes/audio/planes_sound.h"
#include "services/feedback/pinata_knock.h"

namespace Kivo::Planes::Pinata {

// The knock itself lives in PinataKnock: AddForceOnTouch is inherited and runs under the action
// name PinataClick. This class adds the sound that goes with a knock, and a flag that the two
// island actions switch.
class PinataController final : public Kivo::Common::PinataKnock {
 public:
  static void Describe(engine::Type<PinataController>& type) {
    type.Base<PinataKnock>()
        .Field("_sound", &PinataController::_sound)
        .Action("PinataClick", &PinataController::AddForceOnTouch)
        .Action("SetOnIsland", &PinataController::SetOnIsland)
        .Action("SetNotOnIsland", &PinataController::SetNotOnIsland);
  }

  void SetOnIsland() { _onIsland = true; }
  void SetNotOnIsland() { _onIsland = false; }

 private:
  void OnKnock(bool super) override {
    // A super knock calls PlaySound and any other calls PlayRandomSound; without a _sound
    // reference the knock is silent.
    if (_sound) super ? _sound->PlaySound() : _sound->PlayRandomSound();
  }

  engine::Ref<Kivo::Planes::PlanesSound> _sound;
  bool _onIsland = false;
};
ENGINE_COMPONENT(PinataController);

}  // namespace Kivo::Planes::Pinata

namespace Kivo::Planes {

// Rain falls from the cloud right under the finger that touches it.
class PlayParticleOnCloudTouchPoint final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayParticleOnCloudTouchPoint>& type) {
    type.Field("onTouchDown", &PlayParticleOnCloudTouchPoint::onTouchDown)
        .Field("onTouchUp", &PlayParticleOnCloudTouchPoint::onTouchUp)
        .Field("onTouchStart", &PlayParticleOnCloudTouchPoint::onTouchStart)
        .Field("_cloudDropsParticle", &PlayParticleOnCloudTouchPoint::_cloudDropsParticle, engine::Required);
  }

  void PlayParticleOnTouchPoint(const engine::Gesture& gesture) {
    // The listeners sit on the shared gesture source, so touches that miss the cloud arrive here
    // too and have to be dropped before anything is dispatched.
    if (!Under(gesture)) return;
    onTouchStart.Dispatch();
    const engine::Vec3 point = engine::ScreenToWorld(gesture.position, Owner().Position().z);
    // Only x follows the finger. With drops that started at height 5 and a touch at world (3, 7),
    // the rain is placed at (3, 5, 0), so its height stays as the scene set it.
    _cloudDropsParticle->Owner().SetPosition(engine::Vec3(point.x, _particleStartPos.y, 0));
    // Stop comes before Play so that a touch during earlier rain starts the effect over.
    _cloudDropsParticle->Stop();
    _cloudDropsParticle->Play();
  }

 private:
  bool Under(const engine::Gesture& gesture) const {
    const auto picked = gesture.CurrentlyPicked();
    // A gesture may have picked nothing, so the null test has to come before IsWithin.
    return picked && picked->IsWithin(Owner());
  }
  void OnStart() override { _particleStartPos = _cloudDropsParticle->Owner().Position2D(); }
  void OnEnable() override {
    // Removing before adding leaves one subscription per gesture, so a touch is not answered
    // twice.
    Listen(false);
    Listen(true);
  }
  void OnDisable() override { Listen(false); }
  void Listen(bool listen) {
    auto& gestures = engine::Gestures();
    if (listen) {
      gestures.touchStart.AddListener(this, &PlayParticleOnCloudTouchPoint::PlayParticleOnTouchPoint);
      gestures.touchDown.AddListener(this, &PlayParticleOnCloudTouchPoint::Down);
      gestures.touchUp.AddListener(this, &PlayParticleOnCloudTouchPoint::Up);
    } else {
      gestures.touchStart.RemoveListener(this, &PlayParticleOnCloudTouchPoint::PlayParticleOnTouchPoint);
      gestures.touchDown.RemoveListener(this, &PlayParticleOnCloudTouchPoint::Down);
      gestures.touchUp.RemoveListener(this, &PlayParticleOnCloudTouchPoint::Up);
    }
  }
  void Down(const engine::Gesture& gesture) {
    if (Under(gesture)) onTouchDown.Dispatch();
  }
  // No press is remembered, so a release whose picked object lies within the cloud dispatches
  // onTouchUp even if onTouchDown was not dispatched for that finger.
  void Up(const engine::Gesture& gesture) {
    if (Under(gesture)) onTouchUp.Dispatch();
  }

  engine::ActionEvent onTouchDown, onTouchUp, onTouchStart;
  engine::Ref<engine::ParticleSystem> _cloudDropsParticle;
  engine::Vec2 _targetPos{0}, _particleStartPos{0};
};
ENGINE_COMPONENT(PlayParticleOnCloudTouchPoint);

}  // namespace Kivo::Planes
