// The sea tidies itself: whirlwinds that pull loose things down or swallow them, and fields that clear them away.
#include <algorithm>
#include <stack>
#include <vector>

#include "boats/constants_boat.h"
#include "boats/touch/object_drag.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace {

using Game::Games::Boats::ObjectDrag;

// A loose thing of the sea, not one that lies in the boat.
engine::Ref<ObjectDrag> LooseThing(const engine::Collider& other) {
  if (!other.HasTag(ConstantsBoat::objectsDownTag)) return nullptr;
  if (const auto parent = other.Owner().Parent(); parent && parent->HasTag(ConstantsBoat::boatTag)) return nullptr;
  return other.Get<ObjectDrag>();
}

bool InHold(const ObjectDrag& thing) { return thing.isDroppedToBoat; }

}  // namespace

// Pulls each loose thing inside down to its bottom on the thing's own joint, and once it holds many, shrinks away the
// ones that have reached the bottom, one at a time.
class ObjectsDown final : public engine::Component {
 public:
  static void Describe(engine::Type<ObjectsDown>& type) {
    type.Field("_bottomPoint", &ObjectsDown::_bottomPoint, engine::Required)
        .Property("count", [](const ObjectsDown& self) { return static_cast<int>(self.Held().size()); });
  }

  static constexpr float kBottomOffset = 0.5f;
  static constexpr float kScaleToZeroDuration = 0.5f;
  static constexpr int kMaxObjectsInTornado = 15;
  static constexpr float kOnEnterFrequency = 1;  // Hz
  static constexpr float kOnExitFrequency = 2;
  static constexpr float kMassDelimiter = 5;  // added while inside, so that a fish or a wave cannot lift it out

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    const auto thing = LooseThing(other);
    if (!thing || !thing->rigid) return;
    thing->rigid->mass += kMassDelimiter;
    if (!thing->joint) thing->AddJoint2D();
    if (std::ranges::find(_objectsInTornado, thing) == _objectsInTornado.end()) _objectsInTornado.push_back(thing);
    PullDown(*thing);
  }

  void OnTriggerStay(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::objectsDownTag)) return;
    const auto entry = std::ranges::find_if(_objectsInTornado, [&](const engine::Ref<ObjectDrag>& each) {
      return each && each->Owner().Name() == other.Owner().Name();
    });
    if (entry == _objectsInTornado.end() || (*entry)->touching || !(*entry)->joint) return;
    ObjectDrag& thing = **entry;
    if (std::abs(thing.Owner().Position().y - _bottomPoint->Position().y) <= kBottomOffset && !InHold(thing)) {
      thing.joint->SetEnabled(false);
      if (_canDestroy && static_cast<int>(Held().size()) >= kMaxObjectsInTornado) Remove(*entry);
    } else {
      PullDown(thing);
    }
  }

  void OnTriggerExit(engine::Collider& other) override {
    const auto thing = LooseThing(other);
    if (!thing || !thing->rigid) return;
    thing->rigid->mass -= kMassDelimiter;
    if (thing->joint) thing->joint->frequency = kOnExitFrequency;
    std::erase(_objectsInTornado, thing);
  }

  void PullDown(ObjectDrag& thing) {
    thing.joint->frequency = kOnEnterFrequency;
    thing.joint->target = _bottomPoint->Position2D();
    thing.joint->SetEnabled(true);
  }

  void Remove(engine::Ref<ObjectDrag> thing) {
    thing->SetActive(false);
    std::erase(_objectsInTornado, thing);
    _canDestroy = false;
    engine::tween::Scale(thing->Owner(), 0, kScaleToZeroDuration).OnKill(this, [this, thing] {
      if (thing) engine::Destroy(thing->Owner());
      _canDestroy = true;
    });
  }

  // What is still there: a thing that something else destroyed no longer counts.
  const std::vector<engine::Ref<ObjectDrag>>& Held() const {
    std::erase_if(_objectsInTornado, [](const engine::Ref<ObjectDrag>& each) { return !each; });
    return _objectsInTornado;
  }

  engine::Ref<engine::Object> _bottomPoint;
  mutable std::vector<engine::Ref<ObjectDrag>> _objectsInTornado;  // in the order they came in
  bool _canDestroy = true;
};
ENGINE_COMPONENT(ObjectsDown);

// Swallows loose things into a stack and hands the last one back to a finger that touches it, to be dragged out or
// tapped into the hold.
class ObjectDragPhysicsDisabler final : public engine::Component, public Game::Reusable::Touchable::IDragTouchable {
 public:
  static void Describe(engine::Type<ObjectDragPhysicsDisabler>& type) {
    type.Property("count", [](const ObjectDragPhysicsDisabler& self) { return self.Swallowed(); })
        .Property("isTouchEndRoutineProcessing", &ObjectDragPhysicsDisabler::isTouchEndRoutineProcessing)
        .Property("_isPlaceUnderTornadoInProgress", &ObjectDragPhysicsDisabler::_isPlaceUnderTornadoInProgress);
  }

