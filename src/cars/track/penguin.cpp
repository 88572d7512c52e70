// A penguin on the road that the car knocks flying, spinning, and that lands in the snow with a puff.
#include <vector>

#include "cars/car/car_wheel.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/sorting.h"
#include "engine/scene/layers.h"
#include "services/sound/clip_list.h"

namespace Roadvale {

// Its voice: quiet until the scene lets it speak.
class PenguinSounds final : public engine::Component {
 public:
  static void Describe(engine::Type<PenguinSounds>& type) {
    type.Field("clips", &PenguinSounds::clips)
        .Field("isSoundEnabled", &PenguinSounds::isSoundEnabled, engine::ReadOnly)
        .Action("PlaySoundClip", &PenguinSounds::PlaySoundClip)
        .Action("EnableSound", &PenguinSounds::EnableSound);
  }

  void PlaySoundClip(int index) {
    // The flag and the source's own switch must both be on, so a call before EnableSound is
    // dropped, not kept for later.
    if (!_source || !_source->IsEnabled() || !isSoundEnabled) return;
    // An index outside the list, or an empty slot in it, means silence, so a penguin may go
    // without some of its clips.
    if (index < 0 || index >= static_cast<int>(clips.size()) || !clips[index]) return;
    _source->PlayOneShot(clips[index]);
  }

  // Works one way: nothing in this class turns the voice off again. It has to come after OnCreate,
  // which adds the source and leaves it switched off.
  void EnableSound() {
    if (isSoundEnabled) return;
    isSoundEnabled = true;
    if (_source) _source->SetEnabled(true);
  }

  Kivo::Common::Audio::ClipList clips;
  bool isSoundEnabled = false;

 private:
  static constexpr float kHeardFrom = 50;

  void OnCreate() override {
    _source = Owner().Add<engine::AudioSource>();
    _source->SetPlayOnEnable(false);
    _source->SetMaxDistance(kHeardFrom);
    _source->SetEnabled(false);
  }

  engine::Ref<engine::AudioSource> _source;
};
ENGINE_COMPONENT(PenguinSounds);

// It stands, flies, then lies, and _isAnimate and _rigidbody together tell which: not animated is
// standing, animated with a body is flying, animated without one has landed. PenguinFly makes the
// first change and OnTriggerEnter the second.
class Penguin final : public engine::Component {
 public:
  static void Describe(engine::Type<Penguin>& type) {
    type.Field("forceOnCollision", &Penguin::forceOnCollision)
        .Field("particle", &Penguin::particle)
        .Field("soundIndexPadenieVsneg", &Penguin::soundIndexPadenieVsneg)
        .Field("soundIndexOnFly", &Penguin::soundIndexOnFly)
        .Field("rotateAngle", &Penguin::rotateAngle)
        .Field("_isAnimate", &Penguin::_isAnimate, engine::ReadOnly)
        .Property("landed", [](const Penguin& p) { return p._isAnimate && !p._rigidbody; })
        .Action("PenguinFly", &Penguin::PenguinFly);
  }

  // Once: loses its footing, and flies off the way the car goes, spinning.
  void PenguinFly() {
    if (_isAnimate || !_rigidbody) return;
    // Without this collider the penguin no longer bumps into things with it in flight. Landing is
    // noticed by a trigger contact instead, which takes another collider on the penguin.
    if (_collider) engine::Destroy(engine::Ref<engine::Entity>(_collider));
    _collider = nullptr;
    if (_animator) _animator->SetBool("isFly", true);
    if (_sounds) _sounds->PlaySoundClip(soundIndexOnFly);
    const engine::Vec3 at = Owner().Position();
    Owner().SetPosition(engine::Vec3(at.x, at.y, kFlyingZ));
    // OnStart locked the rotation to keep it upright; the lock has to go for the spin to show.
    _rigidbody->freezeRotation = false;
    const auto car = CarWheel::instance;
    // With no car or no body to ask, it flies right. A car at exactly zero speed counts as going
    // left.
    const bool right = !car || !car->rb2d || car->rb2d->Velocity().x > 0;
    // A negative spin is clockwise, so it tumbles forward in the direction of flight.
    _rigidbody->SetAngularVelocity(right ? -rotateAngle : rotateAngle);
    // Drops whatever speed the bump gave it, so that the impulse alone shapes the flight.
    _rigidbody->SetVelocity({0, 0});
    // The draw changes the field itself, which is harmless to later flights as there is only one.
    // A draw of 4 turns 30 into 34, applied as -34 when the car goes left.
    forceOnCollision.x += static_cast<float>(engine::RandomRange(0, 10));
    _rigidbody->AddImpulse({right ? forceOnCollision.x : -forceOnCollision.x, forceOnCollision.y});
    if (const auto group = Get<engine::SortingGroup>()) group->sortingOrder = kFlyingOrder;
    _isAnimate = true;
  }

  engine::Vec2 forceOnCollision{30, 15};  // newton seconds
  engine::Ref<engine::ParticleSystem> particle;
  int soundIndexPadenieVsneg = 0;  // its landing in the snow
  int soundIndexOnFly = 4;
  float rotateAngle = 40;  // degrees a second
  // Never cleared in this class, which is what limits the penguin to a single flight.
  bool _isAnimate = false;

 private:
  static constexpr float kFlyingZ = 0.2f;  // just behind the car
  static constexpr int kFlyingOrder = -15;
  static constexpr float kFallenOut = -100;

  void OnStart() override {
    _rigidbody = Get<engine::Body>();
    _collider = Get<engine::PolygonCollider>();
    _animator = Owner().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    _sounds = Get<PenguinSounds>();
    if (_rigidbody) _rigidbody->freezeRotation = true;
  }

  void OnCollisionEnter(const engine::Collision& hit) override {
    // The car is told by its layer here, while the landing goes by the Road tag.
    if (hit.other.Owner().Layer() == engine::LayerByName("Cars")) PenguinFly();
  }

  void OnTriggerEnter(engine::Collider& other) override {
    // Road contacts count only in flight: before it the penguin is merely standing there, and
    // after it the body is gone, so a second piece of road brings no second puff.
    if (!_isAnimate || !_rigidbody || !other.Owner().HasTag("Road")) return;
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->freezeRotation = true;
    if (_animator) _animator->SetBool("isFly", false);
    if (_sounds) _sounds->PlaySoundClip(soundIndexPadenieVsneg);
    if (particle) particle->Play();
    // With no body, physics can no longer move it, and it stays where it landed.
    engine::Destroy(engine::Ref<engine::Entity>(_rigidbody));
    // Cleared at once, since this null is what the landed property and the checks above go by.
    _rigidbody = nullptr;
  }

  void OnFrame() override {
    // A penguin that was knocked off and missed the road would fall for ever; below -100 it is
    // removed. One that was never hit is left alone at any height.
    if (_isAnimate && Owner().Position().y < kFallenOut) engine::Destroy(engine::Ref<engine::Entity>(&Owner()));
  }

  engine::Ref<engine::Body> _rigidbody;
  engine::Ref<engine::PolygonCollider> _collider;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<PenguinSounds> _sounds;
};
ENGINE_COMPONENT(Penguin);

}  // namespace Roadvale
