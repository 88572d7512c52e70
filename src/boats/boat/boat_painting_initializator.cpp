/*
 * Stands the current boat in the garage for painting and readies it for the sea afterwards.
 * OnStarted fetches the view and the drag component that the other steps use, so it has to run
 * before them; SetupVehicle then swaps the outline, places the boat and pins its body. OnDisabled
 * gives back the riding outline and the cargo but leaves the drag component off, since BoatView
 * enables it on SceneTransition::onBoatsLoaded.
 */
#include "boats/boat/boat_data.h"
#include "boats/boat/boats_animation.h"
#include "boats/boats_signals.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "boats/hero/hero_eat.h"
#include "boats/hold/drop_to_boat.h"
#include "engine/tween/tween.h"
#include "vehicles/garage/painting_initializator.h"

namespace Boats::Controllers {

using Game::Games::Boats::BoatDrag;
using Game::Games::Boats::DropToBoat;
using Game::Games::Boats::Hero;
using Game::Games::Boats::HeroEat;
using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::BoatsPaintingSceneLoadedSignal;

// Puts the boat on the painting stand, and makes it seaworthy again when the garage closes.
class BoatPaintingInitializator final : public Kivo::Common::PaintingGarage::PaintingInitializator<BoatData> {
  void OnStarted() override {
    _view = vehicleData->currentBoatView;
    _currentBoatDrag = vehicleData->currentBoatDrag;
    Signals::Get<BoatsPaintingSceneLoadedSignal>().Dispatch();
    DisableComponents();
  }

  void SetupVehicle() override {
    _view->SwitchCollider(false);
    SetBoatTransform();
    FreezeBoat();
  }

  // It rocks as if on the water, and settles level.
  void Bounce(engine::Object& boat) override {
    // A call during the 1.2 seconds of rocking is dropped, so that a second punch is not laid over
    // the first.
    if (bounce.IsPlaying()) return;
    bounce = engine::tween::PunchRotation(boat, {0, 0, 7}, 1.2f, {.vibrato = 2, .elasticity = 0.8f});
  }

  void OnDisabled() override {
    // The view is empty if OnStarted has not run, and then there is nothing to put back.
    if (!_view) return;
    _view->SwitchCollider(true);
    AcceptCargo(true);
    ResetBoatDrag();
  }

  // The hold and the hero's mouth would get between the finger and the paint.
  static void AcceptCargo(bool accept) {
    if (const auto hold = DropToBoat::Instance) {
      hold->EnableCollider(accept);
      hold->objectsContainer()->SetActive(accept);
    }
    if (const auto mouth = HeroEat::instance) {
      mouth->eatCollider->SetEnabled(accept);
      mouth->ResetEating();
    }
  }

  void DisableComponents() {
    AcceptCargo(false);
    if (Hero::instance) Hero::instance->Owner().SetActive(true);
    // Rebinding comes before the animator is switched off, so that the boat is painted in its
    // starting pose and not in mid-movement.
    _currentBoatDrag->boatAnimation->boatsAnimator->Rebind();
    _currentBoatDrag->boatAnimation->OnEnableComponents(false);
  }

  void SetBoatTransform() {
    _currentBoatDrag->sortingGroup->sortingOrder = ConstantsBoat::onSceneOrder;
    _view->StandInGarage();
  }

  void FreezeBoat() {
    _currentBoatDrag->JointMove();  // the child may have left in the middle of one
    _currentBoatDrag->ResetFrequency();
    _currentBoatDrag->rigid->Halt();
    // A static body yields to neither forces nor the joint, so the boat keeps its place under the
    // brush.
    _currentBoatDrag->rigid->kind = engine::BodyKind::Static;
    _currentBoatDrag->SetEnabled(false);
  }

  void ResetBoatDrag() {
    // Kinematic, so scripts can move the body again while forces still cannot; BoatFloat adds no
    // force to such a body.
    _currentBoatDrag->rigid->kind = engine::BodyKind::Kinematic;
    _currentBoatDrag->rigid->Halt();
    _currentBoatDrag->SetTouchable(false);
    _currentBoatDrag->sortingGroup->sortingOrder = ConstantsBoat::behindDoorOrder;
    _view->Owner().SetPosition(engine::Vec2(_view->boatScenePosition));
    _currentBoatDrag->boatAnimation->OnEnableComponents(true);
  }

  engine::Ref<BoatView> _view;
  engine::Ref<BoatDrag> _currentBoatDrag;
};
ENGINE_COMPONENT(BoatPaintingInitializator);

}  // namespace Boats::Controllers
