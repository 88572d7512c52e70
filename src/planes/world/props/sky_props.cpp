// The small things of the sky that answer the plane or a finger: a penguin slide, an ice fortress that the plane
// knocks into the sea, a pepper that makes the pilot blush, dancing and ketchup hamsters, balloons, a plant that grows
// under a rain cloud, cats, a pigeon, gift toys, and a few helpers for their scenes.

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/gestures.h"
#include "planes/audio/external_music.h"
#include "planes/constants_planes.h"
#include "planes/hero/eyes_staring.h"
#include "planes/hero/hero_planes.h"
#include "planes/hero/hero_planes_particle.h"
#include "planes/plane_data.h"
#include "planes/vehicle/plane_hit_trigger.h"
#include "planes/vehicle/plane_landing_controller.h"
#include "planes/world/jelly/jelly_monster.h"
#include "planes/world/reactions/detectors.h"
#include "planes/world/reactions/hero_reaction.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Planes {

using engine::Ref;
using engine::Vec3;
using ObjectAndHeroReaction::HeroTriggerAndTouchDetector;
using ObjectAndHeroReaction::HeroTriggerDetector;

namespace {

bool IsPlane(const engine::Collider& other) { return other.HasTag(ConstantsPlanes::player); }
int PlaneSide() {
  const Ref<Vehicles::PlaneBehaviour> plane = SelectedPlane();
  return plane ? plane->GetPlaneDirection() : 1;
}

}  // namespace

namespace IceFortress {

// A loose block of the ice fortress: knocked into the sea, it splashes and sinks.
class IceFortressPart final : public engine::Component {
 public:
  static void Describe(engine::Type<IceFortressPart>& type) {
    type.Field("soundHittingWater", &IceFortressPart::soundHittingWater)
        .Field("_immersionDistance", &IceFortressPart::_immersionDistance)
        .Field("_immersionDuration", &IceFortressPart::_immersionDuration)
        .Property("IsSunk", &IceFortressPart::IsSunk);
  }

  bool IsSunk() const { return _sunk; }

  std::vector<engine::Asset<engine::AudioClip>> soundHittingWater;

 private:
  void OnCreate() override {
    _particleSystem = Get<engine::ParticleSystem>();
    if (!_particleSystem) _particleSystem = Owner().GetInChildren<engine::ParticleSystem>();
    _rigid = Get<engine::Body>();
    _iceCollider = Get<engine::Collider>();
  }
  void OnEnable() override {
    Vehicles::PlaneLandingController::onLanding.RemoveListener(this, &IceFortressPart::DisableCollisionWithPlane);
    Vehicles::PlaneLandingController::onLanding.AddListener(this, &IceFortressPart::DisableCollisionWithPlane);
    if (_particleSystem) _particleSystem->SetEmission(false);
    if (_iceCollider) _iceCollider->SetEnabled(true);
  }
  void OnDisable() override {
    Vehicles::PlaneLandingController::onLanding.RemoveListener(this, &IceFortressPart::DisableCollisionWithPlane);
    _immersion.Kill();
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag("Water")) return;
    _sunk = true;
    if (_iceCollider) _iceCollider->SetEnabled(false);
    if (_rigid) _rigid->freezeX = _rigid->freezeY = _rigid->freezeRotation = true;
    SetEmission();
    CancelCall("SetEmission");
    CallAfter("SetEmission", 0.2f, [this] { SetEmission(); });  // a splash of a fifth of a second
    _immersion.Kill();
    _immersion = engine::tween::Move(Owner(), Owner().Position() - Vec3(0, _immersionDistance, 0), _immersionDuration);
    if (!soundHittingWater.empty() && soundHittingWater.front())
      Common::SoundsPlayer::Instance()->PlaySoundOneShot(soundHittingWater.front(), Owner().Position(), 1, 40);
  }

  void SetEmission() {
    if (_particleSystem) _particleSystem->SetEmission(!_particleSystem->emissionEnabled);
  }

  // Once the plane lands, the blocks are no longer in its way.
  void DisableCollisionWithPlane() {
    if (!_iceCollider) return;
    const auto& record = Outdoor::PlaneData::instance;
    if (record && record->currentPlaneHitTrigger && record->currentPlaneHitTrigger->hitTriggerCollider)
      _iceCollider->Ignore(*record->currentPlaneHitTrigger->hitTriggerCollider);
  }

  float _immersionDistance = 10;
  float _immersionDuration = 5;  // seconds
  Ref<engine::Body> _rigid;
  Ref<engine::Collider> _iceCollider;
  Ref<engine::ParticleSystem> _particleSystem;
  engine::Tween _immersion;
  bool _sunk = false;
};
ENGINE_COMPONENT(IceFortressPart);

}  // namespace IceFortress

