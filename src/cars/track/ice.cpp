// Ice that breaks: icicles that drop when the car brushes them and shatter on the ice below, and cracks that open
// step by step.
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "services/sound/clip_list.h"

namespace Roadvale {

// An icicle hangs with both flags false, falls with isFalling set, and is broken with both set.
// Fall, Break and ResetIce lead from one state to the next, changing the body's kind along with
// the flags.
class IceloopIcicleFallAndBreak final : public engine::Component {
 public:
  static void Describe(engine::Type<IceloopIcicleFallAndBreak>& type) {
    type.Field("_speed", &IceloopIcicleFallAndBreak::_speed)
        .Field("_icePiecesParticle", &IceloopIcicleFallAndBreak::_icePiecesParticle)
        .Field("hitsAudioClips", &IceloopIcicleFallAndBreak::hitsAudioClips)
        .Field("breaksAudioClips", &IceloopIcicleFallAndBreak::breaksAudioClips)
        .Field("maxDistance", &IceloopIcicleFallAndBreak::maxDistance)
        .Field("minPitch", &IceloopIcicleFallAndBreak::minPitch)
        .Field("maxPitch", &IceloopIcicleFallAndBreak::maxPitch)
        .Field("isBroken", &IceloopIcicleFallAndBreak::isBroken, engine::ReadOnly)
        .Field("isFalling", &IceloopIcicleFallAndBreak::isFalling, engine::ReadOnly)
        .Action("ResetIce", &IceloopIcicleFallAndBreak::ResetIce)
        .Action("Fall", &IceloopIcicleFallAndBreak::Fall)
        .Action("Break", &IceloopIcicleFallAndBreak::Break);
  }

  void Fall() {
    if (!_rigidbody2D) return;
    isFalling = true;
    // The kind changes before the push, because a static body does not answer to a force.
    _rigidbody2D->kind = engine::BodyKind::Dynamic;
    _rigidbody2D->AddForce({0, -_speed});
  }

  // Only a falling icicle shatters.
  void Break() {
    if (!isFalling || !_rigidbody2D) return;
    isBroken = true;
    // Kinematic takes it out of gravity's reach and Halt ends its motion, so the hidden icicle
    // stays where it struck.
    _rigidbody2D->kind = engine::BodyKind::Kinematic;
    _rigidbody2D->Halt();
    if (_icePiecesParticle) _icePiecesParticle->Play();
    // Only the sprite goes, not the object, so the audio source on the same object can play the
    // breaking sound to its end.
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
  }

  // Hangs a shattered icicle up again.
  void ResetIce() {
    // An icicle that still hangs, or is still on its way down, is left alone.
    if (!isBroken) return;
    if (_spriteRenderer) _spriteRenderer->SetEnabled(true);
    // Only x and y were kept, so the local z comes back as 0.
    Owner().SetLocalPosition(engine::Vec3(_initialPosIce, 0));
    // Static again, so that it hangs until the next Fall.
    if (_rigidbody2D) _rigidbody2D->kind = engine::BodyKind::Static;
    isBroken = false;
    isFalling = false;
  }

  void PlayHitSound() { PlaySound(hitsAudioClips); }
  void PlayBreakSound() { PlaySound(breaksAudioClips); }

  float _speed = 2000;  // newtons, for one step, as it lets go
  engine::Ref<engine::ParticleSystem> _icePiecesParticle;
  Kivo::Common::Audio::ClipList hitsAudioClips, breaksAudioClips;
  float maxDistance = 50;
  // Each sound that starts draws its pitch anew from this range, so repeats of one clip differ.
  float minPitch = 0.85f, maxPitch = 1.1f;
  bool isBroken = false;
  // Stays true after Break, until ResetIce clears it; only together with a false isBroken does it
  // mean that the icicle is in the air.
  bool isFalling = false;

 private:
  void OnCreate() override {
    _spriteRenderer = Owner().GetInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive);
    _rigidbody2D = Get<engine::Body>();
    // Taken in the parent's space, so a reset icicle hangs in its old place even if the parent has
    // moved since.
    _initialPosIce = Owner().LocalPosition();
    _source = Owner().Add<engine::AudioSource>();
    _source->SetPlayOnEnable(false);
  }

  void OnTriggerEnter(engine::Collider& other) override {
    // Once shattered, it ignores the car and the ice alike until ResetIce.
    if (isBroken) return;
    if (other.Owner().HasTag("Car")) {
      PlayHitSound();
      Fall();
    } else if (other.Owner().Name() == "IceLoop") {
      PlayBreakSound();
      Break();
    }
  }

  void PlaySound(const Kivo::Common::Audio::ClipList& clips) {
    // Hits and breaks share one source, and a sound already playing is never cut short: a break
    // that comes during the hit's clip makes no sound. The empty check comes before the draw,
    // which needs at least one clip.
    if (!_source || _source->IsPlaying() || clips.empty()) return;
    const auto& clip = engine::RandomItem(clips);
    if (!clip) return;
    _source->SetClip(clip);
    _source->SetPitch(engine::RandomRange(minPitch, maxPitch));
    _source->SetMaxDistance(maxDistance);
    _source->Play();
  }

  engine::Ref<engine::Body> _rigidbody2D;
  engine::Vec2 _initialPosIce{0};
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::AudioSource> _source;
};
ENGINE_COMPONENT(IceloopIcicleFallAndBreak);

// Opens a crack one step further: its animator's trigger `_crack` followed by the step's number.
class CrackAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<CrackAnimation>& type) {
    type.Field("_animator", &CrackAnimation::_animator)
        .Field("_crack", &CrackAnimation::_crack)
        .Action("SetIntAnimation", &CrackAnimation::SetIntAnimation);
  }

  void SetIntAnimation(int id) {
    // With the default prefix, id 2 sets the trigger "crack2". The id is not checked, so the
    // animator needs a trigger of that name.
    if (_animator) _animator->SetTrigger(_crack + std::to_string(id));
  }

 private:
  void OnCreate() override {
    // An animator set in the field wins; the search is only for when there is none.
    if (!_animator) _animator = Owner().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
  }

  engine::Ref<engine::Animator> _animator;
  std::string _crack = "crack";
};
ENGINE_COMPONENT(CrackAnimation);

}  // namespace Roadvale
