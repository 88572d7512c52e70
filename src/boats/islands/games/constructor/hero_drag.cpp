/*
 * Lets a finger drag the hero by a target joint and sends it aboard the boat, either on a release
 * over the hull or on a tap. Touch callbacks steer the physics body, trigger callbacks track
 * whether the hero is over the hull, and the end of a touch chooses between the jump and the way
 * home. State shared with the boat's parts lives on ConstuctorManager: isAction is up while the
 * hero is held, and _cancelAllActions, raised for the jump, turns away later touches. The jump's
 * last step calls the manager's IslandClose.
 */
#include "boats/islands/games/constructor/hero_drag.h"

#include "boats/constants_boat.h"
#include "boats/islands/games/constructor/constructor.h"
#include "boats/shelves/speech_bubble.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr std::string_view kIsOnBoat = "IsOnBoat";
constexpr std::string_view kJump = "Jump";
constexpr std::string_view kLand = "Land";

}  // namespace

void HeroDrag::Describe(engine::Type<HeroDrag>& type) {
  type.Field("_targetJointFreq", &HeroDrag::_targetJointFreq)
      .Field("_speechBubbleFadeDuration", &HeroDrag::_speechBubbleFadeDuration)
      .Field("_delayBeforeJump", &HeroDrag::_delayBeforeJump)
      .Field("_onDragJumpForce", &HeroDrag::_onDragJumpForce)
      .Field("isPosition", &HeroDrag::isPosition, engine::ReadOnly)
      .Field("isDragging", &HeroDrag::_touchBegan, engine::ReadOnly);
}
ENGINE_COMPONENT(HeroDrag);

void HeroDrag::OnStart() {
  rigid = Get<engine::Body>();
  _animator = Get<engine::Animator>();
  AddJoint2D();
}

// A joint already on the object is reused. It starts disabled, and TouchBegan turns it on for the
// length of a touch.
void HeroDrag::AddJoint2D() {
  joint = &Owner().GetOrAdd<engine::TargetJoint>();
  joint->frequency = _targetJointFreq;
  joint->autoTarget = true;
  joint->SetEnabled(false);
}

void HeroDrag::OnEnable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(this, 10, false);
}

void HeroDrag::OnDisable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
}

// A touch still marked as held when the app comes back is ended here, since its end may not have
// arrived during the pause.
void HeroDrag::OnAppPause(bool paused) {
  if (!paused && _touchBegan) HeroDragEnded();
}

void HeroDrag::OnTriggerEnter(engine::Collider& other) {
  if (other.Owner().HasTag(ConstantsBoat::shipSideTag)) isPosition = true;
}

void HeroDrag::OnTriggerExit(engine::Collider& other) {
  if (other.Owner().HasTag(ConstantsBoat::shipSideTag)) isPosition = false;
}

bool HeroDrag::TouchBegan(Vec2 position, int fingerId) {
  const auto manager = ConstuctorManager::instance;
  if (_touchBegan || !manager || manager->_cancelAllActions || !manager->Owner().IsActive() || !rigid || !joint) {
    return false;
  }
  // Stops the glide home of an earlier release, which would otherwise pull against the finger.
  engine::tween::KillAll(&Owner());
  _touchBegan = true;
  _touchId = fingerId;
  manager->isAction = true;
  rigid->kind = engine::BodyKind::Dynamic;
  // Keeps the grip where the finger took hold. With the hero at x 2 and the finger at 1.5 the
  // offset is 0.5, so a finger at 3 aims the joint at 3.5.
  _offset = Owner().Position2D() - Vec2(engine::ScreenToWorld(position));
  joint->SetEnabled(true);
  rigid->freezeRotation = true;
  return true;
}

