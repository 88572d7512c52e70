// The animals of the sky that answer the plane: a hamster who squirts ketchup, one who dances in a sombrero, a sleepy
// cat, a cat with a tune of its own, and a pigeon.

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "planes/audio/external_music.h"
#include "planes/constants_planes.h"
#include "planes/hero/eyes_staring.h"
#include "planes/plane_data.h"
#include "planes/world/reactions/detectors.h"
#include "planes/world/reactions/hero_reaction.h"

namespace Kivo::Planes {

using engine::Ref;
using engine::Vec3;
using ObjectAndHeroReaction::HeroTriggerAndTouchDetector;
using ObjectAndHeroReaction::HeroTriggerDetector;

namespace {
bool IsPlane(const engine::Collider& other) { return other.HasTag(ConstantsPlanes::player); }
}  // namespace

namespace HamsterKetchup {

// A hamster with a bottle: tapped, or flown by, it squirts ketchup.
class Ketchup final : public HeroTriggerAndTouchDetector {
 public:
  static void Describe(engine::Type<Ketchup>& type) {
    type.Base<ObjectAndHeroReaction::TouchDetector>()
        .Field("_hamsterAnimator", &Ketchup::_hamsterAnimator, engine::Required)
        .Field("_ketchupParticle", &Ketchup::_ketchupParticle);
  }

 private:
  void ProcessTouchStart() override { Squirt(); }
  void ProcessTriggerEvent() override {
    if (CanTouch()) Squirt();
  }
  void Squirt() {
    _hamsterAnimator->SetTrigger("Ketchup");
    if (_ketchupParticle) _ketchupParticle->Play();
    SetDelayForTouching();
  }

  Ref<engine::Animator> _hamsterAnimator;
  Ref<engine::ParticleSystem> _ketchupParticle;
};
ENGINE_COMPONENT(Ketchup);

// A hamster in a sombrero who dances while the plane is near, to a tune that fades in.
class HamsterMexico final : public HeroTriggerDetector {
 public:
  static void Describe(engine::Type<HamsterMexico>& type) {
    type.Field("_soundDance", &HamsterMexico::_soundDance)
        .Field("_volumeDuration", &HamsterMexico::_volumeDuration)
        .Action("SwitchSound", &HamsterMexico::SwitchSound);
  }

  void SwitchSound(bool on) {
    if (!_audioSource) return;
    const float to = on ? 1.f : 0.f;
    if (_audioSource->Volume() == to) return;
    if (on && !_audioSource->IsPlaying()) _audioSource->Play();
    _fade.Kill();
    _fade = engine::tween::Volume(*_audioSource, to, _volumeDuration);
  }

 private:
  void OnCreate() override {
    _audioSource = Get<engine::AudioSource>();
    _hamsterAnimator = Get<engine::Animator>();
    if (_audioSource) {
      _audioSource->SetClip(_soundDance);
      _audioSource->SetLoop(true);
      _audioSource->SetVolume(0);
    }
  }
  void OnEnable() override {
    Vec3 scale = Owner().LocalScale();
    scale.x = SelectedPlaneSide() < 0 ? -std::abs(scale.x) : std::abs(scale.x);
    Owner().SetLocalScale(scale);
  }
  void ProcessTriggerEnterEvent() override {
    if (_hamsterAnimator) _hamsterAnimator->SetTrigger("Dance");
    SwitchSound(true);
  }
  void ProcessTriggerExitEvent() override {
    if (_hamsterAnimator) _hamsterAnimator->SetTrigger("Idle");
    SwitchSound(false);
  }

  engine::Asset<engine::AudioClip> _soundDance;
  float _volumeDuration = 1.2f;  // seconds
  Ref<engine::AudioSource> _audioSource;
  Ref<engine::Animator> _hamsterAnimator;
  engine::Tween _fade;
};
ENGINE_COMPONENT(HamsterMexico);

}  // namespace HamsterKetchup

namespace CatSleep {

// A sleeping cat that opens its eyes and watches the pilot as the plane passes, and stretches.
class CatSleep final : public HeroTriggerDetector {
 public:
  static void Describe(engine::Type<CatSleep>& type) {
    type.Field("_catEyes", &CatSleep::_catEyes).Field("_heroAnimation", &CatSleep::_heroAnimation);
  }

 private:
  void ProcessTriggerEnterEvent() override {
    if (_catEyes) _catEyes->SetEnabled(true);
    ObjectAndHeroReaction::PlayingHeroAnimation::InvokeHeroAnimationReaction(_heroAnimation);
    if (const auto animator = Get<engine::Animator>()) animator->SetTrigger("Wake");
  }
  void ProcessTriggerExitEvent() override {
    if (_catEyes) _catEyes->SetEnabled(false);
    if (const auto animator = Get<engine::Animator>()) animator->SetTrigger("Sleep");
  }

  Ref<::Common::EyesStaring::EyesStaring> _catEyes;
  ObjectAndHeroReaction::HeroAnimationType _heroAnimation = ObjectAndHeroReaction::HeroAnimationType::Happy;
};
ENGINE_COMPONENT(CatSleep);

}  // namespace CatSleep

namespace CheshireCat {

class CheshireCatMusic final : public engine::Component {
 public:
  static void Describe(engine::Type<CheshireCatMusic>&) {}

 private:
  void OnCreate() override { _customMusic = Get<::Planes::Audio::ExternalMusic>(); }
  void OnTriggerEnter(engine::Collider& other) override {
    if (IsPlane(other) && _customMusic) _customMusic->PlayMusic(0);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (IsPlane(other) && _customMusic) _customMusic->ContinueMusic();
  }

  Ref<::Planes::Audio::ExternalMusic> _customMusic;
};
ENGINE_COMPONENT(CheshireCatMusic);

}  // namespace CheshireCat

namespace Pigeon {

// A pigeon that coos and flaps once when tapped, until it next comes into the sky.
class PigeonController final : public engine::Component {
 public:
  static void Describe(engine::Type<PigeonController>& type) { type.Action("OnTap", &PigeonController::OnTap); }

  void OnTap() {
    if (std::exchange(_isTriggered, true)) return;
    if (_pigeonAnimator) _pigeonAnimator->SetTrigger("Tap");
  }

 private:
  void OnCreate() override { _pigeonAnimator = Get<engine::Animator>(); }
  void OnEnable() override { _isTriggered = false; }

  Ref<engine::Animator> _pigeonAnimator;
  bool _isTriggered = false;
};
ENGINE_COMPONENT(PigeonController);

}  // namespace Pigeon

}  // namespace Kivo::Planes
