/*
 * Runs the life of a particle system: its cycle, its phases and the order of work within a step.
 * Play starts Emitting; a cycle without looping passes on to Finishing, and Stop leads to
 * Stopping. In both of these the particles live on, and once none are left Finish returns the
 * system to Idle. UpdateParticles steps the systems that joined the roster when they were enabled.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr float kWarmingStep = 0.05f;  // seconds
constexpr float kLongestWarming = 30;
constexpr float kShortestCycle = 0.01f;

}  // namespace

template <class Change>
void ParticleSystem::ChangeFamily(Change change) {
  // The system itself changes whatever its own playWithParent says; that flag only counts for
  // descendants. The visitor returns false so that the search never stops early.
  change(*this);
  Owner().AnyInTree(Search::Active, [&](Object& object) {
    const Ref<ParticleSystem> system = object.Get<ParticleSystem>();
    if (&object != &Owner() && system && system->playWithParent) change(*system);
    return false;
  });
}

void ParticleSystem::Play() {
  ChangeFamily([](ParticleSystem& system) {
    // _paused has to be cleared before IsPlaying is asked, as that is false for a paused system.
    // One paused while Stopping does not resume but begins a new cycle.
    const bool resumes = std::exchange(system._paused, false) && system.IsPlaying();
    if (!resumes && system._phase != Phase::Emitting) system.BeginCycle();
  });
}

void ParticleSystem::Restart() {
  // Comes first because BeginCycle grants prewarming only to a system without particles.
  Clear();
  ChangeFamily([](ParticleSystem& system) { system.BeginCycle(); });
}

void ParticleSystem::Pause() {
  ChangeFamily([](ParticleSystem& system) { system._paused = system.IsAlive(); });
}

void ParticleSystem::Stop() {
  ChangeFamily([](ParticleSystem& system) {
    system._paused = false;
    if (system.IsAlive()) system._phase = Phase::Stopping;
  });
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return space == ParticleSpace::Local ? Owner().ToWorld(particle.position) : particle.position;
}

void ParticleSystem::Step(float seconds) {
  if (_paused || _phase == Phase::Idle) return;
  if (std::exchange(_needsWarming, false)) {
    // Runs for as long as the longest-lived particle can last, so that births and deaths have
    // evened out: a lifetime of 2 takes 40 steps. The limit of 30 seconds bounds the work at about
    // 600.
    const int steps = static_cast<int>(std::min(startLifetime.max, kLongestWarming) / kWarmingStep);
    for (int i = 0; i < steps; ++i) Simulate(kWarmingStep);
  }
  Simulate(seconds * std::max(simulationSpeed, 0.f));
  if (!collidesWith.IsEmpty()) Collide();
  if (_phase != Phase::Idle && _phase != Phase::Emitting && _particles.empty()) Finish();
}

void ParticleSystem::OnValidate() {
  if (duration <= 0) throw ContentError("the duration must be above 0");
  for (const SubEmitter& sub : subEmitters) {
    if (sub.system.Get() == this) throw ContentError("a particle system cannot be its own sub-emitter");
  }
}

void ParticleSystem::OnCreate() {
  _random = Random::Shared().Fork();
  // A random start keeps systems from sending their first particles the same way.
  _fan = _random.Value();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Service<Roster<ParticleSystem>>().Join(*this);
  if (playOnEnable) BeginCycle();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  _particles.clear();
  _phase = Phase::Idle;
  _paused = false;
}

void ParticleSystem::BeginCycle() {
  if (!Owner().IsActive()) return;
  _phase = Phase::Emitting;
  _paused = false;
  _needsWarming = prewarm && looping && _particles.empty();
  _time = -startDelay;
  _owed = 0;
  // Forgets where the object was, so that its travel between cycles leaves no trail.
  _lastPosition.reset();
}

void ParticleSystem::Simulate(float seconds) {
  // New particles join in before the move, so they already age and travel in this step.
  // Sub-emitters are fed before MoveParticles erases the dying.
  if (_phase == Phase::Emitting) RunCycle(seconds);
  if (!subEmitters.empty()) FeedSubEmitters(seconds);
  MoveParticles(seconds);
}

void ParticleSystem::RunCycle(float seconds) {
  // OnValidate refuses such durations, but code can set one later, and fmod by 0 would give NaN.
  const float cycle = std::max(duration, kShortestCycle);
  const auto fireBursts = [this](float from, float to) {
    for (const Burst& burst : bursts) {
      // The start counts and the end does not, so a burst on the border between two steps fires
      // once.
      if (emissionEnabled && burst.time >= from && burst.time < to) Emit(RoundToInt(Pick(burst.count)));
    }
  };

  const float before = std::exchange(_time, _time + seconds);
  if (_time <= 0) return;
  EmitAtRates(seconds);
  fireBursts(before, _time);
  if (_time < cycle) return;
  if (looping) {
    _time = std::fmod(_time, cycle);
    // Catches the bursts after the wrap: in a cycle of 1, a step from 0.9 to 1.2 fires those from
    // 0.9 on above, and those before 0.2 here.
    fireBursts(0, _time);
  } else {
    _time = cycle;
    _phase = Phase::Finishing;
  }
}

// An effect that removes its object waits for the systems below it, whose particles would go with it.
void ParticleSystem::Finish() {
  const auto isBusy = [this](Object& object) {
    const Ref<ParticleSystem> system = object.Get<ParticleSystem>();
    // A looping system that is still emitting would never end, so it is not waited for. While
    // another is busy the phase stays as it is, and the next step tries again.
    return &object != &Owner() && system && system->IsAlive() && !(system->looping && system->IsEmitting());
  };
  if (stopAction != ParticleStopAction::None && Owner().AnyInTree(Search::Active, isBusy)) return;

  // Set before the message, so that listeners find the system idle and may play it again. They may
  // also destroy it, hence the check that follows.
  _phase = Phase::Idle;
  Owner().Send(&Component::OnParticlesStopped);
  if (IsDestroyed()) return;
  if (stopAction == ParticleStopAction::Deactivate) Owner().SetActive(false);
  if (stopAction == ParticleStopAction::Destroy) Destroy(Owner());
}

void UpdateParticles() {
  Service<Roster<ParticleSystem>>().ForEach([](ParticleSystem& system) { system.Step(DeltaTime()); });
}

}  // namespace engine
