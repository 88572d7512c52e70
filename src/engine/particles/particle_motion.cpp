/*
 * Ages and moves the particles for one step, and ends those that touch a collider. MoveParticles
 * removes the dead first, then rebuilds the extent from the survivors' new positions.
 */
#include <limits>

#include "engine/particles/particle_system.h"
#include "engine/particles/quick_sine.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

constexpr Vec3 kGravity(0, -9.81f, 0);

}  // namespace

void ParticleSystem::MoveParticles(float seconds) {
  const Vec2 pull = gravity * (space == ParticleSpace::Local ? glm::inverse(Owner().Rotation()) * kGravity : kGravity);
  // Exponential decay does not depend on the step length: two steps of 0.1 keep as much speed as
  // one of 0.2.
  const float keptSpeed = std::exp(-drag * seconds);
  const float travelTime = seconds * speedModifier;
  // The peak speed of a sine sway that reaches wobble to either side: 0.5 at one sway a second
  // needs about 3.14.
  const float wobbleSpeed = 2 * kPi * wobbleRate * wobble;
  Rect extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

  // Keeps the order, so that overlapping particles never swap places.
  std::erase_if(_particles, [seconds](const Particle& particle) { return particle.remainingLifetime <= seconds; });
  for (Particle& particle : _particles) {
    particle.remainingLifetime -= seconds;
    const Vec2 force(forceX.At(particle.luck.x), forceY.At(particle.luck.y));
    particle.velocity = (particle.velocity + (pull + force) * seconds) * keptSpeed;

    // Drift is kept out of particle.velocity, or it would add up from step to step and suffer
    // drag.
    Vec2 drift(velocityX.At(particle.luck.x), velocityY.At(particle.luck.y));
    if (wobbleSpeed != 0) drift.x += wobbleSpeed * QuickSine(particle.remainingLifetime * wobbleRate + particle.luck.y);
    particle.position += Vec3((particle.velocity + drift) * travelTime, 0);
    particle.rotation += particle.spin * seconds;

    extent = extent.Including(particle.position);
  }
  _extent = _particles.empty() ? Rect() : extent;
}

void ParticleSystem::Collide() {
  for (Particle& particle : _particles) {
    // Only marks the particle. It stays in the list until the next step, where FeedSubEmitters can
    // still see its death before MoveParticles removes it.
    if (!CollidersAt(WorldPosition(particle), collidesWith).empty()) particle.remainingLifetime = 0;
  }
}

}  // namespace engine
