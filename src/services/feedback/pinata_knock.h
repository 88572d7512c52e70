#pragma once

#include "engine/engine.h"

namespace engine {
class Animator;
class Body;
class ParticleSystem;
}  // namespace engine

namespace Kivo::Common {

// A pinata on a rope: a tap knocks it up and to one side, the next tap to the other, and taps in the pause after a
// knock are not heard. Once the taps pass a count one knocks twice as hard, and the count begins again. The boats'
// island and the sky each hang one, with a sound and a reward of their own.
class PinataKnock : public engine::Component {
 public:
  static void Describe(engine::Type<PinataKnock>& type);

  void AddForceOnTouch();

 protected:
  // The knock's own sound, and whatever else it brings; `super` for one twice as hard.
  virtual void OnKnock(bool super) = 0;

 private:
  static constexpr int kSuperHitAfter = 20;  // a tap once the count is past this knocks twice as hard

  void OnStart() override;
  engine::Routine Knock();

  float _touchForce = 600;          // newtons, for one step
  float _timeBetweenClicks = 0.3f;  // seconds
  engine::Ref<engine::ParticleSystem> _squareParticle, _hitParticle, _superHitParticle;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Body> _rigidbody2D;
  int _direction = 1;  // of the next knock along x
  int _counter = 10;
  bool _canClick = true;
};

}  // namespace Kivo::Common