namespace PenguinSlide {

// Penguins take turns down the slide: one jumps off the end and tumbles while the next waits its turn.
class PenguinSlideJump final : public engine::Component {
 public:
  static void Describe(engine::Type<PenguinSlideJump>& type) {
    type.Field("_penguins", &PenguinSlideJump::_penguins, engine::Required)
        .Field("_startPosition", &PenguinSlideJump::_startPosition)
        .Field("_jumpHeight", &PenguinSlideJump::_jumpHeight)
        .Field("_jumpOffsetX", &PenguinSlideJump::_jumpOffsetX)
        .Field("_jumpOffsetY", &PenguinSlideJump::_jumpOffsetY)
        .Field("_jumpInvokeDelay", &PenguinSlideJump::_jumpInvokeDelay)
        .Field("_jumpDuration", &PenguinSlideJump::_jumpDuration)
        .Field("_hideOffsetY", &PenguinSlideJump::_hideOffsetY)
        .Field("_hideDuration", &PenguinSlideJump::_hideDuration)
        .Action("Tap", &PenguinSlideJump::Tap)
        .Action("StartInfinityJump", &PenguinSlideJump::StartInfinityJump)
        .Property("CurrentPenguinIndex", &PenguinSlideJump::CurrentPenguinIndex);
  }

  int CurrentPenguinIndex() const { return _currentPenguinIndex; }

  void Tap() {
    if (_jumping || _penguins.empty()) return;
    _jumping = true;
    if (_currentPenguinIndex >= static_cast<int>(_penguins.size())) _currentPenguinIndex = 0;
    _currentPenguin = _penguins[_currentPenguinIndex];
    const int next = (_currentPenguinIndex + 1) % static_cast<int>(_penguins.size());
    engine::tween::LocalMoveY(_penguins[next]->Owner(), _hideOffsetY, _hideDuration);
    ResetPenguin(*_currentPenguin);
    _currentPenguin->SetTrigger("Hit");
    CancelCall("Jump");
    CallAfter("Jump", _jumpInvokeDelay, [this] { Jump(); });
  }

  void StartInfinityJump(bool value) {
    _infinityJump = value;
    if (value) Tap();
  }

 private:
  static constexpr float kEndRotation = -130;

  void OnDisable() override {
    _jumpSequence.Kill();
    CancelCall("Jump");
    for (const Ref<engine::Animator>& penguin : _penguins)
      if (penguin) ResetPenguin(*penguin);
    _jumping = false;
    _infinityJump = false;
  }

  void ResetPenguin(engine::Animator& penguin) const {
    penguin.Owner().SetLocalPosition(_startPosition);
    penguin.Owner().SetLocalRotation(engine::FromAngle(0));
    penguin.SetEnabled(true);
    penguin.Rebind();
  }

  void Jump() {
    if (!_currentPenguin) return;
    engine::Animator& penguin = *_currentPenguin;
    penguin.SetEnabled(false);
    const float r = engine::RandomRange(0.3f, 1.f);
    const Vec3 from = penguin.Owner().LocalPosition();
    _jumpSequence.Kill();
    _jumpSequence =
        engine::Sequence(*this)
            .Append(engine::tween::LocalJump(penguin.Owner(), from + Vec3(r * _jumpOffsetX, _jumpOffsetY, 0),
                                             r * _jumpHeight, 1, r * _jumpDuration)
                        .SetEase(engine::Ease::OutFlash))
            .Insert(0.1f, engine::tween::LocalRotate(penguin.Owner(), kEndRotation, 0.5f * r * _jumpDuration))
            .AppendCall(this, [this] {
              if (_currentPenguin) {
                _currentPenguin->Rebind();
                _currentPenguin->SetEnabled(true);
                _currentPenguin->SetTrigger("FellDown");
              }
              _jumping = false;
              ++_currentPenguinIndex;
              if (_infinityJump) Tap();
            });
  }

  std::vector<Ref<engine::Animator>> _penguins;  // in turn order
  Vec3 _startPosition{0};
  float _jumpHeight = 10;
  float _jumpOffsetX = 20;
  float _jumpOffsetY = -5;
  float _jumpInvokeDelay = 2;  // seconds
  float _jumpDuration = 1;
  float _hideOffsetY = -1;
  float _hideDuration = 3;
  Ref<engine::Animator> _currentPenguin;
  engine::Tween _jumpSequence;
  bool _jumping = false;
  bool _infinityJump = false;
  int _currentPenguinIndex = 0;
};
ENGINE_COMPONENT(PenguinSlideJump);

}  // namespace PenguinSlide

