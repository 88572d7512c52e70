// The penguins' islands: a finger picks a penguin up on a spring and throws it, or sets it on a snowy spot, where it
// hops into place. Thrown into the sea it swims, and once it is out of sight it swims back on its own. The Christmas
// island's penguins play only while their island is open, and stand at home again when it closes.
#include <algorithm>
#include <string_view>

#include "boats/constants_boat.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting.h"
#include "engine/tween/tween.h"
#include "services/touch/drag_touchable.h"

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr std::string_view kPenguinPrefix = "Penguin";  // the names of penguin objects begin so
constexpr int kDraggedOrder = -4;
constexpr int kAtHomeOrder = -7;

bool IsPenguin(const engine::Object& thing) { return thing.Name().starts_with(kPenguinPrefix); }

engine::Random& Chance() {
  static engine::Random chance = engine::Random::Stream("penguins");
  return chance;
}

void Still(engine::Body& body, engine::BodyKind kind) {
  body.kind = kind;
  body.Halt();
}

}  // namespace

// What the plain and the Christmas penguin share: a body led by a finger on a target joint, a spot it may sit on, and
// a swim back into view.
class PenguinBase : public engine::Component, public Game::Reusable::Touchable::IDragTouchable {
 public:
  template <class T>
  static void DescribeBase(engine::Type<T>& type) {
    type.Field("rigid", &T::rigid)
        .Field("touching", &T::touching, engine::ReadOnly)
        .Field("isDropped", &T::isDropped, engine::ReadOnly)
        .Field("isComingBack", &T::isComingBack, engine::ReadOnly)
        .Field("_onClick", &T::_onClick)
        .Field("_onDrag", &T::_onDrag)
        .Field("_onEndDrag", &T::_onEndDrag)
        .Action("JointEnabled", &T::JointEnabled)
        .Action("SetActive", &T::SetActive);
  }

  void OnTouchBegan(Vec2 point, int) override;
  void OnTouchMoved(Vec2 point, int) override;
  void OnTouchEnded(Vec2 point, int) override;
  void OnClick() override;
  bool IsEnabled() const final { return Component::IsEnabled(); }

  bool IsTouching() const { return touching; }
  void JointEnabled(bool enabled) {
    if (joint) joint->SetEnabled(enabled);
  }
  void SetActive(bool active) { _isActive = active; }
  void Play();
  void ResetRigidbody(bool kinematic) {
    if (rigid) Still(*rigid, kinematic ? engine::BodyKind::Kinematic : engine::BodyKind::Dynamic);
  }
  void ResetTransform();

  // On a spot: at once, or with a hop into place and `onDone` when it has landed.
  void DropToIsland(engine::Object& spot);
  void DropToIslandWithAnimation(engine::Object& spot, std::function<void()> onDone);
  void DropOut() {
    isDropped = false;
    Owner().SetParent(_initParent);
  }
  void ComeBack();
  float GetDistanceWithCameraX() const { return Owner().Position().x - Camera().Position().x; }
  float GetDistanceWithCameraY() const { return Owner().Position().y - Camera().Position().y; }

  Ref<engine::Body> rigid;
  Ref<engine::TargetJoint> joint;
  bool touching = false;
  bool isDropped = false;
  bool isComingBack = false;

 protected:
  // How the two kinds differ.
  virtual float JointFrequency() const = 0;
  virtual bool MayTouch() const = 0;  // a touch does nothing at all unless
  virtual void OnLifted() {}          // at the touch's beginning, once it has taken the penguin
  virtual void OnLetGo() {}
  virtual void OnLanded() {}  // on a spot, after the hop
  virtual float HomeSpread() const = 0;
  virtual void SetOrder(int) {}

  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool paused) override {
    if (paused) JointEnabled(false);
  }
  void SetLocalZ(float z) {
    Vec3 local = Owner().LocalPosition();
    local.z = z;
    Owner().SetLocalPosition(local);
  }
  const engine::Object& Camera() const;
  void SetSolid(bool solid) {
    if (_collider) _collider->SetTrigger(!solid);
  }
  // A reset: at home, still, and not to be touched until its island says so.
  void BackHome();

  Ref<engine::Collider> _collider;
  Ref<engine::Object> _initParent;
  Vec3 _initPosition{0}, _initScale{1};
  engine::Quat _initRotation{1, 0, 0, 0};
  bool _isActive = true;
  int _currentLayer = 0;
  Vec2 _offset{0};
  engine::ActionEvent _onClick, _onDrag, _onEndDrag;

 private:
  void AddJoint2D();

  mutable Ref<engine::Camera> _cameraMain;
};

