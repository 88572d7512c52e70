#pragma once

#include <span>

#include "engine/core/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace engine {

struct Particle {
  float Age() const { return 1 - remainingLifetime / startLifetime; }  // 0 to 1

  Vec3 position{0};  // in the system's space
  Vec2 velocity{0};
  float remainingLifetime = 0;  // seconds; at 0 it dies in the next step
  float startLifetime = 1;
  float size = 1;
  float rotation = 0;
  float spin = 0;
  Color color;
  Vec2 luck{0};  // two draws from 0 to 1 that stay with it: its sprite, its phase, its share of a range
};

// Emits, moves and draws particles. When its last particle has died after the cycle, the components of its object get
// OnParticlesStopped. Disabling it removes its particles.
class ParticleSystem final : public Renderer, public ParticleSettings {
 public:
  static void Describe(Type<ParticleSystem>& type);

  // These reach the systems of descendants too.
  void Play();     // resumes after a pause, does nothing during a cycle, and otherwise begins one
  void Restart();  // removes the particles and begins a cycle
  void Pause();
  void Stop();  // ends the cycle; the particles live on
  void Clear();

  void SetEmission(bool enabled) { emissionEnabled = enabled; }
  void SetStartColor(Color single) { startColor.keys = {{0, single}}; }
  Color StartColor() const { return startColor.Evaluate(0); }

  // At once, whether or not it is playing.
  void Emit(int count);
  void EmitAt(Vec3 worldPosition, int count);
  void TriggerSubEmitter(int index, const Particle& at);

  // From Play until Pause or Stop, or until the last particle of its only cycle has died.
  bool IsPlaying() const { return !_paused && (_phase == Phase::Emitting || _phase == Phase::Finishing); }
  bool IsEmitting() const { return !_paused && _phase == Phase::Emitting; }
  bool IsAlive() const { return _phase != Phase::Idle; }  // it has particles, or may still emit some
  float Time() const { return std::max(_time, 0.f); }     // seconds into the cycle

  int Count() const { return static_cast<int>(_particles.size()); }
  // The oldest first, to read and write until the next emission or step.
  std::span<Particle> Particles() { return _particles; }
  Vec3 WorldPosition(const Particle& particle) const;

  // Advances by that much. The engine calls it once a frame.
  void Step(float seconds);

  void Draw(Painter& painter) override;
  Rect WorldBounds() const override;

 private:
  enum class Phase { Idle, Emitting, Finishing, Stopping };

  void OnValidate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class Change>
  void ChangeFamily(Change change);
  void BeginCycle();
  void Simulate(float seconds);
  void RunCycle(float seconds);
  void EmitAtRates(float seconds);
  void Spawn(Vec3 worldPosition, Color tint);
  void EmitBurstsAt(Vec3 worldPosition, Color tint);
  float Pick(FloatRange range) { return range.At(_random.Value()); }
  Vec2 PickPlace(Vec2 heading);
  void MoveParticles(float seconds);
  void FeedSubEmitters(float seconds);
  void Collide();
  void Finish();

  std::vector<Particle> _particles;
  Random _random{0};
  Phase _phase = Phase::Idle;
  bool _paused = false;
  bool _needsWarming = false;
  float _time = 0;  // negative during the start delay
  float _owed = 0;  // the part of a particle that the rates have added up to
  float _fan = 0;   // where in the spread the last particle went, from 0 to 1
  std::optional<Vec3> _lastPosition;
  Rect _extent;  // of the particles' positions
  float _largestSize = 0;
};

// The runtime's call.
void UpdateParticles();

}  // namespace engine
