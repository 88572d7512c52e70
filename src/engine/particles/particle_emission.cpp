/*
 * Gives birth to particles, whether asked for directly, by a burst, by the rates or by another
 * system's particles. Each of these paths ends in Spawn, which enforces the particle limit, draws
 * the starting values and widens the extent and largest size that drawing uses. Callers pass world
 * positions, and Spawn converts them if the system keeps its particles in local space.
 * FeedSubEmitters has to run before MoveParticles in the same step, as it looks for particles that
 * are about to be removed.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// An object that moves farther in one step was put somewhere else, and leaves no trail on the way.
constexpr float kLongestStride = 5;

// Steps of this share never bunch up, as random directions do: even a burst of five fills its spread.
constexpr float kGoldenShare = 0.618f;
constexpr float kFanJitter = 0.015f;

// A point in the world at which the picture is not transparent, unless nearly all of it is.
Vec3 PickPlaceOn(const SpriteRenderer& renderer, Random& random) {
  constexpr int kTries = 32;
  const Sprite& sprite = *renderer.sprite;
  const PixelRect& area = sprite.TextureRect();
  Vec2 share{0};
  for (int i = 0; i < kTries; ++i) {
    const int x = random.Range(0, area.width), y = random.Range(0, area.height);
    share = Vec2(x, y) / sprite.PixelSize();
    if (sprite.GetTexture().Pixels().At(area.x + x, area.y + y).a != 0) break;
  }
  const Vec2 flip(renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1);
  return renderer.Owner().ToWorld({(sprite.Bounds().min + sprite.Size() * share) * flip, 0});
}

}  // namespace

void ParticleSystem::Emit(int count) { EmitAt(Owner().Position(), count); }

void ParticleSystem::EmitAt(Vec3 worldPosition, int count) {
  // The cap keeps a huge count from looping on long after Spawn has begun to refuse.
  for (int i = std::min(count, maxParticles); i > 0; --i) Spawn(worldPosition, Color::White());
}

void ParticleSystem::TriggerSubEmitter(int index, const Particle& at) {
  if (index < 0 || index >= std::ssize(subEmitters)) return;
  const SubEmitter& sub = subEmitters[index];
  if (sub.system) sub.system->EmitBurstsAt(WorldPosition(at), sub.inheritColor ? at.color : Color::White());
}

void ParticleSystem::EmitBurstsAt(Vec3 worldPosition, Color tint) {
  for (const Burst& burst : bursts) {
    for (int i = std::min(RoundToInt(Pick(burst.count)), maxParticles); i > 0; --i) Spawn(worldPosition, tint);
  }
}

// The step's particles are spread along the way that the object came, so that a fast one leaves an even trail.
void ParticleSystem::EmitAtRates(float seconds) {
  const Vec3 now = Owner().Position();
  // The position is noted even while emission is off, so that turning it on does not pay out for
  // the distance covered meanwhile. Without an earlier position the distance is 0.
  Vec3 before = std::exchange(_lastPosition, now).value_or(now);
  if (Distance(before, now) > kLongestStride) before = now;
  const float due = rateOverTime * seconds + rateOverDistance * Distance(before, now);
  if (!emissionEnabled || !(due > 0)) return;

  _owed += std::min(due, static_cast<float>(maxParticles));
  while (_owed >= 1) {
    _owed -= 1;
    // What is still owed tells how far back the particle belongs: with 2.5 due and nothing carried
    // over, two particles land 0.6 and 0.2 of the way back, and 0.5 stays owed for the next step.
    Spawn(space == ParticleSpace::World ? Lerp(now, before, _owed / due) : now, Color::White());
  }
}

void ParticleSystem::FeedSubEmitters(float seconds) {
  for (int index = 0; index < std::ssize(subEmitters); ++index) {
    const SubEmitter& sub = subEmitters[index];
    // Feeding itself would add to _particles while the loop below walks through them.
    if (!sub.system || sub.system.Get() == this || sub.when == SubEmitter::When::Requested) continue;
    for (const Particle& particle : _particles) {
      if (sub.when == SubEmitter::When::Death) {
        // The same test by which MoveParticles removes a particle, so a death is reported in the
        // step that removes it, at its last position.
        if (particle.remainingLifetime <= seconds) TriggerSubEmitter(index, particle);
        continue;
      }
      // A random draw added before the fraction is cut off keeps the average right without a tally
      // for each particle: 0.3 due gives one particle in about three steps of ten.
      for (int i = static_cast<int>(sub.system->rateOverTime * seconds + _random.Value()); i > 0; --i) {
        sub.system->Spawn(WorldPosition(particle), sub.inheritColor ? particle.color : Color::White());
      }
    }
  }
}

void ParticleSystem::Spawn(Vec3 worldPosition, Color tint) {
  if (Count() >= maxParticles || !IsActiveAndEnabled()) return;
  _fan = Repeat(_fan + kGoldenShare + Pick({-kFanJitter, kFanJitter}), 1);
  // With direction 90 and spread 360, a _fan of 0.75 gives 90 + 360 * 0.25 = 180.
  const Vec2 heading = Direction(direction + spread * (_fan - 0.5f));
  const Vec3 place(shapeRenderer ? Vec2(0) : Rotated(PickPlace(heading), shapeRotation), 0);
  if (shapeRenderer) worldPosition = PickPlaceOn(*shapeRenderer, _random);

  Particle particle;
  particle.velocity = Rotated(heading, shapeRotation) * Pick(startSpeed);
  particle.remainingLifetime = particle.startLifetime = Pick(startLifetime);
  particle.size = Pick(startSize);
  particle.rotation = Pick(startRotation);
  particle.spin = Pick(spin);
  particle.color = startColor.Evaluate(_random.Value()) * tint;
  particle.luck = {_random.Value(), _random.Value()};
  if (space == ParticleSpace::Local) {
    particle.position = Owner().ToLocal(worldPosition) + place;
  } else {
    // World particles are drawn without the object's matrix, so its turn and scale are applied
    // once, at birth; later changes to the object leave them alone.
    const glm::mat3 axes(Owner().WorldMatrix());
    particle.position = worldPosition + axes * place;
    particle.velocity = axes * Vec3(particle.velocity, 0);
    particle.size *= std::max(Length(axes[0]), Length(axes[1]));
  }
  // The negated comparison refuses a lifetime of NaN too. A position that is not finite would
  // spoil the extent of the whole system.
  if (!(particle.startLifetime > 0) || !IsFinite(particle.position) || !IsFinite(particle.velocity)) return;

  if (_particles.empty()) {
    _extent = {particle.position, particle.position};
    _largestSize = 0;
  }
  _extent = _extent.Including(particle.position);
  _largestSize = std::max(_largestSize, particle.size);
  _particles.push_back(particle);
  // Step skips idle systems, so one that emits without playing enters Stopping, in which its
  // particles move and die until Finish.
  if (_phase == Phase::Idle) _phase = Phase::Stopping;
}

Vec2 ParticleSystem::PickPlace(Vec2 heading) {
  switch (shape) {
    case EmitterShape::Circle: return _random.InsideUnitCircle() * radius;
    case EmitterShape::Ring: return heading * radius;
    case EmitterShape::Line: return {Pick({-radius, radius}), 0};
    case EmitterShape::Box: break;
  }
  return boxSize * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
}

}  // namespace engine
