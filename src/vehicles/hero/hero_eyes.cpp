/*
 * Turns the pupils to the target in frames where one is set and Watching() agrees; otherwise they
 * stay put until a reset.
 */
#include "vehicles/hero/hero_eyes.h"

void HeroEyes::Describe(engine::Type<HeroEyes>& type) {
  type.Field("eyeSpeed", &HeroEyes::eyeSpeed).Field("eyes", &HeroEyes::eyes);
}

void HeroEyes::OnFrame() {
  if (!_target || !Watching()) return;
  for (const Eye& eye : eyes) eye.Follow(_target->Position(), eyeSpeed);
}

void HeroEyes::ResetEyesPosition(float resetDuration) {
  for (const Eye& eye : eyes) eye.Recenter(resetDuration);
}

void HeroEyes::ResetEyes() {
  for (const Eye& eye : eyes) eye.Recenter();
}
