#pragma once

#include <limits>

#include "boats/touch/trigger_reenter.h"
#include "engine/engine.h"
#include "engine/physics/joints.h"
#include "engine/render/sorting.h"
#include "engine/tween/tween_handle.h"
#include "services/touch/drag_touchable.h"

class ObjectOnShelf;

namespace Game::Games::Boats {

// A thing that a finger can carry, on a soft joint, and that a tap sends into the hold. Without a body it only
// reports its touches.
class ObjectDrag : public engine::Component,
                   public Reusable::Touchable::IDragTouchable,
                   public Reusable::TriggerReenter::ITriggerReenter {
 public:
  static void Describe(engine::Type<ObjectDrag>& type);

  static constexpr int kLooseOrder = -4;  // just in front of the boat

  void OnTouchBegan(engine::Vec2 point, int touchId) override;
  void OnTouchMoved(engine::Vec2 point, int touchId) override;
  void OnTouchEnded(engine::Vec2 point, int touchId) override;
  void OnClick() override;
  bool IsEnabled() const final { return Component::IsEnabled(); }
  bool CanReenterTrigger() const final { return _canReenterTrigger; }
  void SetCanReenterTrigger(bool value) final { _canReenterTrigger = value; }

  // --- The body ---
  void Stop();  // holds it still, and lets everything pass through it
  void Play();  // gives it back to physics
  void AddForce(engine::Vec2 force);
  void AddJoint2D();

  // --- Its looks ---
  // To `value` times its natural size, whatever its parent's scale.
  void SetScale(float value, float duration, engine::Listener<> action = {});
  engine::Tween TurnTo(float degrees, float duration);  // in the world, about z alone
  void SetOrder(int value) { _sorting->sortingOrder = value; }
  void SetOrder() { SetOrder(_order); }
  void SetVisible(bool value);

  // --- Where it belongs ---
  // At the frame's end it moves to the open island's loose objects, or else to `parent`.
  void ResetParent();
  void SetDefaultParent();
  void SetOnIsland(bool value);
  void SetOnIslandOff() { SetOnIsland(false); }
  void SetOnBoat(bool value);
  void SetCulling(bool value);  // of its ObjectView, if it has one

  void SetActive(bool value) { _isActive = value; }  // while it is not, touches do nothing
  bool IsTouching() const { return touching; }
  bool IsEating() const { return eating; }
  void SetIsEating(bool value) { eating = value; }
  bool IsEatable() const { return _isEatable; }

  engine::Ref<engine::Object> parent;
  engine::Ref<engine::Body> rigid;
  engine::Ref<engine::TargetJoint> joint;

  bool touching = false;
  bool eating = false;       // the hero's mouth has taken it
  bool willDestroy = false;  // a destroy field may remove it
  bool isDestroyed = false;  // one is about to
  bool canDropToBoat = true;
  bool isUnderTornado = false;
  bool isDroppedToBoat = false;  // from its jump into the hold until a finger picks it up
  engine::Vec3 droppedBoatLocalPosition{0};

  engine::Vec3 _onShelfOffset{0};
  float _onShelfRotation = std::numeric_limits<float>::infinity();  // infinite for the shelf's own

  engine::Event<engine::Vec2> OnBeginDrag, OnDragging, OnDragEnd;  // with the screen point
  engine::Event<> OnTap;

 protected:
  void OnCreate() override;
  void OnStart() override;
  virtual void OnAwaken() {}

  // The two halves of a click.
  void RaiseClick();
  void JumpToBoat();

  bool _isActive = true;

 private:
  void LiftOffIsland();
  engine::Routine Reparent();

  bool _isDropingWithBoatChase = false;
  bool _isEatable = false;
  int _order = kLooseOrder;  // while it is held
  engine::ActionEvent _onClick;
  engine::ActionEvent _onDrag;
  engine::ActionEvent _onBusyTouch;  // a finger on it while it cannot be taken, as while it settles into the hold

  engine::Ref<engine::Sorted> _sorting;  // its sprite, or else its group
  engine::Ref<engine::Collider> _collider;
  engine::Ref<ObjectOnShelf> _objectOnShelf;  // until the first touch
  int _currentLayer = 0;
  engine::Vec3 _scale{1};
  engine::Vec2 _touchOffset{0};
  bool _canReenterTrigger = false;
};

}  // namespace Game::Games::Boats
