// The palm island's decorations: a finger carries one on a soft spring and lets it go on the little palm, where it
// stays, or on the big palm that the child dresses, where it keeps its place: carried away from there, it always
// springs back. Let go anywhere else, it falls.
#include <utility>

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/queries.h"
#include "engine/render/camera/camera.h"
#include "services/touch/drag_touchable.h"

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

class DecorationsDrag final : public engine::Component, public Game::Reusable::Touchable::IDragTouchable {
 public:
  static void Describe(engine::Type<DecorationsDrag>& type) {
    type.Field("_onTouchBegan", &DecorationsDrag::_onTouchBegan)
        .Field("_onTouchMoved", &DecorationsDrag::_onTouchMoved)
        .Field("_onTouchEnded", &DecorationsDrag::_onTouchEnded)
        .Field("_onClick", &DecorationsDrag::_onClick)
        .Field("_onPalm", &DecorationsDrag::_onPalm, engine::ReadOnly)
        .Field("_onMainTree", &DecorationsDrag::_onMainTree, engine::ReadOnly)
        .Field("_untouchFromTree", &DecorationsDrag::_untouchFromTree, engine::ReadOnly)
        .Action("OnOpenIsland", &DecorationsDrag::OnOpenIsland)
        .Action("OnCloseIsland", &DecorationsDrag::OnCloseIsland);
  }

  void OnTouchBegan(Vec2 point, int) override {
    _held = true;
    Vec3 local = Owner().LocalPosition();
    local.z = -1;
    Owner().SetLocalPosition(local);
    _onTouchBegan.Dispatch();
    ComponentsUpdate();
    SetSolid(true);
    SetOffset(point);
  }
  void OnTouchMoved(Vec2 point, int) override {
    if (!_held) return;
    _onTouchMoved.Dispatch();
    if (_joint) _joint->target = SetTarget(point);
  }
  void OnTouchEnded(Vec2 point, int) override;
  void OnClick() override { _onClick.Dispatch(); }
  bool IsEnabled() const override { return Component::IsEnabled(); }

  void OnOpenIsland() {
    if (_collider) _collider->SetEnabled(true);
  }
  // As the island closes, a trinket whose place is on the big palm is back there at once, even if a finger was
  // carrying it off or it was still springing back; any other still in a finger falls. Either would otherwise hang
  // wherever it was until the island opens again.
  void OnCloseIsland() {
    if (_untouchFromTree) {
      Owner().SetPosition(Vec3(_onTreePosition, Owner().Position().z));
      SetSolid(false);
      _onMainTree = true;
      _onPalm = false;
    } else if (_held) {
      OnWrongPlace();
    }
    _held = false;
    if (_onMainTree || _onPalm) {
      if (_collider) _collider->SetEnabled(false);
      if (_rigidbody2D) _rigidbody2D->kind = engine::BodyKind::Kinematic;
      if (_joint) _joint->SetEnabled(false);
    }
    if (_rigidbody2D) _rigidbody2D->Halt();
    _islanOpenedFirstTime = false;
  }

 private:
  static constexpr std::string_view kPalmTag = "Objects";
  static constexpr std::string_view kMainTreeTag = "MyTag";
  static constexpr std::string_view kOtherDragObjectTag = "Dragable";

  void OnCreate() override {
    _isActive = true;
    _rigidbody2D = Get<engine::Body>();
    _collider = Get<engine::Collider>();
    if (_collider) _collider->SetEnabled(false);
  }
  // A pause lets go of whatever is not in its place.
  void OnAppPause(bool paused) override {
    if (paused && !_onPalm && !_onMainTree && _joint) _joint->SetEnabled(false);
  }

  void SetOffset(Vec2 point) { _offset = Owner().Position2D() - Vec2(engine::ScreenToWorld(point)); }
  Vec2 SetTarget(Vec2 point) { return Vec2(engine::ScreenToWorld(point)) + _offset; }

  void AddJoint2D() {
    if (_joint) return;
    _joint = Owner().Add<engine::TargetJoint>([](engine::TargetJoint& added) {
      added.frequency = 3;
      added.maxForce = 1000;
      added.autoTarget = false;
      added.SetEnabled(false);
    });
  }
  void ComponentsUpdate() {
    AddJoint2D();
    _joint->target = Owner().Position2D();
    _joint->SetEnabled(true);
    if (!_rigidbody2D) return;
    _rigidbody2D->kind = engine::BodyKind::Dynamic;
    _rigidbody2D->Halt();
  }
  // Solid only while it is loose, so that one carried or hung passes the others hanging about it.
  void SetSolid(bool solid) {
    if (_collider) _collider->SetTrigger(!solid);
  }
  void OnTree(Vec2 world) {
    SetSolid(false);
    if (_rigidbody2D) {
      _rigidbody2D->kind = engine::BodyKind::Kinematic;
      _rigidbody2D->Halt();
    }
    _untouchFromTree = true;
    _onTreePosition = world;
  }
  void OnPalm() {
    SetSolid(false);
    if (_rigidbody2D) {
      _rigidbody2D->kind = engine::BodyKind::Kinematic;
      _rigidbody2D->Halt();
    }
    if (_joint) _joint->SetEnabled(false);
  }
  void OnWrongPlace() {
    SetSolid(true);
    if (_rigidbody2D) _rigidbody2D->kind = engine::BodyKind::Dynamic;
    if (_joint) _joint->SetEnabled(false);
    _onPalm = _onMainTree = false;
  }

  engine::ActionEvent _onTouchBegan, _onTouchMoved, _onTouchEnded, _onClick;
  Ref<engine::TargetJoint> _joint;
  Ref<engine::Body> _rigidbody2D;
  Ref<engine::Collider> _collider;
  bool _isActive = true;
  bool _held = false;             // in a finger
  bool _untouchFromTree = false;  // placed on the big palm once, so it always goes back there
  bool _onMainTree = false;
  bool _onPalm = true;
  bool _islanOpenedFirstTime = true;
  Vec2 _onTreePosition{0};  // where on the big palm, in the world: the camera may have moved since
  Vec2 _offset{0};
};
ENGINE_COMPONENT(DecorationsDrag);

void DecorationsDrag::OnTouchEnded(Vec2 point, int) {
  if (!std::exchange(_held, false)) return;  // the island's closing has let it go already
  _onTouchEnded.Dispatch();
  bool overOther = false, onPalm = false, onTree = false;
  for (const Ref<engine::Collider>& found : engine::CollidersAt(Owner().Position2D())) {
    const engine::Object& thing = found->Owner();
    if (thing.HasTag(kOtherDragObjectTag) && &thing != &Owner()) {
      overOther = true;
      break;
    }
    if (thing.HasTag(kPalmTag)) {
      onPalm = true;
      break;
    }
    if (thing.HasTag(kMainTreeTag)) {
      onTree = true;
      break;
    }
  }
  if (_untouchFromTree) {
    SetSolid(false);
    if (_joint) _joint->target = _onTreePosition;
    _onMainTree = true;
    _onPalm = false;
    return;
  }
  if (!overOther && onPalm) {
    _onPalm = true;
    _onMainTree = false;
    OnPalm();
  } else if (!overOther && onTree) {
    _onMainTree = true;
    _onPalm = false;
    OnTree(SetTarget(point));
  } else {
    OnWrongPlace();
  }
}
