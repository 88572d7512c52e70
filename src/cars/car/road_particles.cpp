// The dust and spray that follow the car's speed, and the road particles that show only while a wheel is down.
#include <vector>

#include "cars/car/car_wheel.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {

// Makes particle systems livelier the faster the car goes, and quiet while it is carried.
class ParticleSpeed final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticleSpeed>& type) {
    type.Field("particle", &ParticleSpeed::particle)
        .Field("_minEmission", &ParticleSpeed::_minEmission)
        .Field("_maxEmission", &ParticleSpeed::_maxEmission)
        .Field("coefficientOfLifetime", &ParticleSpeed::coefficientOfLifetime)
        .Field("coefficientOfEmission", &ParticleSpeed::coefficientOfEmission)
        .Field("coefficientOfDistance", &ParticleSpeed::coefficientOfDistance)
        .Field("particlesTransitionTime", &ParticleSpeed::particlesTransitionTime)
        .Field("minMaxEmission", &ParticleSpeed::minMaxEmission)
        .Field("velocityOverLifeTimeMultiplier", &ParticleSpeed::velocityOverLifeTimeMultiplier)
        .Field("velocityClampValue", &ParticleSpeed::velocityClampValue)
        .Field("clampLifeTimeParticles", &ParticleSpeed::clampLifeTimeParticles)
        .Field("_isLifeOnly", &ParticleSpeed::_isLifeOnly)
        .Field("_isSpread", &ParticleSpeed::_isSpread, engine::ReadOnly)
        .Action("EnableParticles", &ParticleSpeed::EnableParticles)
        .Action("DisableParticles", &ParticleSpeed::DisableParticles);
  }

  void EnableParticles() { Switch(true); }
  void DisableParticles() { Switch(false); }

  std::vector<engine::Ref<engine::ParticleSystem>> particle;
  float _minEmission = 0, _maxEmission = 1;
  float coefficientOfLifetime = 0.05f;
  float coefficientOfEmission = 2;
  float coefficientOfDistance = 5;
  float particlesTransitionTime = 0.05f;
  engine::Vec2 minMaxEmission{10, 90};
  float velocityOverLifeTimeMultiplier = 0;
  float velocityClampValue = 30;
  float clampLifeTimeParticles = 1;
  bool _isLifeOnly = false;
  bool _isSpread = false;

 private:
  void OnCreate() override {
    // An empty reference gets an entry too, so that index i means the same system in particle and
    // in _baseLifetime.
    for (const auto& system : particle) {
      _baseLifetime.push_back(system ? system->startLifetime : engine::FloatRange(1));
    }
    // Everything stays off until the track has loaded and onCarsTrackLoaded switches it on.
    DisableParticles();
  }
  void OnStart() override {
    _carWheel = CarWheel::instance;
    // The body is taken only here: if there is no CarWheel yet, _body stays empty and OnFrame does
    // nothing.
    if (_carWheel) _body = _carWheel->rb2d;
    SceneTransition::onPaintingSceneLoaded.AddListener(this, &ParticleSpeed::DisableParticles);
    SceneTransition::onCarsTrackLoaded.AddListener(this, &ParticleSpeed::EnableParticles);
  }
  void OnDestroy() override {
    SceneTransition::onPaintingSceneLoaded.RemoveListener(this, &ParticleSpeed::DisableParticles);
    SceneTransition::onCarsTrackLoaded.RemoveListener(this, &ParticleSpeed::EnableParticles);
  }

  // Switches the objects that hold the systems, and through _isSpread also the work in OnFrame.
  void Switch(bool on) {
    for (const auto& system : particle) {
      if (system) system->Owner().SetActive(on);
    }
    _isSpread = on;
  }

  void OnFrame() override {
    if (!_isSpread || !_body) return;
    const float vx = _body->Velocity().x;
    const bool carried = _carWheel && _carWheel->isDragging();
    for (std::size_t i = 0; i < particle.size(); ++i) {
      engine::ParticleSystem* system = particle[i].Get();
      if (!system) continue;
      if (_isLifeOnly) {
        // With limits of 0 and 1, speed 5 gives a factor of 0.5, and speed 10 or more gives the
        // full lifetime. This branch comes before the test for carrying, so these systems follow
        // speed alone.
        Scale(*system, _baseLifetime[i], std::clamp(std::abs(vx) / 10, _minEmission, _maxEmission));
        continue;
      }
      if (carried) {
        // Cut to zero at once, without easing. After the car is let go, the lifetime and rate ease
        // up from these zeros.
        system->startLifetime = 0;
        system->rateOverTime = system->rateOverDistance = 0;
        continue;
      }
      // The coefficient divides, so a larger one lets particles live on at higher speeds: with a
      // limit of 1 and a coefficient of 20, speed 10 gives 1 - 0.5 = 0.5, and from speed 20 on the
      // result is 0.
      const float life =
          std::clamp(clampLifeTimeParticles - std::abs(vx / coefficientOfLifetime), 0.f, clampLifeTimeParticles);
      // Each frame closes a fixed share of the gap that is left: at 0.05, a value going from 0
      // towards 1 becomes 0.05, then 0.0975.
      system->startLifetime = engine::Lerp(system->startLifetime.max, life, particlesTransitionTime);
      system->velocityX = std::clamp(vx * velocityOverLifeTimeMultiplier, -velocityClampValue, velocityClampValue);
      // With a coefficient of 2 and limits of 10 and 90, speed 3 gives 6, raised to 10; speed 20
      // gives 40; speed 50 gives 100, cut to 90.
      const float rate = std::clamp(std::abs(vx * coefficientOfEmission), minMaxEmission.x, minMaxEmission.y);
      system->rateOverTime = engine::Lerp(system->rateOverTime, rate, particlesTransitionTime);
      system->rateOverDistance = coefficientOfDistance;
    }
  }

  // Scales from the lifetime saved in OnCreate, not from the current one, or the factors would
  // multiply up frame after frame. A base of 1 to 2 with factor 0.5 gives 0.5 to 1.
  static void Scale(engine::ParticleSystem& system, engine::FloatRange base, float factor) {
    system.startLifetime = engine::FloatRange(base.min * factor);
    system.startLifetime.max = base.max * factor;
  }

  engine::Ref<CarWheel> _carWheel;
  engine::Ref<engine::Body> _body;
  std::vector<engine::FloatRange> _baseLifetime;
};
ENGINE_COMPONENT(ParticleSpeed);

