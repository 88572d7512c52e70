// The small things of the sky that answer the plane or a finger: a pepper that makes the pilot blush, a plant that
// grows under a rain cloud, an ice cream, balloons, gift toys, and a few helpers for their scenes. The ice and the
// animals have files of their own.

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer/gestures.h"
#include "planes/constants_planes.h"
#include "planes/hero/hero_planes.h"
#include "planes/hero/hero_planes_particle.h"
#include "planes/plane_data.h"
#include "planes/world/jelly/jelly_monster.h"
#include "planes/world/reactions/detectors.h"
#include "planes/world/reactions/hero_reaction.h"

namespace Kivo::Planes {

using engine::Ref;
using ObjectAndHeroReaction::HeroTriggerAndTouchDetector;

namespace {
bool IsPlane(const engine::Collider& other) { return other.HasTag(ConstantsPlanes::player); }
}  // namespace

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
  void ProcessTouchStart() override { PlayOwn(); }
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
    const Ref<engine::ParticleSystem>& splash = SelectedPlaneSide() > 0 ? splashLeft : splashRight;
    if (splash) splash->Play();
  }

  Ref<engine::ParticleSystem> splashRight;
  Ref<engine::ParticleSystem> splashLeft;
};
ENGINE_COMPONENT(IceCreamSplash);

}  // namespace IceCream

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

}  // namespace Kivo::Planes