// A penguin of the plain island: it swims in the sea, and sorts itself in front of the others while it is carried.
class PenguinDrag final : public PenguinBase {
 public:
  static void Describe(engine::Type<PenguinDrag>& type) {
    DescribeBase(type);
    type.Field("isOnIsland", &PenguinDrag::isOnIsland)
        .Field("_animator", &PenguinDrag::_animator)
        .Field("_sorting", &PenguinDrag::_sorting)
        .Field("isChristmas", &PenguinDrag::isChristmas)
        .Action("ResetPenguin", &PenguinDrag::ResetPenguin);
  }

  void ResetPenguin();
  void SetOrder(int value) override {
    if (!isChristmas && _sorting) _sorting->sortingOrder = value;
  }
  bool IsAtHome() const { return isOnIsland; }

  bool isOnIsland = true;  // at home, not thrown
  bool isChristmas = false;

 private:
  float JointFrequency() const override { return 5; }
  bool MayTouch() const override { return true; }
  void OnLifted() override {
    isOnIsland = false;
    SetBool("IsDragging", true);
  }
  void OnLetGo() override { SetBool("IsDragging", false); }
  void OnLanded() override { isOnIsland = true; }
  float HomeSpread() const override { return 1; }
  void SetBool(std::string_view name, bool value) {
    if (_animator) _animator->SetBool(name, value);
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().Name() == ConstantsBoat::frontWater) SetBool("IsSwimming", true);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.Owner().Name() == ConstantsBoat::frontWater) SetBool("IsSwimming", false);
  }

  friend class PenguinBase;
  Ref<engine::Animator> _animator;
  Ref<engine::SortingGroup> _sorting;
};
ENGINE_COMPONENT(PenguinDrag);

// A penguin of the Christmas island: inert while its island is closed; in the sea it sinks out of the way, and comes
// back from further off.
class ChristmasPenguinDrag final : public PenguinBase {
 public:
  static void Describe(engine::Type<ChristmasPenguinDrag>& type) {
    DescribeBase(type);
    type.Field("IslandOpened", &ChristmasPenguinDrag::IslandOpened, engine::ReadOnly)
        .Action("IsOnIsland", &ChristmasPenguinDrag::IsOnIsland);
  }

  void IsOnIsland(bool open) { IslandOpened = open; }
  void Open() {
    if (rigid) rigid->kind = engine::BodyKind::Dynamic;
    if (_collider) _collider->SetEnabled(true);
    SetSolid(true);
    IslandOpened = true;
  }
  void Close() {
    BackHome();
    IslandOpened = false;
  }

  bool IslandOpened = false;

 private:
  float JointFrequency() const override { return 2; }
  bool MayTouch() const override { return IslandOpened; }
  void OnLifted() override { SetSolid(true); }
  float HomeSpread() const override { return 10; }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().Name() == ConstantsBoat::frontWater) SetSolid(false);
  }
};
ENGINE_COMPONENT(ChristmasPenguinDrag);

// ---- Both penguins ----

void PenguinBase::OnCreate() {
  if (!rigid) rigid = Get<engine::Body>();
  if (rigid) rigid->continuous = true;
  _collider = Get<engine::Collider>();
  _currentLayer = Owner().Layer();
  AddJoint2D();
}

void PenguinBase::OnStart() {
  _initParent = Owner().Parent();
  _initPosition = Owner().LocalPosition();
  _initRotation = Owner().LocalRotation();
  _initScale = Owner().LocalScale();
}

void PenguinBase::AddJoint2D() {
  if (joint || !rigid) return;
  joint = Owner().Add<engine::TargetJoint>([this](engine::TargetJoint& added) {
    added.frequency = JointFrequency();
    added.autoTarget = false;
    added.SetEnabled(false);
  });
}

const engine::Object& PenguinBase::Camera() const {
  if (!_cameraMain) _cameraMain = engine::Camera::Main();
  return _cameraMain ? _cameraMain->Owner() : Owner();
}

void PenguinBase::OnTouchBegan(Vec2 point, int) {
  if (!MayTouch()) return;
  const auto* plain = dynamic_cast<PenguinDrag*>(this);
  if (!plain || plain->isOnIsland) SetLocalZ(-1);
  if (!_isActive) return;
  OnLifted();
  _onDrag.Dispatch();
  isComingBack = false;
  touching = true;
  engine::tween::KillAll(&Owner());
  _offset = Owner().Position2D() - Vec2(engine::ScreenToWorld(point));
  SetOrder(kDraggedOrder);
  if (!rigid) return;
  Play();
  joint->target = Owner().Position2D();
  joint->SetEnabled(true);
  rigid->freezeRotation = true;
}

void PenguinBase::OnTouchMoved(Vec2 point, int) {
  if (!MayTouch() || !_isActive || !rigid || !touching) return;
  joint->target = Vec2(engine::ScreenToWorld(point)) + _offset;
  // It leans the way it is carried.
  if (rigid->freezeRotation) {
    rigid->SetAngle(engine::Lerp(rigid->Angle(), std::clamp(rigid->Velocity().x, -30.f, 30.f), 0.3f));
  }
}