namespace Cars {

// Road dust that flies only while a wheel is on the road.
class OnRoadParticles final : public engine::Component {
 public:
  static void Describe(engine::Type<OnRoadParticles>& type) {
    type.Field("_particles", &OnRoadParticles::_particles)
        .Field("_isSkids", &OnRoadParticles::_isSkids)
        .Action("InvokeParticles", &OnRoadParticles::InvokeParticles)
        .Action("DisableEmission", &OnRoadParticles::DisableEmission);
  }

  void InvokeParticles() {
    // Drops a check that already runs, so calling this twice still leaves a single repeating one.
    CancelCall("emission");
    CallRepeating("emission", kCheckSeconds, kCheckSeconds, [this] { EnableEmission(); });
  }

  void DisableEmission() {
    // The repeating check has to stop first, or its next turn could switch the emission on again.
    CancelCall("emission");
    for (const auto& system : _particles) {
      if (system) system->SetEmission(false);
    }
  }

  void EnableEmission() {
    // Without a wheel this counts as off the road, and the emission is switched off.
    const bool down = _carWheel && _carWheel->CheckWheelOnRoad();
    for (const auto& system : _particles) {
      if (system) system->SetEmission(down);
    }
  }

 private:
  static constexpr float kCheckSeconds = 0.1f;

  void OnStart() override {
    _carWheel = Owner().GetInParents<CarWheel>(engine::Search::IncludeInactive);
    // The wheel learns from its particles whether it skids or not, so this setting overwrites what
    // isSkiing held before.
    if (_carWheel) _carWheel->isSkiing = _isSkids;
    SceneTransition::onCarsTrackLoaded.AddListener(this, &OnRoadParticles::InvokeParticles);
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &OnRoadParticles::DisableEmission);
    // If the track is loaded before this starts, its event has already gone by, so the checks
    // begin here.
    if (SceneTransition::IsTrack()) InvokeParticles();
  }
  void OnDestroy() override {
    SceneTransition::onCarsTrackLoaded.RemoveListener(this, &OnRoadParticles::InvokeParticles);
    SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &OnRoadParticles::DisableEmission);
  }

  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  bool _isSkids = false;
  engine::Ref<CarWheel> _carWheel;
};
ENGINE_COMPONENT(OnRoadParticles);

}  // namespace Cars
}  // namespace Roadvale
