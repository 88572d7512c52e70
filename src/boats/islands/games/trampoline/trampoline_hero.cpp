// The hero on the trampoline: the one of the boat's home, brought in for it, and the finger that pulls him.
#include "boats/boat/boat_data.h"
#include "boats/islands/games/trampoline/trampoline.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"
#include "services/touch/touch_target_dispatcher.h"

using engine::Vec2;
using engine::Vec3;

// A finger on the hero pulls him by a target joint, within the hero's bounds.
class TrampolineHeroDrag final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<TrampolineHeroDrag>& type) {
    type.Field("_touchBegan", &TrampolineHeroDrag::_touchBegan, engine::ReadOnly);
  }

  void SetupDrag(engine::Ref<engine::Body> body, engine::Ref<TrampolineController> controller) {
    _heroRiggidBody = body;
    _trampolineController = controller;
    _heroTargetJoint2D = Get<engine::TargetJoint>();
  }
  // Shared by TouchEnded and ResetHero. It lets go of the hero but leaves the trampoline's state
  // alone, so a caller that ends a real drag has to set the next state itself.
  void ResetDrag() {
    _touchBegan = false;
    _touchId = -1;
    if (_heroTargetJoint2D) _heroTargetJoint2D->SetEnabled(false);
  }
  // Until the first call the bounds are all zero, and TouchMoved would clamp each target to the
  // world's origin.
  void ResetDragBounds(Bounds bounds) { _trampolineBounds = bounds; }

  // One finger holds the hero at a time: a second is refused until the first is lifted. A hero
  // without a target joint, or a trampoline that is Disabled, takes no touch at all.
  bool TouchBegan(Vec2 position, int fingerId) override {
    if (_touchBegan || !_heroTargetJoint2D ||
        _trampolineController->State() == TrampolineController::TrampolineStates::Disabled) {
      return false;
    }
    _touchBegan = true;
    _touchId = fingerId;
    // Keeps the grabbed spot under the finger, so the hero's centre doesn't jump to it. With the
    // hero at (2, 3) and the finger at (2.5, 3.5) the offset is (-0.5, -0.5); a move to (4, 5)
    // then aims at (3.5, 4.5).
    _touchOffset = Owner().Position2D() - Vec2(engine::ScreenToWorld(position));
    _heroTargetJoint2D->SetEnabled(true);
    _trampolineController->SetState(TrampolineController::TrampolineStates::Dragging);
    return true;
  }
  void TouchMoved(Vec2 position, int fingerId) override {
    if (!_touchBegan || fingerId != _touchId) return;
    const Vec2 to = Vec2(engine::ScreenToWorld(position)) + _touchOffset;
    const Bounds& b = _trampolineBounds;
    // Each axis is limited by itself, so a finger outside the bounds still slides the hero along
    // their edge. std::clamp needs min no greater than max, which the bounds must keep.
    _heroTargetJoint2D->target = {std::clamp(to.x, b.minX, b.maxX), std::clamp(to.y, b.minY, b.maxY)};
  }
  // Only the finger that began the drag may end it. No force is applied here: DragEnded hands the
  // throw over to the controller.
  void TouchEnded(Vec2, int fingerId) override {
    if (!_touchBegan || fingerId != _touchId) return;
    ResetDrag();
    _heroRiggidBody->freezeRotation = true;
    _trampolineController->SetState(TrampolineController::TrampolineStates::DragEnded);
  }
  // A touch that the system breaks off counts as a lifted finger, or the hero would stay hung on
  // the joint.
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }

 private:
  void OnEnable() override {
    if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(this, 10, false);
  }
  // The dispatcher was given a plain `this`, so it must be taken back here. Forgetting the touch
  // makes late moves and ends of the same finger do nothing.
  void OnDisable() override {
    if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
    _touchBegan = false;
  }

  engine::Ref<TrampolineController> _trampolineController;
  Bounds _trampolineBounds;
  engine::Ref<engine::Body> _heroRiggidBody;
  bool _touchBegan = false;
  int _touchId = -1;
  Vec2 _touchOffset{0};
  engine::Ref<engine::TargetJoint> _heroTargetJoint2D;
};
ENGINE_COMPONENT(TrampolineHeroDrag);

// ---- The hero ----

void TrampolineHeroController::Describe(engine::Type<TrampolineHeroController>& type) {
  type.Field("_trampolineController", &TrampolineHeroController::_trampolineController, engine::Required)
      .Field("_heroOffsetY", &TrampolineHeroController::_heroOffsetY)
      .Field("_landingOffset", &TrampolineHeroController::_landingOffset)
      .Field("_trampolineMiddlePosition", &TrampolineHeroController::_trampolineMiddlePosition)
      .Field("_maxDragForceDistance", &TrampolineHeroController::_maxDragForceDistance)
      .Field("_heroPosition", &TrampolineHeroController::_heroPosition, engine::Required)
      .Field("_heroes", &TrampolineHeroController::_heroes);
}
ENGINE_COMPONENT(TrampolineHeroController);

