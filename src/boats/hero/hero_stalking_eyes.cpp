#include "boats/hero/hero_stalking_eyes.h"

#include "boats/hero/hero.h"

void HeroStalkingEyes::Describe(engine::Type<HeroStalkingEyes>& type) {
  type.Field("eyeSpeed", &HeroStalkingEyes::eyeSpeed).Field("eyes", &HeroStalkingEyes::eyes);
}
ENGINE_COMPONENT(HeroStalkingEyes);

void HeroStalkingEyes::OnFrame() {
  if (Get<Game::Games::Boats::Hero>()->CheckCurrentAnimatorStateName(0, "Follow_Inside")) Stalk();
}

void HeroStalkingEyes::Stalk() {
  if (!_canStalk || !_target) return;
  for (const Eye& eye : eyes) eye.Follow(_target->Position(), eyeSpeed);
}

void HeroStalkingEyes::ResetEyesPosition(float resetDuration) {
  for (const Eye& eye : eyes) eye.Recenter(resetDuration);
}

void HeroStalkingEyes::ResetEyes() {
  for (const Eye& eye : eyes) eye.Recenter();
}
