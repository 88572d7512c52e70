/*
 * Keeps a star at zero size until a collider with the player's tag enters its own, then runs the
 * fall on tweens. One tween moves the whole object in a straight line while another grows the
 * star, and the end of the move starts the burst. Enabling restores the waiting state, and
 * disabling kills the tweens.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/shapes/trail_renderer.h"
#include "engine/tween/tween.h"
#include "planes/world/spawning/spawned_object.h"
#include "services/extended_methods.h"
#include "services/sound/sound.h"

namespace Kivo::Planes::Environment {

namespace tween = engine::tween;
using engine::Ref;

// Once in each life, a touch of the plane sends it down to the view's lower corner on the plane's side, to burst there.
class FallingStar final : public engine::Component {
 public:
  static void Describe(engine::Type<FallingStar>& type) {
    type.Field("_tail", &FallingStar::_tail, engine::Required)
        .Field("_star", &FallingStar::_star, engine::Required)
        .Field("_trail", &FallingStar::_trail, engine::Required)
        .Field("_explosionParticles", &FallingStar::_explosionParticles, engine::Required)
        .Field("_fallDuration", &FallingStar::_fallDuration)
        .Field("_playerTag", &FallingStar::_playerTag);
  }

 private:
  // Read once, because each fall overwrites the tail's x with this value or its negative.
  void OnCreate() override { _tailX = _tail->LocalPosition().x; }

  void OnEnable() override {
    // Also clears a size left over when disabling cut a fall or its burst short.
    _star->SetLocalScale(0);
    _trail->emitting = false;
    Get<engine::Collider>()->SetEnabled(true);
  }

  // Left running, the fall would carry on into the star's next life.
  void OnDisable() override {
    tween::KillAll(Owner());
    tween::KillAll(_star);
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(_playerTag)) return;
    Get<engine::Collider>()->SetEnabled(false);
    const bool toTheRight = other.Owner().Position().x > Owner().Position().x;
    // With _tailX at 2, a fall to the right puts the tail at -2; equal x counts as left.
    ExtendedMethods::SetLocalPositionX(*_tail, toTheRight ? -_tailX : _tailX);
    _trail->emitting = true;
    tween::Scale(*_star, 1, _fallDuration / 3);
    Get<Common::Sound>()->PlaySound();
    tween::Move(Owner(), EndPosition(toTheRight), _fallDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete(this, &FallingStar::Explode);
  }

  engine::Vec2 EndPosition(bool toTheRight) const {
    const auto spawned = Get<Spawning::SpawnedObject>();
    // With no camera to ask, the star bursts where it was touched.
    if (!spawned || !spawned->GetCamera()) return Owner().Position2D();
    // Measured once, at the star's depth, so later camera movement does not shift the target.
    const engine::Rect view = spawned->GetCamera()->Get<engine::Camera>()->VisibleArea(Owner().Position().z);
    return {toTheRight ? view.max.x : view.min.x, view.min.y};
  }

  void Explode() {
    _trail->emitting = false;
    tween::Scale(*_star, 0, _fallDuration / 3);
    _explosionParticles->Play();
  }

  Ref<engine::Object> _tail, _star;
  Ref<engine::TrailRenderer> _trail;
  Ref<engine::ParticleSystem> _explosionParticles;
  float _fallDuration = 0;  // seconds
  std::string _playerTag = "Player";
  float _tailX = 0;  // for a fall to the left
};
ENGINE_COMPONENT(FallingStar);

}  // namespace Kivo::Planes::Environment