void HeroDrag::TouchMoved(Vec2 position, int fingerId) {
  const auto manager = ConstuctorManager::instance;
  // canDragHero is tested here and not in TouchBegan, so a hero that may not be dragged yet still
  // accepts a touch.
  if (!_touchBegan || fingerId != _touchId || !manager || manager->_cancelAllActions || !manager->canDragHero) return;
  joint->autoTarget = false;
  joint->target = Vec2(engine::ScreenToWorld(position)) + _offset;
  if (manager->speechBubble) manager->speechBubble->FadeOutWithChildren(_speechBubbleFadeDuration);
  // The lean follows the horizontal speed, held to 30 either way, and closes 0.3 of the gap per
  // move: at speed 50 an upright hero turns to 9, then to 15.3.
  rigid->SetAngle(engine::Lerp(rigid->Angle(), std::clamp(rigid->Velocity().x, -30.f, 30.f), 0.3f));
}

void HeroDrag::TouchEnded(Vec2, int fingerId) {
  if (_touchBegan && fingerId == _touchId) HeroDragEnded();
}

// Let go over the hull it boards; anywhere else it goes home. Either way the next touch is free at once, since the
// tap that follows a release may be the one that sends it aboard.
void HeroDrag::HeroDragEnded() {
  _touchBegan = false;
  _touchId = -1;
  rigid->freezeRotation = false;
  joint->SetEnabled(false);
  joint->autoTarget = true;
  rigid->kind = engine::BodyKind::Kinematic;
  rigid->Halt();  // a kinematic body keeps the speed the finger gave it, and would drift off the boat
  const auto manager = ConstuctorManager::instance;
  if (!manager) return;
  if (manager->canJumpToBoat && isPosition) {
    manager->isAction = manager->_cancelAllActions = true;
    JumpToBoat();
  } else {
    engine::tween::KillAll(&Owner());
    rigid->SetAngle(0);
    Owner().SetLocalAngle(0);
    engine::tween::Move(Owner(), manager->_initHero->Position(), 0.5f).OnComplete(this, [this] {
      const auto manager = ConstuctorManager::instance;
      // The jump may have started while the hero was gliding home; the bubble must then stay
      // hidden.
      if (manager && manager->speechBubble && !manager->jumping) {
        manager->speechBubble->FadeInWithChildren(_speechBubbleFadeDuration);
      }
    });
  }
  manager->isAction = false;
}

void HeroDrag::TouchClick(Vec2, int fingerId) {
  const auto manager = ConstuctorManager::instance;
  if ((_touchBegan && fingerId == _touchId) || !manager || manager->_cancelAllActions) return;
  // When boarding is not possible, the tap is answered with a greeting instead of a jump.
  if (manager->isAction || !manager->canJumpToBoat) {
    if (_animator) _animator->SetTrigger("Greet");
    return;
  }
  manager->isAction = manager->_cancelAllActions = true;
  JumpToBoat();
}

void HeroDrag::JumpToBoat() {
  ConstuctorManager& manager = *ConstuctorManager::instance;
  manager.isAction = manager._cancelAllActions = true;
  if (manager.speechBubble) manager.speechBubble->OnIslandClose();
  manager.jumping = true;
  manager.canDragHero = manager.canJumpToBoat = false;
  _heroJumpToBoatSequence.Kill();
  engine::tween::KillAll(&Owner());
  if (_animator) _animator->SetBool(kIsOnBoat, true);
  // The seat is read once, before the jump, so the boat has to stay where it is until the hero
  // lands.
  const Vec3 seat = manager.heroPos->Position();
  _heroJumpToBoatSequence = engine::Sequence(this);
  if (isPosition) {
    if (_animator) _animator->SetTrigger(kLand);
    _heroJumpToBoatSequence.Append(engine::tween::Jump(Owner(), seat, _onDragJumpForce, 1, 1));
  } else {
    if (_animator) _animator->SetTrigger(kJump);
    _heroJumpToBoatSequence.AppendInterval(_delayBeforeJump)
        .Append(engine::tween::Jump(Owner(), seat, 2, 1, 1.24f).SetEase(engine::Ease::OutSine));
  }
  // jumping is lowered before IslandClose, so the manager no longer sees a hero in the air when it
  // closes the island.
  _heroJumpToBoatSequence.AppendCall(this, [] {
    const auto manager = ConstuctorManager::instance;
    if (!manager) return;
    manager->jumping = false;
    manager->IslandClose();
  });
}
