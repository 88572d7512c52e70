#pragma once

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_handle.h"
#include "planes/trail/trail_signals.h"
#include "planes/vehicle/flying_state.h"

namespace Kivo::Planes::Trail {

// What the exhaust gives off: puffs while the plane cruises, or for a while the things that it last flew through.
class TrailController final : public engine::Component {
 public:
  static void Describe(engine::Type<TrailController>& type);

  // The plane has been fast for long enough that a line has replaced the puffs.
  bool IsTrail() const { return _isTrail; }
  void SetIsTrail(bool isTrail);

  void TakeParticles(const Sprites& sprites, const Kivo::Common::Audio::Clip& sound);
  void ScaleParticles(float scale);
  void StopParticles();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetParticlesState(bool on);
  void SetParticleEmissionState(bool on);
  void PlaneModeChanged(AirVehicleFlyingState state);
  void PlayAutopilotParticle();
  void PlayCustomParticle();
  engine::Routine PlayParticleSound(Kivo::Common::Audio::Clip sound);

  engine::Ref<engine::ParticleSystem> _customParticle;
  engine::Ref<engine::ParticleSystem> _autopilotParticle;
  float _delayEatParticle = 0.3f;  // seconds

  bool _isTrail = false;
  engine::RoutineHandle _soundRoutine;
  engine::Tween _scaling;
  engine::Tween _trailDelay;
  engine::Tween _customTimer;  // alive while the custom particles play
};

}  // namespace Kivo::Planes::Trail
