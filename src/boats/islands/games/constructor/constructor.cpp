/*
 * Runs the conveyor on which a boat is put together, department by department, and sends the
 * finished boat off with the hero aboard. MoveDepartment picks an offset and slides the conveyor
 * there; isAction and departMoving stay raised until the slide's callback lowers them, so a path
 * that starts no slide must lower them itself. IslandClose detaches the boat and gives it a
 * FoxBoatMove, which stands by until the manager raises _goToRight. OnOpenReseter takes all of
 * this back for the next visit.
 */
#include "boats/islands/games/constructor/constructor.h"

#include "boats/boat/boat_drag.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "boats/islands/games/constructor/hero_drag.h"
#include "boats/islands/island.h"
#include "boats/shelves/speech_bubble.h"
#include "boats/world/water_effects.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/collider_presses.h"
#include "services/sound/sound.h"

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr int kFinishedBoatLayer = 13;  // "Toys": the ridden boat bumps it

// A missing anchor counts as empty, so callers need no null check of their own.
bool IsEmpty(const Ref<engine::Object>& anchor) { return !anchor || anchor->ChildCount() == 0; }
}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// The finished boat, once the hero is aboard: it waits, then sails off to the right at its own pace. Near the ridden
// boat it is a body that the two can bump; further off it glides, level.
class FoxBoatMove final : public engine::Component {
 public:
  static void Describe(engine::Type<FoxBoatMove>&) {}

 private:
  void OnStart() override {
    _manager = ConstuctorManager::instance;
    rigid = Get<engine::Body>();
    if (const auto bubbles = Owner().GetInChildren<Game::Games::Boats::Water::PoolingWaterBubbles>()) {
      bubbles->InitializeBubbles();
    }
    // Without a body the boat never sails, since OnPhysicsStep needs one as well.
    if (!rigid) return;
    rigid->mass = _massOfRB;
    rigid->angularDrag = _angularDrag;
  }

  void OnPhysicsStep() override {
    if (!_manager || !_manager->_goToRight || !rigid) return;
    const auto ridden = Game::Games::Boats::BoatDrag::instance;
    // With no ridden boat in the world this is false, and the boat glides as a kinematic body.
    const bool near =
        ridden && engine::Distance(ridden->Owner().Position2D(), Owner().Position2D()) < _maxDistanceToChangeRBType;
    if (near) {
      rigid->kind = engine::BodyKind::Dynamic;
    } else {
      // Runs on every step spent far away, so the tilt left by a bump is gone as soon as the
      // ridden boat is out of range.
      rigid->Halt();
      rigid->SetAngle(0);
      rigid->kind = engine::BodyKind::Kinematic;
    }
    const Vec3 at = Owner().Position();
    // The target moves along with the boat, so the speed stays even: 0.005 of 20 is 0.1 units a
    // step, from x 10 to 10.1. Height is kept, while z shrinks towards 0 by the same share, from 2
    // to 1.99.
    Owner().SetPosition(at + _smoothBoatPostion * (Vec3(at.x + 20, at.y, 0) - at));
  }

  float _maxDistanceToChangeRBType = 17;
  Ref<engine::Body> rigid;
  float _smoothBoatPostion = 0.005f;  // of the way to a point 20 ahead, each physics step
  float _angularDrag = 4;
  float _massOfRB = 2;
  Ref<ConstuctorManager> _manager;
};
ENGINE_COMPONENT(FoxBoatMove);

// ---------------------------------------------------------------------------------------------------------------------

