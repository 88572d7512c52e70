/*
 * Describes the particle types to the engine's type system, and reads and writes ranges. Each
 * Describe pairs a name with a member, so values can be reached by name; the system's own
 * description adds read-outs and actions to its settings. FloatRange needs a codec of its own
 * because it accepts two notations.
 */
#include "engine/particles/particle_system.h"

namespace engine {

// A single number fills both ends, so 3 becomes the range from 3 to 3, from which each draw gives
// 3. Anything else is read as a pair, and [1, 2] becomes 1 to 2. The ends are taken in the order
// given, without sorting.
void Codec<FloatRange>::Read(FloatRange& range, const Reader& reader) {
  const Vec2 ends = reader.IsNumber() ? Vec2(reader.Float()) : ReadValue<Vec2>(reader);
  range = {ends.x, ends.y};
}

// Writes a pair even if both ends are equal: a range read from 3 comes out as two threes, which
// Read turns into the same range.
std::string Codec<FloatRange>::ToJson(const FloatRange& range) { return ValueToJson(Vec2(range.min, range.max)); }

// Only the count is required; without a time the burst keeps its default of 0 and goes off as the
// cycle starts.
void Burst::Describe(Type<Burst>& type) { type.Field("time", &Burst::time).Field("count", &Burst::count, Required); }

// An entry has to name its system, while the other two fall back to bursts at death and no
// inherited colour.
void SubEmitter::Describe(Type<SubEmitter>& type) {
  type.Field("system", &SubEmitter::system, Required)
      .Field("when", &SubEmitter::when)
      .Field("inheritColor", &SubEmitter::inheritColor);
}

// The names are strings of their own, so renaming a C++ member does not change them. A new setting
// in ParticleSettings stays out of reach by name until it gets a line here. Count and IsPlaying
// are passed as getters alone, since both are derived from the particles and the phase.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using Settings = ParticleSettings;
  type.Base<Renderer>()
      .Field("duration", &Settings::duration)
      .Field("startDelay", &Settings::startDelay)
      .Field("looping", &Settings::looping)
      .Field("playOnEnable", &Settings::playOnEnable)
      .Field("playWithParent", &Settings::playWithParent)
      .Field("prewarm", &Settings::prewarm)
      .Field("simulationSpeed", &Settings::simulationSpeed)
      .Field("space", &Settings::space)
      .Field("stopAction", &Settings::stopAction)
      .Field("emissionEnabled", &Settings::emissionEnabled)
      .Field("rateOverTime", &Settings::rateOverTime)
      .Field("rateOverDistance", &Settings::rateOverDistance)
      .Field("bursts", &Settings::bursts)
      .Field("maxParticles", &Settings::maxParticles)
      .Field("subEmitters", &Settings::subEmitters)
      .Field("shape", &Settings::shape)
      .Field("radius", &Settings::radius)
      .Field("boxSize", &Settings::boxSize)
      .Field("shapeRotation", &Settings::shapeRotation)
      .Field("direction", &Settings::direction)
      .Field("spread", &Settings::spread)
      .Field("startLifetime", &Settings::startLifetime)
      .Field("startSpeed", &Settings::startSpeed)
      .Field("startSize", &Settings::startSize)
      .Field("startRotation", &Settings::startRotation)
      .Field("spin", &Settings::spin)
      .Field("startColor", &Settings::startColor)
      .Field("gravity", &Settings::gravity)
      .Field("drag", &Settings::drag)
      .Field("forceX", &Settings::forceX)
      .Field("forceY", &Settings::forceY)
      .Field("velocityX", &Settings::velocityX)
      .Field("velocityY", &Settings::velocityY)
      .Field("speedModifier", &Settings::speedModifier)
      .Field("wobble", &Settings::wobble)
      .Field("wobbleRate", &Settings::wobbleRate)
      .Field("collidesWith", &Settings::collidesWith)
      .Field("sprites", &Settings::sprites)
      .Field("sizeOverLife", &Settings::sizeOverLife)
      .Field("colorOverLife", &Settings::colorOverLife)
      .Field("color", &Settings::color)
      .Field("alignToMotion", &Settings::alignToMotion)
      .Field("flutter", &Settings::flutter)
      .Field("additive", &Settings::additive)
      .Property("count", &ParticleSystem::Count)
      .Property("isPlaying", &ParticleSystem::IsPlaying)
      .Action("Play", &ParticleSystem::Play)
      .Action("Stop", &ParticleSystem::Stop)
      .Action("Restart", &ParticleSystem::Restart)
      .Action("Clear", &ParticleSystem::Clear)
      .Action("Emit", &ParticleSystem::Emit)
      .Action("SetEmission", &ParticleSystem::SetEmission)
      .StepOrder(kEngineStepOrder);
}

ENGINE_COMPONENT(ParticleSystem);

}  // namespace engine
