// What things in the sky may ask of the pilot. Without a pilot they ask nothing.
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "planes/constants_planes.h"
#include "planes/hero/hero_object_animation.h"
#include "planes/hero/hero_planes.h"
#include "planes/hero/hero_planes_particle.h"

namespace Kivo::Planes {

namespace Common {

void HeroObjectAnimation::Describe(engine::Type<HeroObjectAnimation>& type) {
  type.Field("_animation", &HeroObjectAnimation::_animation)
      .Field("_playWithDelay", &HeroObjectAnimation::_playWithDelay)
      .Field("_delay", &HeroObjectAnimation::_delay)
      .Action("PlayAnimation", &HeroObjectAnimation::PlayAnimation)
      .Action("PlaySeletedAnimation", &HeroObjectAnimation::PlaySeletedAnimation);
}

void HeroObjectAnimation::OnTriggerEnter(engine::Collider& other) {
  // Only colliders tagged as the player count, so other things in the sky may touch this one
  // without a reaction.
  if (other.HasTag(ConstantsPlanes::player)) PlayAnimation();
}

// Solid contact goes through the same tag check, so the object works with either kind of collider.
void HeroObjectAnimation::OnCollisionEnter(const engine::Collision& hit) { OnTriggerEnter(hit.other); }

void HeroObjectAnimation::PlayAnimation() {
  if (!_playWithDelay) return PlaySeletedAnimation();
  // The wait ignores the time scale, so slow motion does not stretch it. Each meeting starts its
  // own timer and none is cancelled: with a delay of 1, meetings at 0 and 0.4 seconds ask for the
  // reaction at 1 and 1.4.
  engine::tween::After(this, _delay, this, &HeroObjectAnimation::PlaySeletedAnimation).IgnoreTimeScale();
}

void HeroObjectAnimation::PlaySeletedAnimation() {
  // The pilot is looked up when the reaction plays, not when the plane was met, so one who has
  // gone during the delay is simply skipped.
  const auto hero = Controllers::HeroPlanes::instance;
  if (!hero) return;
  // Calls the pilot directly instead of dispatching the reaction signal. His own rules still hold,
  // so a Clash during a clash does nothing.
  switch (_animation) {
    case Animations::Laugh: return hero->PlayRandomLaughAnimation();
    case Animations::Clash: return hero->PlayClashAnimation();
    case Animations::Stun: return hero->PlayStunAnimation();
  }
}

ENGINE_COMPONENT(HeroObjectAnimation);

}  // namespace Common

namespace Controllers {

// Sets one of his animator's triggers when the plane, or his face, meets it.
class PlayHeroAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayHeroAnimation>& type) {
    type.Field("triggerName", &PlayHeroAnimation::triggerName)
        .Field("_playOnCollision", &PlayHeroAnimation::_playOnCollision)
        .Field("_collideWithFace", &PlayHeroAnimation::_collideWithFace)
        .Action("PlayHeroAnimationOnly", &PlayHeroAnimation::PlayHeroAnimationOnly)
        .Action("PlayAnimationByName", &PlayHeroAnimation::PlayAnimationByName);
  }

  // Does not look at _playOnCollision, so a button or an event can fire the trigger even when
  // meetings are switched off.
  void PlayHeroAnimationOnly() {
    if (HeroPlanes::instance) HeroPlanes::instance->SetHeroTrigger(triggerName);
  }
  // Takes the name of an animator state, not of a trigger, and jumps to it; triggerName plays no
  // part.
  void PlayAnimationByName(std::string_view state) {
    if (HeroPlanes::instance) HeroPlanes::instance->PlayAnimation(state);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    // The two tags are alternatives: with _collideWithFace set, touching the plane's body does
    // nothing and only his face counts.
    if (_playOnCollision && other.HasTag(_collideWithFace ? ConstantsPlanes::playerFace : ConstantsPlanes::player))
      PlayHeroAnimationOnly();
  }

  // Must match a trigger in the pilot's animator, as it is passed on unchanged.
  std::string triggerName;
  bool _playOnCollision = true;
  bool _collideWithFace = false;
};
ENGINE_COMPONENT(PlayHeroAnimation);

}  // namespace Controllers
}  // namespace Kivo::Planes
