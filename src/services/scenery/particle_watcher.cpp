/*
 * Compares the particle count with that of the previous physics step and raises birth or death for
 * the net change: 2 to 5 is one birth event, and a birth offset by a death is none.
 */
#include "services/scenery/particle_watcher.h"

#include "engine/particles/particle_system.h"

void ParticleSystemBirthDeathController::Describe(engine::Type<ParticleSystemBirthDeathController>& type) {
  type.Field("_onParticleBirth", &ParticleSystemBirthDeathController::_onParticleBirth)
      .Field("_onParticleDeath", &ParticleSystemBirthDeathController::_onParticleDeath);
}
ENGINE_COMPONENT(ParticleSystemBirthDeathController);

void ParticleSystemBirthDeathController::OnPhysicsStep() {
  const int count = Get<engine::ParticleSystem>()->Count();
  if (count < _numberOfParticles) _onParticleDeath.Dispatch();
  if (count > _numberOfParticles) _onParticleBirth.Dispatch();
  _numberOfParticles = count;
}
