#pragma once

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_handle.h"

namespace Kivo::Planes::Controllers {

// The crumbs that fly when the pilot eats, in the colour of what he is eating.
class HeroPlanesParticle final : public engine::Component {
 public:
  static void Describe(engine::Type<HeroPlanesParticle>& type);

  void PlayParticles();
  void StopParticles();  // in five seconds
  void SetHeroEatParticle(const engine::Gradient& color);

  static inline engine::Ref<HeroPlanesParticle> instance;

 private:
  void OnCreate() override;

  engine::Ref<engine::ParticleSystem> _eatParticle;
  engine::Ref<engine::ParticleSystem> _dirtParticle;
  engine::Tween _delayedDisable;
};

}  // namespace Kivo::Planes::Controllers
