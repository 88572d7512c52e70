/*
 * Derives launch speed, lifetime and burst size of a particle system from one speed value, so a
 * harder fall throws more drops that last longer.
 */
#include "boats/water/water_splash.h"

#include "engine/particles/particle_system.h"

void WaterSplash::Describe(engine::Type<WaterSplash>& type) {
  type.Field("durationMin", &WaterSplash::durationMin)
      .Field("durationFactor", &WaterSplash::durationFactor)
      .Field("burstFactor", &WaterSplash::burstFactor);
}
ENGINE_COMPONENT(WaterSplash);

void WaterSplash::SetSpeed(float value) {
  engine::ParticleSystem& drops = *Get<engine::ParticleSystem>();
  drops.startSpeed = {0, value};
  // With the defaults, a speed of 10 gives 0.5 + 0.1 * 10 = 1.5 seconds and a burst of 10.
  drops.startLifetime = durationMin + durationFactor * value;
  drops.bursts = {{.time = 0, .count = burstFactor * value}};
}
