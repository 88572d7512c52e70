/*
 * Decides when the pilot's eyes may move: freely outside the garage, but inside it only in the
 * Follow_Inside state, not while entering it.
 */
#include "planes/hero/hero_planes_stalking_eyes.h"

#include "planes/hero/hero_planes.h"

namespace Kivo::Planes::Controllers {

bool HeroPlanesStalkingEyes::Watching() const {
  const auto hero = Get<HeroPlanes>();
  return !hero->IsInColoring() || hero->currentAnimatorState().name == HeroPlanes::_followingInside;
}

ENGINE_COMPONENT(HeroPlanesStalkingEyes);

}  // namespace Kivo::Planes::Controllers
