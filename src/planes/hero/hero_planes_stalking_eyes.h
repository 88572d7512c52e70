#pragma once

#include "vehicles/hero/hero_eyes.h"

namespace Kivo::Planes::Controllers {

// The pilot's eyes, which follow their target while they are enabled; in the garage only while he follows it.
class HeroPlanesStalkingEyes final : public HeroEyes {
 public:
  static void Describe(engine::Type<HeroPlanesStalkingEyes>& type) { type.Base<HeroEyes>(); }

 private:
  bool Watching() const override;
};

}  // namespace Kivo::Planes::Controllers
