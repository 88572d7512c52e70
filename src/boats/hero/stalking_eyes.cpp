/*
 * Turns a creature's eyes towards the riding hero each frame, once a switch shared by all
 * creatures is on.
 */
#include "boats/hero/stalking_eyes.h"

#include "boats/hero/hero.h"

using Game::Games::Boats::Hero;

void StalkingEyes::Describe(engine::Type<StalkingEyes>& type) {
  type.Field("eyeSpeed", &StalkingEyes::eyeSpeed)
      .Field("eyes", &StalkingEyes::eyes)
      .Action("EnableStalkFromAnimator", &StalkingEyes::EnableStalkFromAnimator)
      .Action("DisableStalkFromAnimator", &StalkingEyes::DisableStalkFromAnimator);
}
ENGINE_COMPONENT(StalkingEyes);

void StalkingEyes::OnCreate() {
  // The switch is static, so creating one creature stops the eyes of all until stalking starts
  // again.
  _canStalk = false;
  OnStartStalking.AddListenerOnce(&StalkingEyes::EnableStalking);
}

void StalkingEyes::OnFrame() {
  if (!_canStalk || !Hero::instance) return;
  for (const Eye& eye : eyes) eye.Follow(Hero::instance->Owner().Position(), eyeSpeed);
}