void ConstuctorManager::Describe(engine::Type<ConstuctorManager>& type) {
  // Before the parts, which find it when they are created.
  type.Field("constuctor", &ConstuctorManager::constuctor, engine::Required)
      .Field("hero", &ConstuctorManager::hero, engine::Required)
      .Field("heroPos", &ConstuctorManager::heroPos, engine::Required)
      .Field("_initHero", &ConstuctorManager::_initHero, engine::Required)
      .Field("speechBubble", &ConstuctorManager::speechBubble)
      .Field("sound", &ConstuctorManager::sound)
      .Field("isAction", &ConstuctorManager::isAction, engine::ReadOnly)
      .Field("canDragHero", &ConstuctorManager::canDragHero, engine::ReadOnly)
      .Field("canJumpToBoat", &ConstuctorManager::canJumpToBoat, engine::ReadOnly)
      .Field("_cancelAllActions", &ConstuctorManager::_cancelAllActions, engine::ReadOnly)
      .Field("isPosToUpgrade", &ConstuctorManager::isPosToUpgrade, engine::ReadOnly)
      .Field("isOnBoat", &ConstuctorManager::isOnBoat, engine::ReadOnly)
      .Field("jumping", &ConstuctorManager::jumping, engine::ReadOnly)
      .Field("departMoving", &ConstuctorManager::departMoving, engine::ReadOnly)
      .Field("_goToRight", &ConstuctorManager::_goToRight, engine::ReadOnly)
      .Field("_waitForMove", &ConstuctorManager::_waitForMove)
      .Field("_initOffSetOfConveer", &ConstuctorManager::_initOffSetOfConveer)
      .Field("_offSetToChangeConveer", &ConstuctorManager::_offSetToChangeConveer)
      .Field("_baseScale", &ConstuctorManager::_baseScale)
      .Field("_moveDepartmentTime", &ConstuctorManager::_moveDepartmentTime)
      .Field("_bodyPosition", &ConstuctorManager::_bodyPosition)
      .Field("_mastPosition", &ConstuctorManager::_mastPosition)
      .Field("_propellersPosition", &ConstuctorManager::_propellersPosition)
      .Field("_upgradesPosition", &ConstuctorManager::_upgradesPosition)
      .Field("_offSet", &ConstuctorManager::_offSet, engine::ReadOnly)
      .Action("ResetConveer", &ConstuctorManager::ResetConveer)
      .Action("OnOpenReseter", &ConstuctorManager::OnOpenReseter)
      .Action("Next", &ConstuctorManager::Next)
      .Action("IslandClose", &ConstuctorManager::IslandClose)
      .StepOrder(-1);
}
ENGINE_COMPONENT(ConstuctorManager);

void ConstuctorManager::OnCreate() {
  instance = this;
  // Inactive parts are gathered too, so that a reset also reaches those hidden at the start.
  dragShipSides = constuctor->GetAllInChildren<DragShipSide>(engine::Search::IncludeInactive);
  _heroAnimator = hero->Get<engine::Animator>();
  if (_heroAnimator) _heroAnimator->SetTrigger("Greet");
  _goToRight = false;
  _cancelAllActions = false;
  resetHard = true;
  canDragHero = true;
}

void ConstuctorManager::OnAppPause(bool paused) {
  if (!paused) return;
  // Lowered by hand, so that a slide interrupted by the pause cannot leave the conveyor marked as
  // busy.
  departMoving = false;
  isAction = false;
}

void ConstuctorManager::ResetConveer() {
  engine::tween::KillAll(constuctor);
  isAction = false;
  _offSet = _initOffSetOfConveer;
  // With the hero on the boat only the conveyor goes back; hero and parts are left as they are.
  if (!isOnBoat) OnOpenReseter();
  constuctor->SetLocalPosition(Vec3(_offSet, constuctor->LocalPosition().y, constuctor->LocalPosition().z));
  isAction = false;
  canJumpToBoat = false;
}

void ConstuctorManager::OnOpenReseter() {
  // IslandClose clears resetHard, so the first reset after a departure gets past this line even
  // while _cancelAllActions is set.
  if (_cancelAllActions && resetHard && !jumping) return;
  _offSet = _initOffSetOfConveer;
  // Old tweens go first; killing them after the next line would take the new scale tween with
  // them.
  engine::tween::KillAll(hero);
  engine::tween::Scale(*hero, Vec3(0.8f, 0.8f, 1), 0.1f);
  engine::tween::KillAll(this);
  // A departure still waiting must be stopped here, or it would raise _goToRight after the reset
  // had cleared it.
  _myTween.Kill();
  if (_boatMove) engine::DestroyNow(_boatMove);
  isOnBoat = _goToRight = _cancelAllActions = canJumpToBoat = false;
  canDragHero = resetHard = true;
  jumping = false;
  isAction = false;
  departMoving = false;
  if (HeroDrag::instance) HeroDrag::instance->StopJump();
  // The parent comes before the angle and position, which are local: the values of _initHero only
  // fit under the parent of _initHero.
  hero->SetParent(_initHero->Parent());
  hero->SetLocalAngle(0);
  hero->SetLocalPosition(_initHero->LocalPosition());
  if (const auto body = hero->Get<engine::Body>()) {
    body->Halt();
    body->kind = engine::BodyKind::Kinematic;
  }
  if (const auto parent = Owner().Parent()) {
    if (const auto shipyard = parent->GetInParents<engine::Animator>()) shipyard->SetBool("Hit", false);
  }
  if (_heroAnimator) {
    _heroAnimator->Rebind();
    _heroAnimator->SetBool("IsOnBoat", false);
  }
  for (const auto& part : dragShipSides) {
    // The list was made once in OnCreate, so a part may have been destroyed since.
    if (part) part->IslandReset();
  }
}

