/*
 * Drives the particle systems under an upgrade from the speed of the car's body. Scene events
 * switch the plumes' objects on when a track has loaded and off when the painting scene starts to
 * load, and the same step sets the flag that lets the frame update work. Each frame then reads the
 * horizontal velocity, decides whether the plumes emit, and sets how quickly they play. A loop
 * signal only records a state, which the next frame takes into account.
 */
#include "cars/car/car_wheel.h"
#include "cars/cars_signals.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale::_Upgrades {

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::CarsSignals::CarOnLoopSignal;

// Plumes that puff on the road, quicker the faster the car goes.
class ParticlesController final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticlesController>& type) {
    type.Field("stopWhenNegativeValue", &ParticlesController::stopWhenNegativeValue)
        .Field("_playOnLoops", &ParticlesController::_playOnLoops)
        .Field("_isSpread", &ParticlesController::_isSpread, engine::ReadOnly);
  }

  // Emission is switched only when it changes, since this runs in every frame.
  void SetParticles(bool state) {
    for (const engine::Ref<engine::ParticleSystem>& each : _particles) {
      if (!each) continue;
      if (each->emissionEnabled != state) each->SetEmission(state);
      // At a speed of 4 the share is 0.5 and is raised to 1; at 40 it is 5; at 100 it would be
      // 12.5 and is held at 10. A quiet plume keeps its last speed.
      if (state) each->simulationSpeed = std::clamp(_speed * kSpeedShare, 1.f, 10.f);
    }
  }

  bool stopWhenNegativeValue = false;  // quiet while the car goes backwards

 private:
  void OnCreate() override {
    // Inactive children are included, or plumes already switched off would be missed for good,
    // since the list is filled just once.
    _particles = Owner().GetAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    DisableParticles();
  }

  void OnStart() override {
    if (const auto car = CarWheel::instance) _rigidBody2D = car->rb2d;
  }

  void OnEnable() override {
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &ParticlesController::DisableParticles);
    SceneTransition::onCarsTrackLoaded.AddListener(this, &ParticlesController::EnableParticles);
    Signals::Get<CarOnLoopSignal>().AddListener(this, &ParticlesController::CarOnLoopState);
  }

  void OnDisable() override {
    SceneTransition::onPaintingSceneLoadStart.RemoveListenersOf(this);
    SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this);
    Signals::Get<CarOnLoopSignal>().RemoveListenersOf(this);
  }

  void OnFrame() override {
    if (!_isSpread || !_rigidBody2D) return;
    const float velocity = _rigidBody2D->Velocity().x;
    // Stored before SetParticles, which reads it for the playing speed.
    _speed = std::abs(velocity);
    // With stopWhenNegativeValue off the plumes always emit. With it on they need a velocity above
    // 0, so a standing car is quiet too; at -3 they emit only in a loop with _playOnLoops set.
    SetParticles((_isOnLoop && _playOnLoops) || !stopWhenNegativeValue || velocity > 0);
  }

  void DisableParticles() { SetPlumesActive(false); }
  void EnableParticles() {
    // A second chance to find the body, for when the car did not exist yet at OnStart.
    if (!_rigidBody2D && CarWheel::instance) _rigidBody2D = CarWheel::instance->rb2d;
    SetPlumesActive(true);
  }
  void CarOnLoopState(bool onLoop) { _isOnLoop = onLoop; }

  void SetPlumesActive(bool active) {
    for (const engine::Ref<engine::ParticleSystem>& each : _particles) {
      if (each) each->Owner().SetActive(active);
    }
    // Keeps OnFrame in step with the objects: while they are off it does no work.
    _isSpread = active;
  }

  static constexpr float kSpeedShare = 0.125f;  // normal speed up to 8 units a second, ten times at 80

  bool _playOnLoops = false;  // goes on backwards while upside down in a loop
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  engine::Ref<engine::Body> _rigidBody2D;
  float _speed = 0;
  bool _isSpread = false;
  bool _isOnLoop = false;
};
ENGINE_COMPONENT(ParticlesController);

}  // namespace Roadvale::_Upgrades
