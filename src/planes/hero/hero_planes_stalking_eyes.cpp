#include "planes/hero/hero_planes_stalking_eyes.h"

#include "planes/hero/hero_planes.h"

namespace Kivo::Planes::Controllers {

void HeroPlanesStalkingEyes::Describe(engine::Type<HeroPlanesStalkingEyes>& type) {
  type.Field("eyeSpeed", &HeroPlanesStalkingEyes::eyeSpeed).Field("eyes", &HeroPlanesStalkingEyes::eyes);
}

void HeroPlanesStalkingEyes::OnFrame() {
  if (!_target) return;
  const auto hero = Get<HeroPlanes>();
  if (hero->IsInColoring() && hero->currentAnimatorState().name != HeroPlanes::_followingInside) return;
  for (const Eye& eye : eyes) eye.Follow(_target->Position(), eyeSpeed);
}

void HeroPlanesStalkingEyes::ResetEyesPosition(float resetDuration) {
  for (const Eye& eye : eyes) eye.Recenter(resetDuration);
}

void HeroPlanesStalkingEyes::ResetEyes() {
  for (const Eye& eye : eyes) eye.Recenter();
}

ENGINE_COMPONENT(HeroPlanesStalkingEyes);

}  // namespace Kivo::Planes::Controllers
