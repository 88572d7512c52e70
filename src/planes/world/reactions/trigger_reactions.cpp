// Things that the pilot reacts to. Their own animation waits for an event to ask for it.

#include "engine/animation/animator.h"
#include "planes/constants_planes.h"
#include "planes/hero/hero_planes.h"
#include "planes/hero/hero_planes_particle.h"
#include "planes/world/reactions/detectors.h"
#include "planes/world/reactions/hero_reaction.h"

namespace Kivo::Planes::ObjectAndHeroReaction {

using PlayingHeroAnimation::ProcessHeroAnimationToObject;
using Reaction = engine::Asset<HeroAnimationToObject>;

// Only the pilot answers here; the object itself needs no Animator. Leaving the object does
// nothing, as the exit handler keeps its empty default.
class PlayingHeroAnimationByTrigger final : public HeroTriggerDetector {
 public:
  static void Describe(engine::Type<PlayingHeroAnimationByTrigger>& type) {
    type.Field("_heroAnimationReaction", &PlayingHeroAnimationByTrigger::_heroAnimationReaction, engine::Required);
  }

 private:
  void ProcessTriggerEnterEvent() override { ProcessHeroAnimationToObject(*_heroAnimationReaction); }

  Reaction _heroAnimationReaction;
};
ENGINE_COMPONENT(PlayingHeroAnimationByTrigger);

// Does not override the enter handler, so contact with the plane alone sets nothing off. The
// object animates when the PlayObjectAnimation action is called, and its owner must then have an
// Animator.
class PlayingObjectAnimationByTrigger : public HeroTriggerDetector {
 public:
  static void Describe(engine::Type<PlayingObjectAnimationByTrigger>& type) {
    type.Field("_triggerAnimationName", &PlayingObjectAnimationByTrigger::_triggerAnimationName)
        .Action("PlayObjectAnimation", &PlayingObjectAnimationByTrigger::PlayObjectAnimation);
  }

  void PlayObjectAnimation() { Get<engine::Animator>()->SetTrigger(_triggerAnimationName); }

 private:
  std::string _triggerAnimationName{ConstantsPlanes::triggerHit};
};
ENGINE_COMPONENT(PlayingObjectAnimationByTrigger);

// Splits the two answers: contact brings the pilot's reaction, while the object's own animation
// still waits for the inherited action.
class PlayingHeroAndObjectAnimationByTrigger final : public PlayingObjectAnimationByTrigger {
 public:
  static void Describe(engine::Type<PlayingHeroAndObjectAnimationByTrigger>& type) {
    type.Base<PlayingObjectAnimationByTrigger>().Field(
        "_heroAnimationReaction", &PlayingHeroAndObjectAnimationByTrigger::_heroAnimationReaction, engine::Required);
  }

 private:
  void ProcessTriggerEnterEvent() override { ProcessHeroAnimationToObject(*_heroAnimationReaction); }

  Reaction _heroAnimationReaction;
};
ENGINE_COMPONENT(PlayingHeroAndObjectAnimationByTrigger);

// A treat that the pilot eats when an event says so.
class EatingObjectByTrigger final : public PlayingObjectAnimationByTrigger {
 public:
  static void Describe(engine::Type<EatingObjectByTrigger>& type) {
    type.Base<PlayingObjectAnimationByTrigger>()
        .Field("_heroAnimationReaction", &EatingObjectByTrigger::_heroAnimationReaction, engine::Required)
        .Field("_eatParticleColor", &EatingObjectByTrigger::_eatParticleColor)
        .Field("_heroAnimationTrigger", &EatingObjectByTrigger::_heroAnimationTrigger)
        .Action("ProcessClickEvent", &EatingObjectByTrigger::ProcessClickEvent)
        .Action("OnClickEvent", &EatingObjectByTrigger::ProcessClickEvent)
        .Action("DelayedHeroAnimation", &EatingObjectByTrigger::PlayHeroAnimations);
  }

  // The hero's part may be refused while he chews, but the object's trigger is set on every call.
  void ProcessClickEvent() {
    PlayHeroAnimations();
    PlayObjectAnimation();
  }

 private:
  static constexpr float kChewSeconds = 0.5f;

  void PlayHeroAnimations() {
    // Tests the gate and closes it in one step. An event at 0 s passes, one at 0.3 s is dropped
    // before it touches crumbs, triggers or reaction, and from 0.5 s on the next one passes.
    if (!std::exchange(_delayIsOver, false)) return;
    CallAfter("OverTheDelay", kChewSeconds, [this] { _delayIsOver = true; });
    // The crumbs get their color before the hero's trigger is set. Both the particles and the hero
    // may be absent, and then only their own step is skipped.
    if (const auto crumbs = Controllers::HeroPlanesParticle::instance) crumbs->SetHeroEatParticle(_eatParticleColor);
    PlayObjectAnimation();
    // An empty trigger name leaves the hero's animator alone, so a treat can rely on the reaction
    // signal below instead.
    if (const auto hero = Controllers::HeroPlanes::instance; hero && !_heroAnimationTrigger.empty()) {
      hero->SetHeroTrigger(_heroAnimationTrigger);
    }
    ProcessHeroAnimationToObject(*_heroAnimationReaction);
  }

  Reaction _heroAnimationReaction;
  engine::Gradient _eatParticleColor;
  std::string _heroAnimationTrigger{ConstantsPlanes::triggerEat};
  // True while a new bite is allowed. It has to start as true, or the first event would be dropped
  // and nothing would ever open the gate.
  bool _delayIsOver = true;
};
ENGINE_COMPONENT(EatingObjectByTrigger);

}  // namespace Kivo::Planes::ObjectAndHeroReaction