  // Any finger pulls the last thing out, and keeps it until it lifts; another finger meanwhile finds the spout busy.
  void OnTouchBegan(engine::Vec2 point, int touchId) override {
    if (obj || Busy()) return;
    PruneStack();
    if (tornadoStack.empty()) return;
    obj = tornadoStack.back();
    tornadoStack.pop_back();
    _finger = touchId;
    if (obj->rigid) obj->rigid->SetEnabled(true);
    if (const auto collider = obj->Get<engine::Collider>()) collider->SetEnabled(true);
    obj->SetActive(true);
    obj->Play();
    obj->OnTouchBegan(point, touchId);
    isClick = false;
  }

  void OnTouchMoved(engine::Vec2 point, int touchId) override {
    if (touchId != _finger || !obj || Busy()) return;
    isClick = false;
    obj->OnTouchMoved(point, touchId);
  }

  void OnTouchEnded(engine::Vec2 point, int touchId) override {
    endedTouchId = touchId;
    if (touchId != _finger || !obj || Busy()) return;
    isClick = false;
    isTouchEndRoutineProcessing = true;
    Start(HandBack(point));
  }

  void OnClick() override {
    if (obj && endedTouchId == _finger && !_isPlaceUnderTornadoInProgress) isClick = true;
  }

  bool IsEnabled() const override { return Component::IsEnabled(); }

 private:
  bool Busy() const { return isTouchEndRoutineProcessing || _isPlaceUnderTornadoInProgress; }

  void OnTriggerStay(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::objectsDownTag)) return;
    const auto thing = other.Get<ObjectDrag>();
    if (!thing) return;
    objectDrag = thing;
    if (Busy() || thing == obj) return;
    if (InHold(*thing) || thing->isUnderTornado || std::ranges::find(tornadoStack, thing) != tornadoStack.end()) return;
    Start(Swallow(thing));
  }

  engine::Routine Swallow(engine::Ref<ObjectDrag> thing) {
    _isPlaceUnderTornadoInProgress = true;
    thing->isUnderTornado = true;
    thing->SetActive(false);
    co_await engine::Seconds(kSwallowDelay);
    if (thing) {
      engine::tween::KillAll(thing->Owner());
      engine::tween::MoveX(thing->Owner(), Owner().Position().x, kSwallowDelay);
    }
    co_await engine::Seconds(kSwallowDelay);
    if (thing) {
      if (InHold(*thing) || thing == obj) {
        thing->isUnderTornado = false;
        thing->SetActive(true);
      } else {
        tornadoStack.push_back(thing);
        if ((cl = thing->Get<engine::Collider>())) cl->SetEnabled(false);
        thing->Stop();
        if (thing->rigid) thing->rigid->SetEnabled(false);
      }
    }
    _isPlaceUnderTornadoInProgress = false;
  }

  engine::Routine HandBack(engine::Vec2 point) {
    co_await engine::EndOfFrame();
    if (obj) {
      obj->OnTouchEnded(point, _finger);
      if (isClick) obj->OnClick();
    }
    co_await engine::Seconds(kHandBackDelay);
    if (obj) {
      obj->isUnderTornado = false;
      obj->SetActive(true);
    }
    obj = nullptr;
    isTouchEndRoutineProcessing = false;
  }

  void PruneStack() {
    std::erase_if(tornadoStack, [](const engine::Ref<ObjectDrag>& each) { return !each; });
  }
  int Swallowed() const {
    return static_cast<int>(std::ranges::count_if(tornadoStack, [](const auto& each) { return bool(each); }));
  }

  static constexpr float kSwallowDelay = 0.5f;    // before it is drawn in, and the time it takes
  static constexpr float kHandBackDelay = 0.51f;  // after a hand-back, before it may be swallowed again

  std::vector<engine::Ref<ObjectDrag>> tornadoStack;  // the last swallowed on top
  engine::Ref<ObjectDrag> obj;                        // handed to the finger
  engine::Ref<ObjectDrag> objectDrag;                 // seen last
  engine::Ref<engine::Collider> cl;                   // switched off last
  bool isClick = false;
  bool isTouchEndRoutineProcessing = false;
  bool _isPlaceUnderTornadoInProgress = false;
  int endedTouchId = -1;
  int _finger = -1;  // that holds what it handed out
};
ENGINE_COMPONENT(ObjectDragPhysicsDisabler);

// Clears away drag objects as they come in, or as they leave once a child has played with them.
class ObjectsDestroyField final : public engine::Component {
 public:
  enum class DestroyEvent { OnEnter = 0, OnExit = 1 };

  static void Describe(engine::Type<ObjectsDestroyField>& type) { type.Field("_event", &ObjectsDestroyField::_event); }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (_event == DestroyEvent::OnEnter) Clear(other.Get<ObjectDrag>());
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (const auto thing = other.Get<ObjectDrag>(); _event == DestroyEvent::OnExit && thing && thing->willDestroy) {
      Clear(thing);
    }
  }
  static void Clear(engine::Ref<ObjectDrag> thing) {
    if (!thing) return;
    thing->isDestroyed = true;
    engine::Destroy(thing->Owner());
  }

  DestroyEvent _event = DestroyEvent::OnEnter;
};
ENGINE_COMPONENT(ObjectsDestroyField);
