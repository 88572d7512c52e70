// Props that go off as the car meets them: a star that streaks away and bursts, a gift that pops into confetti, and
// cones that shoot sparks up.
#include <array>

#include "cars/car/car_view.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/trail_renderer.h"
#include "engine/tween/tween.h"

namespace Roadvale {

class FallingStar final : public engine::Component {
 public:
  static void Describe(engine::Type<FallingStar>& type) {
    type.Field("_tail", &FallingStar::_tail)
        .Field("_star", &FallingStar::_star, engine::Required)
        .Field("_trail", &FallingStar::_trail)
        .Field("_explosionParticles", &FallingStar::_explosionParticles)
        .Field("_starRotation", &FallingStar::_starRotation)
        .Field("_fallDuration", &FallingStar::_fallDuration)
        .Field("_xEndPosition", &FallingStar::_xEndPosition)
        .Field("_yEndPosition", &FallingStar::_yEndPosition)
        .Field("_sound", &FallingStar::_sound)
        .Property("hasFallen", [](const FallingStar& s) { return s._fallen; });
  }

 private:
  void OnStart() override {
    _star->SetLocalScale(0);
    _starScaleDuration = _fallDuration / 3;
    _collider2D = Get<engine::BoxCollider>();
    if (!_sound) _sound = Get<engine::AudioSource>();
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.Owner().HasTag("Car") || _fallen) return;
    _fallen = true;
    if (_collider2D) _collider2D->SetEnabled(false);
    float endX = _xEndPosition, rotation = _starRotation;
    // It always streaks away from the car.
    const auto car = CarView::instance;
    if (car && car->Owner().Position().x > Owner().Position().x) {
      if (_tail) {
        const engine::Vec3 tail = _tail->LocalPosition();
        _tail->SetLocalPosition(engine::Vec3(-tail.x, tail.y, tail.z));
      }
      endX = -endX;
      rotation += 180;
    }
    _star->SetLocalAngle(rotation);
    engine::tween::LocalMove(Owner(), engine::Vec3(endX, _yEndPosition, 0), _fallDuration)
        .SetEase(engine::Ease::Linear)
        .OnStart([this] {
          if (_trail) _trail->emitting = true;
          engine::tween::Scale(*_star, 1.f, _starScaleDuration);
          if (_sound) _sound->Play();
        })
        .OnComplete([this] {
          if (_trail) _trail->emitting = false;
          engine::tween::Scale(*_star, 0.f, _starScaleDuration);
          if (_explosionParticles) _explosionParticles->Play();
        });
  }

  engine::Ref<engine::Object> _tail, _star;
  engine::Ref<engine::TrailRenderer> _trail;
  engine::Ref<engine::ParticleSystem> _explosionParticles;
  float _starRotation = 0;  // degrees
  float _fallDuration = 1;  // seconds
  float _xEndPosition = 0, _yEndPosition = 0;
  float _starScaleDuration = 0;
  engine::Ref<engine::BoxCollider> _collider2D;
  engine::Ref<engine::AudioSource> _sound;
  bool _fallen = false;
};
ENGINE_COMPONENT(FallingStar);

// Pops as the car or a wheel touches it, its confetti blown the way the car goes.
class GiftExploding final : public engine::Component {
 public:
  static void Describe(engine::Type<GiftExploding>& type) {
    type.Field("explode", &GiftExploding::explode).Field("soundFX", &GiftExploding::soundFX);
  }

  // They stand outside the gift, which is gone as they start.
  engine::Ref<engine::ParticleSystem> explode;
  engine::Ref<engine::AudioSource> soundFX;

 private:
  static constexpr float kBlown = 0.7f;

  void OnTriggerEnter(engine::Collider& other) override {
    const engine::Object& thing = other.Owner();
    if (!Owner().IsActiveSelf()) return;  // gone already, in the step that the car's other parts came in
    if (!thing.HasTag("Car") && thing.Name().find("Wheel") == std::string::npos) return;
    const auto body = other.AttachedBody();
    if (explode) {
      explode->forceX = (body ? engine::Sign(body->Velocity().x) : 1.f) * kBlown;
      explode->Play();
    }
    if (soundFX) soundFX->Play();
    Owner().SetActive(false);
  }
};
ENGINE_COMPONENT(GiftExploding);

// Cones that shoot up sparks each time the car comes by.
class ConesFirework final : public engine::Component {
 public:
  static void Describe(engine::Type<ConesFirework>& type) {
    type.Field("ConeFirework", &ConesFirework::ConeFirework)
        .Field("ConeFirework1", &ConesFirework::ConeFirework1)
        .Field("ConeFirework2", &ConesFirework::ConeFirework2)
        .Field("ConeFirework3", &ConesFirework::ConeFirework3)
        .Field("ConeSound", &ConesFirework::ConeSound);
  }

  engine::Ref<engine::ParticleSystem> ConeFirework, ConeFirework1, ConeFirework2, ConeFirework3;
  engine::Ref<engine::AudioSource> ConeSound;

 private:
  // The car's body and wheels come in one by one: it is one coming.
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.Owner().HasTag("Car") || _inside++ > 0) return;
    for (const auto& cone : std::array{ConeFirework, ConeFirework1, ConeFirework2, ConeFirework3}) {
      if (cone) cone->Play();
    }
    if (ConeSound) ConeSound->Play();
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.Owner().HasTag("Car")) _inside = std::max(_inside - 1, 0);
  }
  void OnDisable() override { _inside = 0; }

  int _inside = 0;  // the car's colliders in its trigger
};
ENGINE_COMPONENT(ConesFirework);

}  // namespace Roadvale
