#include "vehicles/hero/hero_head_animation.h"

namespace {

constexpr int kPaintDepartment = 0;

}  // namespace

void HeroHeadAnimation::Describe(engine::Type<HeroHeadAnimation>& type) {
  type.Field("canPlayAnimation", &HeroHeadAnimation::canPlayAnimation)
      .Action("EnableHeadAnimation", &HeroHeadAnimation::EnableHeadAnimation)
      .Action("DisableHeadAnimation", &HeroHeadAnimation::DisableHeadAnimation);
}

void HeroHeadAnimation::Tickle(bool tapped) {
  if (!canPlayAnimation || !garage || garage->CurrentDepartmentIndex() != kPaintDepartment) return;
  if (const auto hero = Owner().GetInParents<ITicklishHero>()) hero->PlayOnPaintAnim(tapped);
}

ENGINE_COMPONENT(HeroHeadAnimation);
