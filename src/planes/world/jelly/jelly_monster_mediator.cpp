/*
 * Routes the jelly monster's actions: its parts send an action to the single mediator, which
 * answers by switching other parts on or off and notifying them. In one round, sight wakes the
 * stretch and the catch, the mouth reports a plane, the finished catch starts the hold, and taps
 * or a timer end it with a release. The plane caught is shared through PlaneHitTrigger, which Eat
 * fills and other parts read. Each action is recorded after it is handled, because Touch_On
 * depends on the one before.
 */
#include "engine/animation/animator.h"
#include "engine/render/sorting.h"
#include "planes/hero/hero_planes.h"
#include "planes/world/jelly/jelly_monster.h"

namespace Kivo::Planes::JellyMonster {

using engine::Ref;

void JellyMonsterBehaviour::Send(JellyMonsterAction action) const {
  if (const Ref<JellyMonsterMediator> mediator = JellyMonsterMediator::Instance()) mediator->PerformAction(action);
}

void JellyMonsterMediator::Describe(engine::Type<JellyMonsterMediator>& type) {
  type.Field("_mouth", &JellyMonsterMediator::_mouth, engine::Required)
      .Field("_scalling", &JellyMonsterMediator::_scalling, engine::Required)
      .Field("_touchReaction", &JellyMonsterMediator::_touchReaction, engine::Required)
      .Property("IsHolding", &JellyMonsterMediator::IsHolding);
}
ENGINE_COMPONENT(JellyMonsterMediator);

Ref<JellyMonsterMediator> JellyMonsterMediator::Instance() {
  if (!_instance) _instance = engine::Find<JellyMonsterMediator>();
  return _instance;
}

void JellyMonsterMediator::OnCreate() { _instance = this; }

void JellyMonsterMediator::OnStart() {
  _bodySurveillance = Get<JellyMonsterBodySurveillance>();
  _eating = Get<JellyMonsterEating>();
  _liberator = Get<JellyMonsterLiberator>();
  _particle = Get<JellyMonsterParticle>();
  _jellyMonsterAnimator = Get<engine::Animator>();
}

// Sent away with the plane in its mouth, it lets the plane go as it would at the end of the hold.
void JellyMonsterMediator::OnDisable() {
  // The flag is cleared as it is read, so a second disable does not release the same plane again.
  if (std::exchange(_hasPlane, false) && PlaneHitTrigger && _liberator) _liberator->ReleasePlane(*PlaneHitTrigger);
  canBalloonPop = true;
}

void JellyMonsterMediator::OnDestroy() {
  // Only the registered mediator clears the pointer, so another one destroyed later leaves it in
  // place.
  if (_instance.Get() == this) _instance = nullptr;
}

void JellyMonsterMediator::PerformAction(JellyMonsterAction action) {
  switch (action) {
    case JellyMonsterAction::In_Sight:
      _scalling->SetEnabled(true);
      _eating->SetEnabled(true);
      break;
    case JellyMonsterAction::Eat: Eat(); break;
    case JellyMonsterAction::Touch_On:
      // Touch_On is sent once the body has fallen back after a swallow. It switches the taps on
      // only if the hold was the last action handled.
      if (_prevAction == JellyMonsterAction::Timer_On) _touchReaction->SetEnabled(true);
      break;
    case JellyMonsterAction::Timer_On: Hold(); break;
    case JellyMonsterAction::Wiggle:
      if (_jellyMonsterAnimator) _jellyMonsterAnimator->SetTrigger("Wiggle");
      break;
    case JellyMonsterAction::Touch_Counter_Completed: _liberator->Notify(); break;
    case JellyMonsterAction::Release: Release(); break;
  }
  _prevAction = action;
}

void JellyMonsterMediator::Eat() {
  _scalling->Notify();
  if (_jellyMonsterAnimator) {
    _jellyMonsterAnimator->SetTrigger("Mouth");
    _jellyMonsterAnimator->SetTrigger("Eat");
  }
  // Must come before _eating->Notify(), which finds the plane to pull in through this copy.
  PlaneHitTrigger = _mouth->PlaneHitTrigger;
  _hasPlane = static_cast<bool>(PlaneHitTrigger);
  _mouth->SetEnabled(false);
  _eating->Notify();
}

void JellyMonsterMediator::Hold() {
  _liberator->SetEnabled(true);
  canBalloonPop = false;
  if (Controllers::HeroPlanes::instance) Controllers::HeroPlanes::instance->SetHeroTrigger("JellyInTrigger");
  _mouth->Notify();
  _bodySurveillance->Notify();
  _bodySurveillance->SetEnabled(false);
  // The first notice starts the hold timer. The one from Touch_Counter_Completed arrives while it
  // runs and releases at once.
  _liberator->Notify();
}

void JellyMonsterMediator::Release() {
  _scalling->SetEnabled(false);
  _liberator->SetEnabled(false);
  _touchReaction->SetEnabled(false);
  _bodySurveillance->SetEnabled(true);
  _mouth->SetEnabled(true);
  if (Controllers::HeroPlanes::instance) Controllers::HeroPlanes::instance->PlayStunAnimation();
  canBalloonPop = true;
  // PlaneHitTrigger stays set here, because the liberator reads it to free the plane once this
  // action returns.
  _hasPlane = false;
  if (_jellyMonsterAnimator) {
    _jellyMonsterAnimator->SetTrigger("Mouth");
    _jellyMonsterAnimator->SetTrigger("Eject");
  }
  if (PlaneHitTrigger && PlaneHitTrigger->planeBehaviour)
    _particle->SetParticle(PlaneHitTrigger->planeBehaviour->Orientation());
}

}  // namespace Kivo::Planes::JellyMonster
