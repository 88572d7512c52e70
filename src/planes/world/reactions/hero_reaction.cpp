/*
 * Turns a configured answer into a HeroAnimationSignal, sent at once or after a delay, so the
 * sender needs no reference to the pilot.
 */
#include "planes/world/reactions/hero_reaction.h"

#include "engine/tween/tween.h"

namespace Kivo::Planes::ObjectAndHeroReaction {

void HeroAnimationToObject::Describe(engine::Type<HeroAnimationToObject>& type) {
  type.Field("_heroAnimation", &HeroAnimationToObject::_heroAnimation)
      .Field("_useDelay", &HeroAnimationToObject::_useDelay)
      .Field("_delay", &HeroAnimationToObject::_delay);
}
ENGINE_RESOURCE(HeroAnimationToObject);

void PlayingHeroAnimation::InvokeHeroAnimationReaction(HeroAnimationType reaction) {
  using namespace Utils::Messaging;
  Signals::Get<Hero::HeroAnimationSignal>().Dispatch(reaction);
}

void PlayingHeroAnimation::ProcessHeroAnimationToObject(const HeroAnimationToObject& config) {
  // Copies the reaction out of the config, so the delayed call does not depend on the config still
  // being there. The wait ignores the time scale and runs in real seconds.
  const auto react = [reaction = config.HeroAnimationType()] { InvokeHeroAnimationReaction(reaction); };
  if (!config.UseDelay()) return react();
  engine::tween::After(engine::ActiveScene(), config.Delay(), react).IgnoreTimeScale();
}

}  // namespace Kivo::Planes::ObjectAndHeroReaction
