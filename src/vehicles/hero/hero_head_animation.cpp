#include "vehicles/hero/hero_head_animation.h"

namespace {

constexpr int kPaintDepartment = 0;

}  // namespace

void HeroHeadAnimation::Describe(engine::Type<HeroHeadAnimation>& type) {
  type.Field("canPlayAnimation", &HeroHeadAnimation::canPlayAnimation)
      .Action("EnableHeadAnimation", &HeroHeadAnimation::EnableHeadAnimation)
      .Action("DisableHeadAnimation", &HeroHeadAnimation::DisableHeadAnimation);
}

// A brush passing over the head tickles it only where the child paints; a tap on it answers in every department.
void HeroHeadAnimation::Tickle(bool tapped) {
  if (!canPlayAnimation || !garage || (!tapped && garage->CurrentDepartmentIndex() != kPaintDepartment)) return;
  if (const auto hero = Owner().GetInParents<ITicklishHero>()) hero->PlayOnPaintAnim(tapped);
}

ENGINE_COMPONENT(HeroHeadAnimation);
