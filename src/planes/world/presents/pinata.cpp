// The sky's pinata, knocked up and to alternate sides by each tap, and twice as hard by every so many; and the cloud
// beside it that rains where a finger touches it.
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/pointer/gestures.h"
#include "planes/audio/planes_sound.h"

namespace Kivo::Planes::Pinata {

class PinataController final : public engine::Component {
 public:
  static void Describe(engine::Type<PinataController>& type) {
    type.Field("_sound", &PinataController::_sound)
        .Field("_touchForce", &PinataController::_touchForce)
        .Field("_timeBetweenClicks", &PinataController::_timeBetweenClicks)
        .Field("_squareParticle", &PinataController::_squareParticle)
        .Field("_hitParticle", &PinataController::_hitParticle)
        .Field("_superHitParticle", &PinataController::_superHitParticle)
        .Field("_animator", &PinataController::_animator)
        .Field("_direction", &PinataController::_direction)
        .Field("_counter", &PinataController::_counter)
        .Field("_canClick", &PinataController::_canClick)
        .Action("PinataClick", &PinataController::PinataClick)
        .Action("SetOnIsland", &PinataController::SetOnIsland)
        .Action("SetNotOnIsland", &PinataController::SetNotOnIsland);
  }

  void PinataClick() { AddForceOnTouch(); }

  void AddForceOnTouch() {
    if (!_canClick || !_rigidbody2D) return;
    _rigidbody2D->Halt();
    _canClick = false;
    Start(Hit());
  }

  void SetOnIsland() { _onIsland = true; }
  void SetNotOnIsland() { _onIsland = false; }

 private:
  static constexpr int kSuperHitAfter = 20;  // a tap once the count is past this knocks twice as hard

  void OnStart() override { _rigidbody2D = Get<engine::Body>(); }

  engine::Routine Hit() {
    const bool super = _counter > kSuperHitAfter;
    const float force = super ? _touchForce * 2 : _touchForce;
    _rigidbody2D->AddForce({0, force});
    _rigidbody2D->AddForce({float(_direction) * force, 0});
    if (super && _superHitParticle) _superHitParticle->Play();
    if (_animator) _animator->Play(super ? "SuperHit" : "OnHit");
    if (_squareParticle) _squareParticle->Play();
    if (_hitParticle) _hitParticle->Play();
    if (_sound) super ? _sound->PlaySound() : _sound->PlayRandomSound();
    if (super) _counter = 0;
    ++_counter;
    _direction = _direction >= 0 ? _direction - 2 : 1;
    co_await engine::Seconds(_timeBetweenClicks);
    _canClick = true;
  }

  engine::Ref<Kivo::Planes::PlanesSound> _sound;
  float _touchForce = 600;          // newtons, for one step
  float _timeBetweenClicks = 0.3f;  // seconds
  engine::Ref<engine::ParticleSystem> _squareParticle, _hitParticle, _superHitParticle;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Body> _rigidbody2D;
  int _direction = 1;
  int _counter = 10;
  bool _canClick = true;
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
    if (!Under(gesture)) return;
    onTouchStart.Dispatch();
    const engine::Vec3 point = engine::ScreenToWorld(gesture.position, Owner().Position().z);
    _cloudDropsParticle->Owner().SetPosition(engine::Vec3(point.x, _particleStartPos.y, 0));
    _cloudDropsParticle->Stop();
    _cloudDropsParticle->Play();
  }

 private:
  bool Under(const engine::Gesture& gesture) const {
    const auto picked = gesture.CurrentlyPicked();
    return picked && picked->IsWithin(Owner());
  }
  void OnStart() override { _particleStartPos = _cloudDropsParticle->Owner().Position2D(); }
  void OnEnable() override {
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
  void Up(const engine::Gesture& gesture) {
    if (Under(gesture)) onTouchUp.Dispatch();
  }

  engine::ActionEvent onTouchDown, onTouchUp, onTouchStart;
  engine::Ref<engine::ParticleSystem> _cloudDropsParticle;
  engine::Vec2 _targetPos{0}, _particleStartPos{0};
};
ENGINE_COMPONENT(PlayParticleOnCloudTouchPoint);

}  // namespace Kivo::Planes