float ConstuctorManager::DepartmentOf(PartType part) const {
  switch (part) {
    case PartType::Body: return _bodyPosition;
    case PartType::Mast: return _mastPosition;
    case PartType::Upgrades: return _upgradesPosition;
    case PartType::Propellers: return _propellersPosition;
    case PartType::None: break;
  }
  return _initOffSetOfConveer;
}

void ConstuctorManager::CheckOffSet(PartType part) { _offSet = DepartmentOf(part); }

void ConstuctorManager::MoveDepartment(bool next, PartType part) {
  departMoving = isAction = true;
  if (!next) {
    if (sound) sound->PlaySound();
    Previous(part);
    onMove.Dispatch();
    return;
  }
  if (part == PartType::Upgrades) {
    // No department follows the upgrades, and without a slide no callback would lower the flags.
    departMoving = isAction = false;
    return;
  }
  CheckOffSet(part);
  // A propeller is already on: its department is passed by.
  if (!IsEmpty(propellerBigPosition) || (!IsEmpty(propellerPosition) && _offSet == _mastPosition)) {
    _offSet = _propellersPosition;
  }
  if (part == PartType::Body) canDragHero = canJumpToBoat = true;
  Next();
}

void ConstuctorManager::Next() {
  // Every third move makes the hero show off: from 0 the counter goes to 1, then 2, and the third
  // call fires the trigger and starts again. Resets do not touch the count.
  if (_counter == 2) {
    if (_heroAnimator) _heroAnimator->SetTrigger("Show");
    _counter = 0;
  } else {
    ++_counter;
  }
  if (sound) sound->PlaySound();
  engine::tween::KillAll(constuctor);
  // Going on means one step past the department in _offSet, while Previous stops at the department
  // itself. With a department at 0 and a step of 10, Next slides to -10 and Previous to 0.
  engine::tween::LocalMoveX(*constuctor, _offSet - _offSetToChangeConveer, _moveDepartmentTime)
      .OnComplete(this, [this] { isAction = departMoving = false; });
}

void ConstuctorManager::Previous(PartType part) {
  // Tests the department chosen last, so it has to come before CheckOffSet overwrites _offSet.
  // With the mast still missing there, the conveyor only goes back for the body.
  if (_offSet == _mastPosition && IsEmpty(constructMastPosition) && part != PartType::Body) {
    isAction = departMoving = false;
    return;
  }
  CheckOffSet(part);
  if (sound) sound->PlaySound();
  engine::tween::KillAll(constuctor);
  engine::tween::LocalMoveX(*constuctor, _offSet, _moveDepartmentTime).OnComplete(this, [this, part] {
    if (part == PartType::Body) {
      // Changed when the slide ends, so until then the hero may still jump if he could before.
      canJumpToBoat = false;
      canDragHero = true;
    }
    isAction = departMoving = false;
  });
}

void ConstuctorManager::IslandClose() {
  isAction = canJumpToBoat = resetHard = false;
  isOnBoat = true;
  if (const auto parent = Owner().Parent()) {
    if (const auto shipyard = parent->GetInParents<engine::Animator>()) shipyard->SetBool("Hit", true);
  }
  if (Owner().ChildCount() == 0) return;
  engine::Object& boat = Owner().Child(0);
  // GetOrAdd keeps a second close from putting two movers on one boat, which would double its
  // speed.
  _boatMove = &boat.GetOrAdd<FoxBoatMove>();
  boat.SetLayer(kFinishedBoatLayer);
  if (const auto island = Owner().GetInParents<Game::Games::Boats::Island>()) island->Close();
  // Cut loose from the island, the boat can sail on independently of its former parent.
  boat.SetParent(nullptr);
  hero->SetParent(&boat);
  if (_heroAnimator) _heroAnimator->SetBool("IsOnBoat", true);
  // Set in world space after the change of parent, so the hero lands on heroPos whatever the
  // boat's own transform is.
  hero->SetPosition(heroPos->Position());
  PlayRandomHeroFunAnimation();
  _myTween.Kill();
  // FoxBoatMove checks this flag on each physics step, so raising it is all it takes to set sail.
  _myTween = engine::tween::After(this, _waitForMove, [this] { _goToRight = true; });
}

void ConstuctorManager::PlayRandomHeroFunAnimation() {
  // This is the shared Hero instance, not the hero member that was just put aboard. If there is
  // none, the departure goes on without the animation.
  const auto ridingHero = Game::Games::Boats::Hero::instance;
  if (!ridingHero) return;
  ridingHero->SetAnimationTrigger("funTrigger");
  ridingHero->SetIntAnimation("random", engine::RandomRange(0, 2));
}
