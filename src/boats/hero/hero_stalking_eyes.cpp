/*
 * Lets the eyes follow only while stalking is on and the state is Follow_Inside.
 */
#include "boats/hero/hero_stalking_eyes.h"

#include "boats/hero/hero.h"

ENGINE_COMPONENT(HeroStalkingEyes);

bool HeroStalkingEyes::Watching() const {
  return _canStalk && Get<Game::Games::Boats::Hero>()->CheckCurrentAnimatorStateName(0, "Follow_Inside");
}