namespace Pepper {

// The plane eats the pepper: the pilot chews, and a moment later he blushes red hot.
class PepperReaction final : public HeroTriggerAndTouchDetector {
 public:
  static void Describe(engine::Type<PepperReaction>& type) {
    type.Base<ObjectAndHeroReaction::TouchDetector>()
        .Field("_eatParticleColor", &PepperReaction::_eatParticleColor)
        .Field("_heroAnimationTrigger", &PepperReaction::_heroAnimationTrigger)
        .Field("_delayBlush", &PepperReaction::_delayBlush);
  }

 private:
  void ProcessTriggerEvent() override {
    if (const auto particles = Controllers::HeroPlanesParticle::instance)
      particles->SetHeroEatParticle(_eatParticleColor);
    if (CanTouch()) PlayOwn();
    if (const auto hero = Controllers::HeroPlanes::instance) hero->SetHeroTrigger(_heroAnimationTrigger);
    _blush.Stop();
    _blush = Start(Blush());
  }
  void ProcessTouchStart() override {
    if (CanTouch()) PlayOwn();
  }
  void PlayOwn() {
    if (const auto animator = Get<engine::Animator>()) animator->SetTrigger(ConstantsPlanes::triggerHit);
    SetDelayForTouching();
  }
  engine::Routine Blush() {
    co_await engine::Seconds(_delayBlush);
    const auto hero = Controllers::HeroPlanes::instance;
    if (hero && !hero->heroAnimator()->IsInState(ConstantsPlanes::pepperStateName))
      hero->SetHeroTrigger(ConstantsPlanes::pepperTrigger);
  }

  engine::Gradient _eatParticleColor;
  std::string _heroAnimationTrigger = ConstantsPlanes::triggerEat;
  float _delayBlush = 1;  // seconds
  engine::RoutineHandle _blush;
};
ENGINE_COMPONENT(PepperReaction);

}  // namespace Pepper

namespace GrowingPlants {

// A rain cloud that a finger drags over the plants: it rains while it is held.
class CloudDrag final : public engine::Component {
 public:
  static void Describe(engine::Type<CloudDrag>& type) {
    type.Field("_growthArea", &CloudDrag::_growthArea, engine::Required)
        .Field("_rain", &CloudDrag::_rain, engine::Required)
        .Action("OnBeginDrag", &CloudDrag::OnBeginDrag)
        .Action("OnEndDrag", &CloudDrag::OnEndDrag);
  }

  void OnBeginDrag() { Rain(true); }
  void OnEndDrag() { Rain(false); }

 private:
  void OnCreate() override { Rain(false); }
  void Rain(bool on) {
    _growthArea->SetEnabled(on);
    _rain->SetEmission(on);
  }

  Ref<engine::Collider> _growthArea;
  Ref<engine::ParticleSystem> _rain;
};
ENGINE_COMPONENT(CloudDrag);

// A plant that grows while it is rained on, and starts again small when it is tapped.
class Growing final : public engine::Component {
 public:
  static void Describe(engine::Type<Growing>& type) {
    type.Field("_growthSpeed", &Growing::_growthSpeed)
        .Field("_resetState", &Growing::_resetState)
        .Action("Reset", &Growing::Reset)
        .Property("CurrentGrowth", &Growing::CurrentGrowth);
  }

  float CurrentGrowth() const { return _currentGrowth; }

  void Reset() {
    engine::LogInfo("Reset");
    _currentGrowth = 0;
    _plantAnimator->SetFloat("growth", 0);
    if (!_resetState.empty()) _plantAnimator->Play(_resetState);
  }

 private:
  void OnCreate() override { _plantAnimator = Get<engine::Animator>(); }
  void OnStart() override { Reset(); }
  void OnTriggerStay(engine::Collider& other) override {
    if (other.Owner().Name() != "GrowthArea") return;
    _currentGrowth = engine::Lerp(_currentGrowth, 1.f, engine::kPhysicsStepSeconds * _growthSpeed);
    _plantAnimator->SetFloat("growth", _currentGrowth);
  }
  void OnPressClick() override { Reset(); }

  Ref<engine::Animator> _plantAnimator;
  float _growthSpeed = 0.25f;
  float _currentGrowth = 0;  // 0 to 1
  std::string _resetState;
};
ENGINE_COMPONENT(Growing);

}  // namespace GrowingPlants

namespace IceCream {

class IceCreamSplash final : public engine::Component {
 public:
  static void Describe(engine::Type<IceCreamSplash>& type) {
    type.Field("splashRight", &IceCreamSplash::splashRight)
        .Field("splashLeft", &IceCreamSplash::splashLeft)
        .Action("PlaySplashParticles", &IceCreamSplash::PlaySplashParticles);
  }

  // Behind the plane, whichever way it flies.
  void PlaySplashParticles() const {
    const Ref<engine::ParticleSystem>& splash = PlaneSide() > 0 ? splashLeft : splashRight;
    if (splash) splash->Play();
  }

