#pragma once

#include "engine/engine.h"

// Raises at most one event a physics step, when the number of its object's particles has changed.
class ParticleSystemBirthDeathController : public engine::Component {
 public:
  static void Describe(engine::Type<ParticleSystemBirthDeathController>& type);

 protected:
  void OnPhysicsStep() override;

  engine::ActionEvent _onParticleBirth;
  engine::ActionEvent _onParticleDeath;
  int _numberOfParticles = 0;
};
