#pragma once

#include <vector>

#include "engine/content/type.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSystem;
class SpriteRenderer;

// Each particle draws its own value from between the two. Content writes a number or [min, max].
struct FloatRange {
  FloatRange(float value = 0) : min(value), max(value) {}
  FloatRange(float low, float high) : min(low), max(high) {}

  float At(float share) const { return min + (max - min) * share; }

  float min, max;
};

template <>
struct Codec<FloatRange> {
  static void Read(FloatRange& range, const Reader& reader);
  static std::string ToJson(const FloatRange& range);
};

struct Burst {
  static void Describe(Type<Burst>& type);

  float time = 0;  // seconds into each cycle
  FloatRange count;
};

// Another system that emits where this one's particles are: its bursts when one dies or on request, or its rate over
// time for as long as one lives.
struct SubEmitter {
  enum class When { Death, Alive, Requested };

  static void Describe(Type<SubEmitter>& type);

  Ref<ParticleSystem> system;
  When when = When::Death;
  bool inheritColor = false;
};

enum class ParticleSpace { World, Local };
enum class ParticleStopAction { None, Deactivate, Destroy };
enum class EmitterShape {
  Circle,  // anywhere within the radius
  Ring,    // at the radius, in the direction that the particle takes
  Line,    // up to the radius to either side
  Box,
};

// All of these may be changed at any time. Lengths and speeds at birth follow the object's scale; curves "over life"
// run from 0 to 1 and multiply, and one without keys has no effect.
struct ParticleSettings {
  // --- The cycle ---
  float duration = 1;  // seconds
  float startDelay = 0;
  bool looping = true;
  bool playOnEnable = true;
  bool playWithParent = true;  // whether an ancestor system's Play, Pause and Stop reach it
  bool prewarm = false;        // begins as if it had long been running
  float simulationSpeed = 1;
  ParticleSpace space = ParticleSpace::World;
  ParticleStopAction stopAction = ParticleStopAction::None;

  // --- Emission ---
  bool emissionEnabled = true;  // while off, the cycle runs on without rates or bursts
  float rateOverTime = 0;       // a second
  float rateOverDistance = 0;   // for each unit that the object moves
  std::vector<Burst> bursts;
  int maxParticles = 500;
  std::vector<SubEmitter> subEmitters;

  // --- Birth ---
  EmitterShape shape = EmitterShape::Circle;
  float radius = 0;
  Vec2 boxSize{1};
  Ref<SpriteRenderer> shapeRenderer;  // if set, they are born anywhere on its picture instead of in the shape
  float shapeRotation = 0;            // turns the shape and the direction
  float direction = 90;
  float spread = 360;  // the whole angle around the direction
  FloatRange startLifetime = 1;
  FloatRange startSpeed = 1;
  FloatRange startSize = 0.5f;  // of the sprite's longer side
  FloatRange startRotation;
  FloatRange spin;      // degrees a second
  Gradient startColor;  // each particle takes the colour at a random place from 0 to 1

  // --- Motion, along the axes of `space` ---
  float gravity = 0;  // in multiples of the world's, always straight down
  float drag = 0;     // the rate at which speed dies away, a second
  FloatRange forceX, forceY;
  FloatRange velocityX, velocityY;  // added to the particle's own
  float speedModifier = 1;          // multiplies all movement
  float wobble = 0;                 // how far it sways to either side
  float wobbleRate = 1;             // sways a second
  LayerMask collidesWith;           // a particle dies on reaching such a collider

  // --- Looks ---
  std::vector<Asset<Sprite>> sprites;  // each particle takes one at random
  Curve sizeOverLife;
  Gradient colorOverLife;
  Color color;                 // tints the whole system, live particles too
  bool alignToMotion = false;  // points the sprite's +x the way it flies
  float flutter = 0;           // turns over this often a second, like paper
  bool additive = false;
};

}  // namespace engine
