#pragma once

#include "engine/engine.h"

namespace Kivo::Planes::Common {

// On a thing in the sky: makes the pilot laugh, flinch or go dizzy when the plane meets it.
class HeroObjectAnimation final : public engine::Component {
 public:
  enum class Animations { Laugh, Clash, Stun };

  static void Describe(engine::Type<HeroObjectAnimation>& type);

  void PlayAnimation();
  void PlaySeletedAnimation();  // without the delay

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& hit) override;

  Animations _animation = Animations::Laugh;
  bool _playWithDelay = false;
  float _delay = 0;  // seconds
};

}  // namespace Kivo::Planes::Common
