/*
 * Turns touches into carrying, tapping and dropping. A touch frees the thing from its shelf, wakes
 * its body and switches on a joint, whose target then follows the finger until release; a tap
 * sends the thing to the hold instead. Stop and Play switch the body between held and simulated,
 * while _isActive separately decides whether touches are accepted. Parent changes wait for the end
 * of the frame.
 */
#include "boats/touch/object_drag.h"

#include "boats/hold/drop_to_boat.h"
#include "boats/islands/island.h"
#include "boats/ride/boat_scene_controller.h"
#include "boats/shelves/object_on_shelf.h"
#include "boats/touch/collectible_object_position.h"
#include "boats/touch/object_view.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"
#include "services/extended_methods.h"

namespace Game::Games::Boats {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

void ObjectDrag::Describe(engine::Type<ObjectDrag>& type) {
  type.Field("joint", &ObjectDrag::joint)
      .Field("_isDropingWithBoatChase", &ObjectDrag::_isDropingWithBoatChase)
      .Field("_isEatable", &ObjectDrag::_isEatable)
      .Field("canDropToBoat", &ObjectDrag::canDropToBoat)
      .Field("_order", &ObjectDrag::_order)
      .Field("_onShelfOffset", &ObjectDrag::_onShelfOffset)
      .Field("_onShelfRotation", &ObjectDrag::_onShelfRotation)
      .Field("_onClick", &ObjectDrag::_onClick)
      .Field("_onDrag", &ObjectDrag::_onDrag)
      .Field("_onBusyTouch", &ObjectDrag::_onBusyTouch)
      .Field("touching", &ObjectDrag::touching, engine::ReadOnly)
      .Field("isActive", &ObjectDrag::_isActive, engine::ReadOnly)  // whether touches take it
      .Action("Play", &ObjectDrag::Play)
      .Action("Stop", &ObjectDrag::Stop);
}
ENGINE_COMPONENT(ObjectDrag);

void ObjectDrag::OnCreate() {
  SetDefaultParent();
  if (const Ref<engine::SpriteRenderer> sprite = Get<engine::SpriteRenderer>()) {
    // A sprite's own order overrides the configured one, whereas a sorting group that is added
    // here takes the configured order.
    _sorting = sprite;
    _order = sprite->sortingOrder;
  } else if (!(_sorting = Get<engine::SortingGroup>())) {
    _sorting = Owner().Add<engine::SortingGroup>();
    SetOrder();
  }
  _collider = Get<engine::Collider>();
  if ((rigid = Get<engine::Body>())) {
    rigid->continuous = true;
    AddJoint2D();
  }
  // The size at creation counts as the natural one, and SetScale multiplies it later.
  _scale = Owner().LocalScale();
  _currentLayer = Owner().Layer();
  OnAwaken();
}

void ObjectDrag::OnStart() {
  _objectOnShelf = Owner().GetInParents<ObjectOnShelf>();
  SceneTransition::onBoatsLoaded.AddListener(this, &ObjectDrag::SetDefaultParent);
}

void ObjectDrag::OnTouchBegan(Vec2 point, int /*touchId*/) {
  // The shelf must hear of the touch before _isActive is tested, because DropOut is what activates
  // a thing still lying on it. Clearing the reference means that it is told only once.
  if (const Ref<ObjectOnShelf> shelf = std::exchange(_objectOnShelf, {})) shelf->DropOut();
  LiftOffIsland();
  if (!_isActive) return _onBusyTouch.Dispatch();

  _onDrag.Dispatch();
  OnBeginDrag.Dispatch(point);
  ResetParent();
  touching = true;
  isDroppedToBoat = false;
  // Read before Play, which turns the trigger off and would make every collider look solid.
  if (!_collider->IsTrigger()) _canReenterTrigger = true;
  // Keeps the gap between finger and thing, so that it doesn't jump to the fingertip: a thing at
  // (4, 2) touched at (3, 2) keeps (1, 0), and a finger at (5, 5) then aims it at (6, 5).
  _touchOffset = Owner().Position2D() - Vec2(engine::ScreenToWorld(point));
  SetOrder();
  if (!rigid) return;
  Play();
  // The target is set to the present position before the joint goes on, so the joint doesn't pull
  // towards an old target.
  joint->target = Owner().Position2D();
  joint->SetEnabled(true);
}

void ObjectDrag::OnTouchMoved(Vec2 point, int /*touchId*/) {
  if (!_isActive || !rigid) return;
  joint->target = Vec2(engine::ScreenToWorld(point)) + _touchOffset;
  OnDragging.Dispatch(point);
}

void ObjectDrag::OnTouchEnded(Vec2 point, int /*touchId*/) {
  // It may have been switched on or off under the finger.
  if (!std::exchange(touching, false) || !rigid) return;
  // The joint lets go even if the thing was deactivated while held; only the order and the event
  // below depend on that.
  joint->SetEnabled(false);
  if (!_isActive) return;
  SetOrder(kLooseOrder);
  OnDragEnd.Dispatch(point);
}

void ObjectDrag::OnClick() {
  if (!_isActive) return;
  RaiseClick();
  JumpToBoat();
}

void ObjectDrag::RaiseClick() {
  _onClick.Dispatch();
  OnTap.Dispatch();
}

void ObjectDrag::JumpToBoat() {
  if (!canDropToBoat || !DropToBoat::Instance) return;
  DropToBoat::Instance->DropIn(*this, _isDropingWithBoatChase, DropToBoat::kDropDuration, DropToBoat::kJumpPower);
  LiftOffIsland();
  // With this cleared, a touch end that arrives after the jump has begun returns early and leaves
  // the order alone.
  touching = false;
}

// Brings it nearer than its island, for the next touch to find.
void ObjectDrag::LiftOffIsland() {
  const Ref<CollectibleObjectPosition> record = Get<CollectibleObjectPosition>();
  if (record && record->isOnIsland()) ExtendedMethods::SetLocalPositionZ(Owner(), -1);
}

// Leaves _isActive as it is, so a stopped thing can still be picked up, and OnTouchBegan then
// calls Play.
void ObjectDrag::Stop() {
  if (!rigid) return;
  _collider->SetTrigger(true);
  rigid->kind = engine::BodyKind::Kinematic;
  rigid->Halt();
}

// Undoes Stop, and also restores the layer it had at creation and lets destroy fields remove it.
void ObjectDrag::Play() {
  if (!rigid) return;
  Owner().SetLayer(_currentLayer);
  _collider->SetTrigger(false);
  rigid->kind = engine::BodyKind::Dynamic;
  willDestroy = true;
}

void ObjectDrag::AddForce(Vec2 force) {
  if (rigid) rigid->AddForce(force);
}

// Keeps a joint that was already assigned. A new one starts disabled and without automatic
// targeting, because the touch methods set the target and switch it on.
void ObjectDrag::AddJoint2D() {
  if (joint) return;
  joint = Owner().Add<engine::TargetJoint>([](engine::TargetJoint& added) {
    added.frequency = 3;
    added.autoTarget = false;
    added.maxForce = 1000;
    added.SetEnabled(false);
  });
}

void ObjectDrag::SetScale(float value, float duration, engine::Listener<> action) {
  Vec3 scaleTo = _scale * value;
  // Divides out the parent's scale: a natural size of 2 at value 1 under a parent scaled 0.5 needs
  // a local scale of 4.
  if (const Ref<engine::Object> holder = Owner().Parent()) scaleTo /= holder->Scale();
  engine::tween::Scale(Owner(), scaleTo, duration).OnComplete(std::move(action));
}

engine::Tween ObjectDrag::TurnTo(float degrees, float duration) {
  return engine::tween::Rotate(Owner(), ExtendedMethods::WithZ(Owner().Euler(), degrees), duration);
}

void ObjectDrag::SetVisible(bool value) {
  Owner().SetActive(value);
  // A sprite of its own is switched alone; without one, the sprites of the direct children are.
  if (const auto own = Get<engine::SpriteRenderer>()) return own->SetEnabled(value);
  for (const Ref<engine::Object>& child : Owner().Children()) {
    if (const auto sprite = child->Get<engine::SpriteRenderer>()) sprite->SetEnabled(value);
  }
}

void ObjectDrag::ResetParent() {
  Start(Reparent());
  // Runs before the parent changes, since Reparent is still waiting, so the depth is judged under
  // the old parent.
  if (Owner().LocalPosition().z > 1) ExtendedMethods::SetLocalPositionZ(Owner(), 0.1f);
}

engine::Routine ObjectDrag::Reparent() {
  co_await engine::EndOfFrame();
  // The island is looked up after the wait, so one that opens or closes during the frame is taken
  // into account.
  Owner().SetParent(Island::opened ? Island::opened->objects : parent);
}

void ObjectDrag::SetDefaultParent() {
  // Does nothing once a parent is set, so it can run at creation and again when the boats scene
  // has loaded.
  if (!parent && BoatSceneController::instance) parent = BoatSceneController::instance->bouyContainer;
}

void ObjectDrag::SetOnIsland(bool value) {
  if (const auto record = Get<CollectibleObjectPosition>()) record->SetOnIsland(value);
}

void ObjectDrag::SetOnBoat(bool value) {
  if (const auto record = Get<CollectibleObjectPosition>()) record->SetOnBoat(value);
}

void ObjectDrag::SetCulling(bool value) {
  if (const auto view = Get<Reusable::ObjectView>()) view->SetEnabled(value);
}

}  // namespace Game::Games::Boats
