/*
 * Restarts, tints and stops the eating particles, which animation events can drive through the two
 * registered actions. Stopping is delayed, so crumbs go on for a while after the request.
 */
#include "planes/hero/hero_planes_particle.h"

#include "engine/tween/tween.h"

namespace Kivo::Planes::Controllers {

void HeroPlanesParticle::Describe(engine::Type<HeroPlanesParticle>& type) {
  type.Field("_eatParticle", &HeroPlanesParticle::_eatParticle)
      .Field("_dirtParticle", &HeroPlanesParticle::_dirtParticle)
      .Action("PlayParticles", &HeroPlanesParticle::PlayParticles)
      .Action("StopParticles", &HeroPlanesParticle::StopParticles);
}

void HeroPlanesParticle::OnCreate() {
  instance = this;
  // Only a message: PlayParticles uses the eating system unchecked, so it must be assigned, while
  // tinting skips whichever is absent.
  if (!_eatParticle) engine::LogError("Particle system not attached to Hero{}", Owner().Name());
}

void HeroPlanesParticle::PlayParticles() {
  // Stopped first so that a second bite starts the effect afresh.
  _eatParticle->Stop();
  _eatParticle->Play();
}

void HeroPlanesParticle::StopParticles() {
  // Repeated requests restart the five seconds instead of piling up timers.
  _delayedDisable.Kill();
  _delayedDisable = engine::tween::After(this, 5, _eatParticle, &engine::ParticleSystem::Stop).IgnoreTimeScale();
}

void HeroPlanesParticle::SetHeroEatParticle(const engine::Gradient& color) {
  for (const auto& system : {_eatParticle, _dirtParticle}) {
    if (system) system->startColor = color;
  }
}

ENGINE_COMPONENT(HeroPlanesParticle);

}  // namespace Kivo::Planes::Controllers
