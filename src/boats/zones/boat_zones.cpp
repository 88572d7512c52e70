/*
 * Holds trigger components that act on a boat while it overlaps them: a push on its body, a swap
 * of the force factor shared through BoatFloat::instance, and a switch for an animator and its
 * particles. The push goes through BoatDetection and so concerns the boat of BoatDrag::instance,
 * while the other two go by the boat tag. Each changes state on exit as well, so enter or stay and
 * exit have to be edited together.
 */
#include "boats/boat/boat_float.h"
#include "boats/constants_boat.h"
#include "boats/zones/boat_detection.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"

namespace Game::Games::Boats {

// Pushes the boat along its own axes, unless the child holds it.
class BoatForce final : public BoatDetection {
 public:
  static void Describe(engine::Type<BoatForce>& type) {
    type.Field("_value", &BoatForce::_value)
        .Field("_valueForSubmarines", &BoatForce::_valueForSubmarines)
        .Field("_massOfSubmarines", &BoatForce::_massOfSubmarines);
  }

 private:
  void OnBoatStay(BoatDrag& boat) override {
    if (boat.isDraging) return;
    engine::Body& body = *boat.rigid;
    // Rotation is freed on each stay step and locked again on exit, so the hull can tilt only
    // while the zone carries it.
    body.freezeRotation = false;
    // Turning the force by the body's angle keeps it aligned with the hull. With the default limit
    // of 2, a mass of exactly 2 takes _value and 2.5 takes _valueForSubmarines.
    body.AddForce(engine::Rotated(body.mass > _massOfSubmarines ? _valueForSubmarines : _value, body.Angle()));
  }
  void OnBoatExit(BoatDrag& boat) override { boat.rigid->freezeRotation = true; }

  engine::Vec2 _value{0, 1};
  engine::Vec2 _valueForSubmarines{0, 1};
  float _massOfSubmarines = 2;  // any boat above it counts as one
};
ENGINE_COMPONENT(BoatForce);

}  // namespace Game::Games::Boats

using Game::Games::Boats::BoatDrag;
using Game::Games::Boats::BoatFloat;

// A stretch of sea with a sailing force of its own.
class ChangeBoatSpeed final : public engine::Component {
 public:
  static void Describe(engine::Type<ChangeBoatSpeed>& type) {
    type.Field("_forceFactor", &ChangeBoatSpeed::_forceFactor)
        .Field("_onSandForceFactor", &ChangeBoatSpeed::_onSandForceFactor);
  }

 private:
  static bool Concerns(const engine::Collider& other) {
    return other.HasTag(ConstantsBoat::boatTag) && BoatFloat::instance && BoatDrag::instance;
  }

  void OnStart() override {
    // Read once, at start and not at each entry; the exit puts this value back.
    if (BoatFloat::instance) _initForceFactor = BoatFloat::instance->forceFactor;
  }
  void OnTriggerStay(engine::Collider& other) override {
    if (!Concerns(other)) return;
    // Written on every stay step, so the factor follows onSand as it changes inside the zone: by
    // default 200 on sand and 120 off it.
    BoatFloat::instance->forceFactor = BoatDrag::instance->onSand ? _onSandForceFactor : _forceFactor;
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (Concerns(other)) BoatFloat::instance->forceFactor = _initForceFactor;
  }

  float _forceFactor = 120;
  float _onSandForceFactor = 200;
  float _initForceFactor = 0;
};
ENGINE_COMPONENT(ChangeBoatSpeed);

// A prop that stirs while the boat is in its trigger.
class BoatCollisionDetector final : public engine::Component {
 public:
  static void Describe(engine::Type<BoatCollisionDetector>& type) {
    type.Field("_particles", &BoatCollisionDetector::_particles)
        .Field("parameterName", &BoatCollisionDetector::parameterName, engine::Required)
        .Field("_animator", &BoatCollisionDetector::_animator, engine::Required);
  }

 private:
  void OnStart() override { Stir(false); }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.HasTag(ConstantsBoat::boatTag)) Stir(true);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.HasTag(ConstantsBoat::boatTag)) Stir(false);
  }

  void Stir(bool on) {
    _animator->SetBool(parameterName, on);
    for (const auto& system : _particles) system->SetEmission(on);
  }

  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  std::string parameterName;  // the animator's bool
  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(BoatCollisionDetector);

// Marks a boat.
class BoatClick final : public engine::Component {};
ENGINE_COMPONENT(BoatClick);