  Ref<engine::ParticleSystem> splashRight;
  Ref<engine::ParticleSystem> splashLeft;
};
ENGINE_COMPONENT(IceCreamSplash);

}  // namespace IceCream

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
    scale.x = PlaneSide() < 0 ? -std::abs(scale.x) : std::abs(scale.x);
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

// A balloon that a finger or the plane pops, but not while the jelly monster holds the plane.
class BalloonAnimated final : public engine::Component {
 public:
  static void Describe(engine::Type<BalloonAnimated>& type) {
    type.Field("_popTrigger", &BalloonAnimated::_popTrigger)
        .Field("_balloonAnimator", &BalloonAnimated::_balloonAnimator);
  }

 private:
  void OnCreate() override {
    if (!_balloonAnimator) _balloonAnimator = Get<engine::Animator>();
  }
  void OnEnable() override { engine::Gestures().touchStart.AddListener(this, &BalloonAnimated::TouchBegan); }
  void OnDisable() override { engine::Gestures().touchStart.RemoveListener(this, &BalloonAnimated::TouchBegan); }
  void TouchBegan(const engine::Gesture& gesture) {
    if (gesture.picked.Get() == &Owner()) Pop();
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (!IsPlane(other)) return;
    const Ref<JellyMonster::JellyMonsterMediator> jelly = JellyMonster::JellyMonsterMediator::Instance();
    if (!jelly || jelly->canBalloonPop) Pop();
  }
  void Pop() const {
    if (_balloonAnimator) _balloonAnimator->SetTrigger(_popTrigger);
  }

  std::string _popTrigger = "_pop";
  Ref<engine::Animator> _balloonAnimator;
};
ENGINE_COMPONENT(BalloonAnimated);

// A gift box: a tap opens it, and its animation shows the toy inside.
class GiftToyOpen final : public engine::Component {
 public:
  static void Describe(engine::Type<GiftToyOpen>& type) {
    type.Field("_onGiftOpen", &GiftToyOpen::_onGiftOpen)
        .Field("_onShowGift", &GiftToyOpen::_onShowGift)
        .Action("ShowGift", &GiftToyOpen::ShowGift)
        .Action("DisableThisObject", &GiftToyOpen::DisableThisObject);
  }

  void ShowGift() const { _onShowGift.Dispatch(); }
  void DisableThisObject() { Owner().SetActive(false); }

 private:
  void OnPressClick() override { _onGiftOpen.Dispatch(); }

  engine::ActionEvent _onGiftOpen;
  engine::ActionEvent _onShowGift;
};
ENGINE_COMPONENT(GiftToyOpen);

// Shows one of its versions, at random, each time the scene starts it.
class RandomEnvironment final : public engine::Component {
 public:
  static void Describe(engine::Type<RandomEnvironment>& type) { type.Field("versions", &RandomEnvironment::versions); }

 private:
  void OnStart() override {
    if (versions.empty()) return;
    const int picked = engine::RandomRange(0, static_cast<int>(versions.size()));
    for (const Ref<engine::Object>& version : versions)
      if (version) version->SetActive(false);
    if (versions[picked]) versions[picked]->SetActive(true);
  }

  std::vector<Ref<engine::Object>> versions;
};
ENGINE_COMPONENT(RandomEnvironment);

namespace Animation {

class SetBoolTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<SetBoolTrigger>& type) {
    type.Field("_animator", &SetBoolTrigger::_animator, engine::Required)
        .Field("_parameter", &SetBoolTrigger::_parameter)
        .Action("SetBool", &SetBoolTrigger::SetBool)
        .Action("SetTrigger", &SetBoolTrigger::SetTrigger);
  }

  void SetBool(bool value) const { _animator->SetBool(_parameter, value); }
  void SetTrigger(bool) const { _animator->SetTrigger(_parameter); }

 private:
  Ref<engine::Animator> _animator;
  std::string _parameter = "Hit";
};
ENGINE_COMPONENT(SetBoolTrigger);

}  // namespace Animation

namespace Common {

// A click or tap released over the object it began on.
class ObjectClick final : public engine::Component {
 public:
  static void Describe(engine::Type<ObjectClick>& type) { type.Field("_onClick", &ObjectClick::_onClick); }

 private:
  void OnPressClick() override { _onClick.Dispatch(); }

  engine::ActionEvent _onClick;
};
ENGINE_COMPONENT(ObjectClick);

}  // namespace Common

// A marker with a value, for scene data.
class BodyType final : public engine::Component {
 public:
  static void Describe(engine::Type<BodyType>& type) { type.Field("_position", &BodyType::_position); }

 private:
  float _position = 0;
};
ENGINE_COMPONENT(BodyType);

}  // namespace Kivo::Planes