void PenguinBase::OnTouchEnded(Vec2, int) {
  if (!MayTouch() || !_isActive || !std::exchange(touching, false) || !rigid) return;
  SetSolid(true);
  rigid->freezeRotation = false;
  joint->SetEnabled(false);
  _onEndDrag.Dispatch();
  OnLetGo();
}

void PenguinBase::OnClick() {
  if (!MayTouch() || !_isActive) return;
  auto* plain = dynamic_cast<PenguinDrag*>(this);
  if (plain) plain->isOnIsland = false;
  _onClick.Dispatch();
  if (!plain || plain->isOnIsland) SetLocalZ(-1);
  touching = false;
}

void PenguinBase::Play() {
  Owner().SetLayer(_currentLayer);
  SetSolid(true);
  if (rigid) rigid->kind = engine::BodyKind::Dynamic;
}

void PenguinBase::ResetTransform() {
  Owner().SetParent(_initParent);
  Owner().SetLocalPosition(_initPosition);
  Owner().SetLocalRotation(_initRotation);
  Owner().SetLocalScale(_initScale);
}

void PenguinBase::DropToIsland(engine::Object& spot) {
  isDropped = true;
  SetOrder(kAtHomeOrder);
  Owner().SetParent(&spot);
  SetSolid(false);
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void PenguinBase::DropToIslandWithAnimation(engine::Object& spot, std::function<void()> onDone) {
  isDropped = true;
  SetOrder(kAtHomeOrder);
  Owner().SetParent(&spot);
  SetSolid(false);
  _isActive = false;
  engine::tween::KillAll(&Owner());
  // Still while it hops, or gravity would pull it off its arc.
  ResetRigidbody(true);
  engine::tween::LocalRotate(Owner(), 0.f, 0.4f);
  engine::tween::PunchScale(Owner(), Vec3(0.2f, -0.1f, 0), 0.4f, {.vibrato = 1, .elasticity = 1});
  engine::tween::LocalJump(Owner(), Vec3(0, 0, -1), 1, 1, 0.4f).OnComplete([this, onDone = std::move(onDone)] {
    OnLanded();
    _isActive = true;
    ResetRigidbody(true);
    if (onDone) onDone();
  });
}

// From out of sight: round to the edge of the view under the water, and then back home along the sea.
void PenguinBase::ComeBack() {
  isComingBack = true;
  Owner().SetRotation(engine::Quat(1, 0, 0, 0));
  ResetRigidbody(true);
  engine::tween::KillAll(&Owner());
  const float cameraX = Camera().Position().x;
  const float edge = GetDistanceWithCameraX() > 0 ? cameraX + 15 : cameraX - 15;
  engine::tween::Move(Owner(), Vec3(edge, -4.5f, -1), 3).OnComplete([this] {
    Owner().SetRotation(engine::Quat(1, 0, 0, 0));
    ResetRigidbody(false);
    const float home = HomeSpread() * Chance().Range(-0.5f, 0.5f);
    engine::tween::LocalMoveX(Owner(), home, 7).OnComplete([this] { isComingBack = false; });
  });
}

void PenguinBase::BackHome() {
  isDropped = false;
  _isActive = true;
  isComingBack = false;
  touching = false;
  engine::tween::KillAll(&Owner());
  JointEnabled(false);
  ResetRigidbody(true);
  ResetTransform();
  SetSolid(false);
  if (_collider) _collider->SetEnabled(false);
}

void PenguinDrag::ResetPenguin() {
  isOnIsland = true;
  SetOrder(kAtHomeOrder);
  if (_animator) _animator->Rebind();
  BackHome();
}

// ---- A spot on the island where a penguin may sit ----

class PenguinDrop final : public engine::Component {
 public:
  static void Describe(engine::Type<PenguinDrop>& type) {
    type.Field("_defaultPenguinDrag", &PenguinDrop::_defaultPenguinDrag)
        .Field("_isDropped", &PenguinDrop::_isDropped, engine::ReadOnly)
        .Action("DropInDefaultPenguin", &PenguinDrop::DropInDefaultPenguin);
  }

  void DropIn(PenguinBase& penguin, bool withAnimation) {
    _isDropped = true;
    if (withAnimation) {
      penguin.DropToIslandWithAnimation(Owner(),
                                        [this, landed = Ref<PenguinBase>(&penguin)] { _droppedPenguinDrag = landed; });
    } else {
      _droppedPenguinDrag = &penguin;
      penguin.DropToIsland(Owner());
    }
    _enteredPenguinDrag = nullptr;
  }
  void DropOut(PenguinBase& penguin) {
    if (_enteredPenguinDrag.Get() == &penguin) _enteredPenguinDrag = nullptr;
    if (_droppedPenguinDrag.Get() != &penguin) return;
    _isDropped = false;
    penguin.DropOut();
    _enteredPenguinDrag = _droppedPenguinDrag = nullptr;
  }
  void DropInDefaultPenguin() {
    if (_defaultPenguinDrag) DropIn(*_defaultPenguinDrag, false);
  }

 private:
  static Ref<PenguinBase> PenguinOf(const engine::Collider& other) {
    return IsPenguin(other.Owner()) ? other.Owner().Get<PenguinBase>() : nullptr;
  }
  void OnTriggerEnter(engine::Collider& other) override {
    const Ref<PenguinBase> penguin = PenguinOf(other);
    if (!penguin || _isDropped) return;
    if (penguin->IsTouching()) _enteredPenguinDrag = penguin;
  }
  void OnTriggerStay(engine::Collider& other) override {
    if (_isDropped || !_enteredPenguinDrag || !PenguinOf(other)) return;
    if (!_enteredPenguinDrag->IsTouching() && !_enteredPenguinDrag->isDropped) DropIn(*_enteredPenguinDrag, true);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (const Ref<PenguinBase> penguin = PenguinOf(other)) DropOut(*penguin);
  }

  Ref<PenguinBase> _defaultPenguinDrag;  // the penguin that sits here at first
  Ref<PenguinBase> _enteredPenguinDrag;
  Ref<PenguinBase> _droppedPenguinDrag;
  bool _isDropped = false;
};
ENGINE_COMPONENT(PenguinDrop);

// ---- Swimming back into view ----

// Watches a plain penguin: once it is out of sight, thrown off the island, it swims back.
class PenguinReturn final : public engine::Component {
 public:
  static void Describe(engine::Type<PenguinReturn>& type) {
    type.Field("_spriteRenderer", &PenguinReturn::_spriteRenderer, engine::Required)
        .Field("_penguinDrag", &PenguinReturn::_penguinDrag, engine::Required);
  }

 private:
  void OnFrame() override {
    PenguinDrag& penguin = *_penguinDrag;
    if (penguin.IsAtHome() || penguin.isComingBack || _spriteRenderer->IsVisible()) return;
    const float dy = penguin.GetDistanceWithCameraY(), dx = penguin.GetDistanceWithCameraX();
    if (dy > 15) penguin.ResetRigidbody(false);  // thrown high: it falls first
    if (dy < -15 || std::abs(dx) > 15 || std::abs(dy) <= 5) penguin.ComeBack();
  }

  Ref<engine::Renderer> _spriteRenderer;
  Ref<PenguinDrag> _penguinDrag;
};
ENGINE_COMPONENT(PenguinReturn);

// Watches a Christmas penguin: while its island is open, one that is far off to the side swims back, seen or not.
class ChristmasPenguinReturn final : public engine::Component {
 public:
  static void Describe(engine::Type<ChristmasPenguinReturn>& type) {
    type.Field("_spriteRenderer", &ChristmasPenguinReturn::_spriteRenderer)
        .Field("_penguinDrag", &ChristmasPenguinReturn::_penguinDrag, engine::Required);
  }

 private:
  void OnFrame() override {
    ChristmasPenguinDrag& penguin = *_penguinDrag;
    if (penguin.isComingBack || penguin.IsTouching() || !penguin.IslandOpened) return;
    if (penguin.GetDistanceWithCameraY() > 15) penguin.ResetRigidbody(false);
    if (std::abs(penguin.GetDistanceWithCameraX()) > 7.5f) penguin.ComeBack();
  }

  Ref<engine::Renderer> _spriteRenderer;
  Ref<ChristmasPenguinDrag> _penguinDrag;
};
ENGINE_COMPONENT(ChristmasPenguinReturn);

// The Christmas island's switch: its penguins play while it is open, and go home when it closes.
class PenguinIslandReset final : public engine::Component {
 public:
  static void Describe(engine::Type<PenguinIslandReset>& type) {
    type.Field("_dragObjects", &PenguinIslandReset::_dragObjects, engine::Required)
        .Action("IslandOpened", &PenguinIslandReset::IslandOpened)
        .Action("IslandClosed", &PenguinIslandReset::IslandClosed);
  }

  void IslandOpened() {
    for (const Ref<ChristmasPenguinDrag>& penguin : _dragObjects) penguin->Open();
  }
  void IslandClosed() {
    for (const Ref<ChristmasPenguinDrag>& penguin : _dragObjects) penguin->Close();
  }

 private:
  std::vector<Ref<ChristmasPenguinDrag>> _dragObjects;
};
ENGINE_COMPONENT(PenguinIslandReset);
