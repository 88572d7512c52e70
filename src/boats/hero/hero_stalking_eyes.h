#pragma once

#include "vehicles/hero/hero_eyes.h"

// The hero's eyes, following a sticker in the garage while the hero follows it with its head.
class HeroStalkingEyes final : public HeroEyes {
 public:
  static void Describe(engine::Type<HeroStalkingEyes>& type) { type.Base<HeroEyes>(); }

  void EnableStalking() { _canStalk = true; }
  void DisableStalking() { _canStalk = false; }

 private:
  bool Watching() const override;

  bool _canStalk = false;
};
