/*
 * Turns a tap into a push on a physics body, with effects and a hook for the subclass.
 * AddForceOnTouch closes the _canClick gate and starts Knock, which opens it again after the
 * pause. Taps that come before OnStart has found a body are ignored.
 */
#include "services/feedback/pinata_knock.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"

namespace Kivo::Common {

void PinataKnock::Describe(engine::Type<PinataKnock>& type) {
  type.Field("_touchForce", &PinataKnock::_touchForce)
      .Field("_timeBetweenClicks", &PinataKnock::_timeBetweenClicks)
      .Field("_squareParticle", &PinataKnock::_squareParticle)
      .Field("_hitParticle", &PinataKnock::_hitParticle)
      .Field("_superHitParticle", &PinataKnock::_superHitParticle)
      .Field("_animator", &PinataKnock::_animator)
      .Field("_direction", &PinataKnock::_direction)
      .Field("_counter", &PinataKnock::_counter)
      .Field("_canClick", &PinataKnock::_canClick);
}

void PinataKnock::AddForceOnTouch() {
  if (!_canClick || !_rigidbody2D) return;
  _rigidbody2D->Halt();
  // Closed before the routine starts, so a second tap can't start another knock beside it.
  _canClick = false;
  Start(Knock());
}

void PinataKnock::OnStart() { _rigidbody2D = Get<engine::Body>(); }

engine::Routine PinataKnock::Knock() {
  // With the default start of 10, eleven taps see 10 to 20 and are plain, and the twelfth sees 21
  // and is super. That one resets the count to 0 and the increment below makes it 1, so from then
  // on every twenty-first tap is super.
  const bool super = _counter > kSuperHitAfter;
  const float force = super ? _touchForce * 2 : _touchForce;
  _rigidbody2D->AddForce({0, force});
  // The sideways push is as strong as the upward one: 600 each by default, 1200 each for a super
  // knock.
  _rigidbody2D->AddForce({float(_direction) * force, 0});
  if (super && _superHitParticle) _superHitParticle->Play();
  if (_animator) _animator->Play(super ? "SuperHit" : "OnHit");
  if (_squareParticle) _squareParticle->Play();
  if (_hitParticle) _hitParticle->Play();
  if (super) _counter = 0;
  OnKnock(super);
  ++_counter;
  _direction = -_direction;
  co_await engine::Seconds(_timeBetweenClicks);
  _canClick = true;
}

}  // namespace Kivo::Common