void TrampolineHeroController::CreateHeroInstance() {
  // With no heroes listed heroTransform stays null, which ResetHero and SetActiveHero check before
  // they touch anything.
  if (_heroes.empty()) return;
  // Without boat data the home is None, which is also the default garageType, so an entry left at
  // its default is the one found.
  const IslandType home = BoatData::instance ? BoatData::instance->Island() : IslandType::None;
  const auto fitting = std::ranges::find(_heroes, home, &TramplineHero::garageType);
  // The first serves a boat from any other home, so that the island always runs.
  const TramplineHero& chosen = fitting != _heroes.end() ? *fitting : _heroes.front();
  heroTransform = engine::Instantiate(chosen.heroPrefab, {.parent = &Owner(), .position = _heroPosition->Position()});
  heroRiggidBody = heroTransform->Get<engine::Body>();
  _heroAnimator = heroTransform->Get<engine::Animator>();
  if (_heroAnimator) _heroAnimator->keepState = true;
  // The drag sits on the hero itself, since SetupDrag looks for the target joint on its own object
  // and TouchBegan measures from its own position.
  _heroDrag = &heroTransform->Add<TrampolineHeroDrag>();
  _heroDrag->SetupDrag(heroRiggidBody, _trampolineController);
  // The hero waits unseen until SetActiveHero turns him on.
  heroTransform->SetActive(false);
}

// Puts the hero back to the pose of _heroPosition, scale included, and ends any drag.
void TrampolineHeroController::ResetHero() {
  if (!heroTransform) return;
  heroRiggidBody->Halt();
  heroRiggidBody->angularDrag = 0;
  heroTransform->SetPosition(_heroPosition->Position());
  heroTransform->SetRotation(_heroPosition->Rotation());
  heroTransform->SetLocalScale(_heroPosition->LocalScale());
  _heroDrag->ResetDrag();
  // The drag gets a copy, so the controller must have worked out its bounds before this call;
  // later changes reach the drag only at the next reset.
  _heroDrag->ResetDragBounds(_trampolineController->GetTampolineBounds());
}

void TrampolineHeroController::SetActiveHero(bool active, float, float) {
  if (!heroTransform) return;
  heroTransform->SetActive(active);
  // A kinematic body ignores gravity and forces, so the hero can't fall while he is put away.
  heroRiggidBody->kind = active ? engine::BodyKind::Dynamic : engine::BodyKind::Kinematic;
  heroRiggidBody->freezeRotation = true;
}

// Turns the trampoline's state into animator parameters. Disabled and DragEnded have no case: they
// keep the pose of the state before and only write JumpPower and the same flags again.
void TrampolineHeroController::SetAnimatorState(TrampolineController::TrampolineStates state, int jumpPower) {
  using States = TrampolineController::TrampolineStates;
  if (!_heroAnimator) return;
  _heroAnimator->SetInt("JumpPower", jumpPower);
  switch (state) {
    case States::Landing:
      _currentAnimatorState = HeroAnimatorState::Falling;
      if (IsLandingHero()) _heroAnimator->SetTrigger("Landing");
      break;
    case States::Landed:
      _currentAnimatorState = HeroAnimatorState::Staying;
      _heroAnimator->SetTrigger("Landing");
      break;
    case States::Standing:
      _currentAnimatorState = HeroAnimatorState::Staying;
      // A landing trigger may still be pending from Landing or Landed; cleared, it can't start
      // that animation late. Jumping and Dragging do the same.
      _heroAnimator->ResetTrigger("Landing");
      break;
    case States::Jumping:
      _currentAnimatorState = HeroAnimatorState::Jumping;
      _heroAnimator->ResetTrigger("Landing");
      break;
    case States::Dragging:
      _currentAnimatorState = HeroAnimatorState::Dragging;
      UpdateDragForce();
      _heroAnimator->ResetTrigger("Landing");
      break;
    default: break;
  }
  // All three flags come from one value, so at most one is true; Staying is told by all three
  // being false.
  SetAnimatorStates(_currentAnimatorState == HeroAnimatorState::Jumping,
                    _currentAnimatorState == HeroAnimatorState::Falling,
                    _currentAnimatorState == HeroAnimatorState::Dragging);
}

// Doesn't check for an animator, as SetAnimatorState has already returned without one. A direct
// caller must make sure of it.
void TrampolineHeroController::SetAnimatorStates(bool jumping, bool falling, bool dragging) {
  _heroAnimator->SetBool("IsJumping", jumping);
  _heroAnimator->SetBool("IsFalling", falling);
  _heroAnimator->SetBool("IsDragging", dragging);
}

void TrampolineHeroController::UpdateDragForce() {
  const float feet = _heroPosition->Position().y - _heroOffsetY;
  const float m = _trampolineMiddlePosition;
  const int power =
      feet > m
          ? 0
          : static_cast<int>(engine::Lerp(0.f, 4.f, (m - _maxDragForceDistance) - feet / (m - _maxDragForceDistance)));
  _heroAnimator->SetInt("DragPower", power);
}
