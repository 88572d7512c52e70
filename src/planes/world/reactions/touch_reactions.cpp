// Things that animate when they are tapped; some answer the plane in the same way.

#include "engine/animation/animator.h"
#include "planes/constants_planes.h"
#include "planes/world/reactions/detectors.h"
#include "planes/world/reactions/hero_reaction.h"

namespace Kivo::Planes::ObjectAndHeroReaction {

// Answers only a finger. The owner must carry an Animator, since it is used without a test.
class PlayingObjectAnimationByTouch final : public TouchDetector {
 public:
  static void Describe(engine::Type<PlayingObjectAnimationByTouch>& type) {
    type.Base<TouchDetector>().Field("_triggerName", &PlayingObjectAnimationByTouch::_triggerName);
  }

 private:
  void ProcessTouchStart() override {
    Get<engine::Animator>()->SetTrigger(_triggerName);
    // The override replaces the base's answer, so the base has to be called for the touch delay to
    // start.
    TouchDetector::ProcessTouchStart();
  }

  std::string _triggerName{ConstantsPlanes::triggerHit};
};
ENGINE_COMPONENT(PlayingObjectAnimationByTouch);

class PlayingObjectAnimationByTriggerAndTouch : public HeroTriggerAndTouchDetector {
 public:
  static void Describe(engine::Type<PlayingObjectAnimationByTriggerAndTouch>& type) {
    // Names TouchDetector as the base because the class in between describes no fields of its own.
    type.Base<TouchDetector>().Field("_triggerAnimationName",
                                     &PlayingObjectAnimationByTriggerAndTouch::_triggerAnimationName);
  }

 protected:
  // The one place where finger and plane meet. Both handlers below are final and lead here, so a
  // subclass that wants to add to the answer overrides this method and calls the base for the
  // object's trigger and the delay.
  virtual void PlayAnimation() {
    Get<engine::Animator>()->SetTrigger(_triggerAnimationName);
    SetDelayForTouching();
  }

 private:
  void ProcessTouchStart() final { PlayAnimation(); }
  void ProcessTriggerEvent() final { PlayAnimation(); }

  std::string _triggerAnimationName{ConstantsPlanes::triggerHit};
};
ENGINE_COMPONENT(PlayingObjectAnimationByTriggerAndTouch);

class PlayingHeroAndObjectAnimationByTouchAndTrigger final : public PlayingObjectAnimationByTriggerAndTouch {
 public:
  static void Describe(engine::Type<PlayingHeroAndObjectAnimationByTouchAndTrigger>& type) {
    type.Base<PlayingObjectAnimationByTriggerAndTouch>().Field(
        "heroAnimationReaction", &PlayingHeroAndObjectAnimationByTouchAndTrigger::heroAnimationReaction,
        engine::Required);
  }

 private:
  void PlayAnimation() override {
    // The object moves first and the pilot's answer follows, at once or after the delay in its
    // config. The config is dereferenced untested, hence Required.
    PlayingObjectAnimationByTriggerAndTouch::PlayAnimation();
    PlayingHeroAnimation::ProcessHeroAnimationToObject(*heroAnimationReaction);
  }

  engine::Asset<HeroAnimationToObject> heroAnimationReaction;
};
ENGINE_COMPONENT(PlayingHeroAndObjectAnimationByTouchAndTrigger);

}  // namespace Kivo::Planes::ObjectAndHeroReaction
