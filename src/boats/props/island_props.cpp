// Small things of the islands that answer the boat, an island opening or closing, or a change of scene.
#include "boats/camera/link_position_camera.h"
#include "boats/constants_boat.h"
#include "boats/islands/island.h"
#include "boats/ride/boat_scene_controller.h"
#include "boats/zones/boat_detection.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/line_renderer.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"

using Game::Games::Boats::Island;

// Pops up while the boat is near.
class Hamster final : public engine::Component {
 private:
  void OnCreate() override { _animator = Get<engine::Animator>(); }
  void OnTriggerEnter(engine::Collider& other) override { Show(other, true); }
  void OnTriggerExit(engine::Collider& other) override { Show(other, false); }
  // Entering and leaving share this test, so colliders without the boat's tag neither raise nor
  // lower the animal.
  void Show(const engine::Collider& other, bool shown) {
    if (other.HasTag(ConstantsBoat::boatTag) && _animator) _animator->SetBool("isShow", shown);
  }

  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(Hamster);

// Lets content take back the animator's "isBoatTrigger" when it was set but no transition has used
// it yet.
class SeahorseClickAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<SeahorseClickAnimation>& type) {
    type.Action("ResetBoatTrigger", &SeahorseClickAnimation::ResetBoatTrigger);
  }
  void ResetBoatTrigger() {
    if (_animator) _animator->ResetTrigger("isBoatTrigger");
  }

 private:
  void OnCreate() override { _animator = Get<engine::Animator>(); }
  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(SeahorseClickAnimation);

// A shell that opens on its pearl, or stays open once the pearl is gone.
class PearlController final : public engine::Component {
 public:
  static void Describe(engine::Type<PearlController>& type) {
    type.Field("_transformPearlInnerPart", &PearlController::_transformPearlInnerPart)
        .Action("KeepShellOpen", &PearlController::KeepShellOpen);
  }
  // Takes the pearl for gone when its reference is empty or when it is no longer exactly where it
  // stood at the start. In that case the shell jumps straight to its open idle; otherwise it plays
  // its opening. Before OnStart has found the animator, a call does nothing.
  void KeepShellOpen() {
    if (!_animator) return;
    if (!_transformPearlInnerPart || _transformPearlInnerPart->Position() != _initialPositionPearlInnerPart) {
      _animator->Play("Pearl_IdleOpened");
    } else {
      _animator->SetTrigger("open");
    }
  }

 private:
  void OnStart() override {
    _animator = Get<engine::Animator>();
    // This is a world position, so the shell has to stay where it started: moving it would carry
    // the pearl along and make it count as taken.
    if (_transformPearlInnerPart) _initialPositionPearlInnerPart = _transformPearlInnerPart->Position();
  }

  engine::Ref<engine::Object> _transformPearlInnerPart;
  engine::Vec3 _initialPositionPearlInnerPart{0};
  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(PearlController);

// A diamond that an octopus lets fall: it goes free once, and never again after it was switched off.
class OctopusDiamond final : public engine::Component {
 public:
  static void Describe(engine::Type<OctopusDiamond>& type) {
    type.Action("Deactivate", &OctopusDiamond::Deactivate)
        .Action("SetParent", &OctopusDiamond::SetParent)
        .Action("SetRigidBody2DIsKinematic", &OctopusDiamond::SetRigidBody2DIsKinematic);
  }
  // Both actions below test their flag before they act, so raising the flags here uses up the one
  // go that each has.
  void Deactivate() { isParentChanged = isRigidBodyChanged = true; }
  // The argument is not used: the new parent is the scene's bouyContainer, so the diamond stops
  // following its former parent.
  void SetParent(engine::Ref<engine::Object> /*parent*/) {
    // The exchange raises the flag and returns its old value in one step, so a second call leaves
    // here. The go is spent even when there is no scene controller.
    if (std::exchange(isParentChanged, true)) return;
    if (BoatSceneController::instance) Owner().SetParent(BoatSceneController::instance->bouyContainer);
  }
  void SetRigidBody2DIsKinematic(bool state) {
    // The exchange stands first in the test, so the flag is raised even without a body.
    if (std::exchange(isRigidBodyChanged, true) || !rb) return;
    // Passing false makes the body dynamic, which is what lets the diamond fall.
    rb->kind = state ? engine::BodyKind::Kinematic : engine::BodyKind::Dynamic;
  }

 private:
  void OnCreate() override { rb = Get<engine::Body>(); }
  engine::Ref<engine::Body> rb;
  bool isParentChanged = false;
  bool isRigidBodyChanged = false;
};
ENGINE_COMPONENT(OctopusDiamond);

// Things shown in the boathouse and hidden on the ride.
class Headquarters final : public engine::Component {
 public:
  static void Describe(engine::Type<Headquarters>& type) { type.Field("_headquarters", &Headquarters::_headquarters); }

 private:
  void OnCreate() override {
    if (_headquarters.empty()) SetEnabled(false);
  }
  // Listens only while enabled, so this component should not sit on or below an object of its own
  // list: HideAll would switch it off too, and it would miss the event that shows the things
  // again.
  void OnEnable() override {
    SceneTransition::onPaintingSceneLoaded.AddListener(this, &Headquarters::ShowAll);
    SceneTransition::onBoatsLoaded.AddListener(this, &Headquarters::HideAll);
  }
  void OnDisable() override {
    SceneTransition::onPaintingSceneLoaded.RemoveListener(this, &Headquarters::ShowAll);
    SceneTransition::onBoatsLoaded.RemoveListener(this, &Headquarters::HideAll);
  }
  void ShowAll() {
    for (const auto& each : _headquarters) {
      if (each) each->SetActive(true);
    }
  }
  void HideAll() {
    for (const auto& each : _headquarters) {
      if (each && each->IsActiveSelf()) each->SetActive(false);
    }
  }

  std::vector<engine::Ref<engine::Object>> _headquarters;
};
ENGINE_COMPONENT(Headquarters);

// Hears every island open and close.
template <class Self>
class IslandHooked : public engine::Component {
 protected:
  // The island events are static and outlive their listeners, so each Hook(true) needs its
  // Hook(false) before the component is destroyed.
  void Hook(bool on) {
    if (on) {
      Island::onOpenAction.AddListener(this, &IslandHooked::Opened);
      Island::onCloseAction.AddListener(this, &IslandHooked::Closed);
    } else {
      Island::onOpenAction.RemoveListener(this, &IslandHooked::Opened);
      Island::onCloseAction.RemoveListener(this, &IslandHooked::Closed);
    }
  }
  // The cast reaches the derived class without virtual functions. A derived class must therefore
  // pass itself as Self and keep OnIslandOpen and OnIslandClose public.
  void Opened() { static_cast<Self*>(this)->OnIslandOpen(); }
  void Closed() { static_cast<Self*>(this)->OnIslandClose(); }
};

// A bath's bubbles, which stop while an island is open.
class BathBoat final : public IslandHooked<BathBoat> {
 public:
  static void Describe(engine::Type<BathBoat>& type) {
    type.Field("_particle", &BathBoat::_particle, engine::Required);
  }

  // Switches the whole object of the particle system, so bubbles already in the air vanish at once
  // too.
  void OnIslandOpen() { _particle->Owner().SetActive(false); }
  void OnIslandClose() { _particle->Owner().SetActive(true); }

 private:
  // Hooked from start to destruction and not by enabling, so the closing is still heard if the
  // bubbles share this object and switched it off with them.
  void OnStart() override { Hook(true); }
  void OnDestroy() override { Hook(false); }
  engine::Ref<engine::ParticleSystem> _particle;
};
ENGINE_COMPONENT(BathBoat);

// Something that flies about an island's sky and keeps out of the way while the island is open.
class FlyingObjects final : public IslandHooked<FlyingObjects> {
 public:
  static void Describe(engine::Type<FlyingObjects>& type) {
    type.Field("_secondaryAnimator", &FlyingObjects::_secondaryAnimator)
        .Field("_triggerCollider", &FlyingObjects::_triggerCollider)
        .Action("ResetFlying", &FlyingObjects::ResetFlying);
  }

  // The animator is rebound while the object is still active, so the flight begins afresh when the
  // island closes. The collider enabled here belongs to an ancestor and stays in play after this
  // object is switched off.
  void OnIslandOpen() {
    if (_animator) _animator->Rebind();
    if (_collider2D) _collider2D->SetEnabled(true);
    Owner().SetActive(false);
  }
  void OnIslandClose() { Owner().SetActive(true); }
  // Makes the flyer ready to be set off again: its trigger can be hit, and the second animator is
  // put back to its beginning before it is stopped, so that it does not freeze halfway.
  void ResetFlying() {
    if (_triggerCollider) _triggerCollider->SetEnabled(true);
    if (_secondaryAnimator) {
      _secondaryAnimator->Rebind();
      _secondaryAnimator->SetEnabled(false);
    }
  }

 private:
  void OnCreate() override {
    _animator = Get<engine::Animator>();
    // Takes the collider of the nearest ancestor that has one. The object's own collider is not
    // considered, and without a match the reference stays empty.
    for (auto up = Owner().Parent(); up && !_collider2D; up = up->Parent()) _collider2D = up->Get<engine::Collider>();
  }
  // Opening an island switches this very object off, so a hook tied to enabling would be gone when
  // the island closes and the object would stay hidden.
  void OnStart() override { Hook(true); }
  void OnDestroy() override { Hook(false); }

  engine::Ref<engine::Animator> _secondaryAnimator;
  engine::Ref<engine::Collider> _triggerCollider;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Collider> _collider2D;
};
ENGINE_COMPONENT(FlyingObjects);

// A line drawn thick in the boathouse and fine on the ride.
class CurvedLineWidthManager final : public engine::Component {
 public:
  static void Describe(engine::Type<CurvedLineWidthManager>& type) {
    type.Field("_targetWidth", &CurvedLineWidthManager::_targetWidth);
  }

 private:
  void OnStart() override {
    _lineRenderer = Get<engine::LineRenderer>();
    if (!_lineRenderer) return;
    // Read before the next line overwrites it, because Restore needs the width that the content
    // gave the line.
    _defaultwidth = _lineRenderer->width;
    _lineRenderer->width = _targetWidth;
    SceneTransition::onBoatsLoaded.AddListener(this, &CurvedLineWidthManager::Restore);
  }
  void OnDestroy() override { SceneTransition::onBoatsLoaded.RemoveListener(this, &CurvedLineWidthManager::Restore); }
  // The listener stays until destruction, so later rides set the same width again; the thick width
  // is set at the start alone.
  void Restore() {
    if (_lineRenderer) _lineRenderer->width = _defaultwidth;
  }

  engine::Ref<engine::LineRenderer> _lineRenderer;
  float _defaultwidth = 0;
  // In use from the start until the boats have loaded.
  float _targetWidth = 1.5f;
};
ENGINE_COMPONENT(CurvedLineWidthManager);

// Colliders of a boat that changes shape: solid on the ride, out of the way of the brushes in the garage.
class TransformerBoatCollidersController final : public engine::Component {
 public:
  static void Describe(engine::Type<TransformerBoatCollidersController>& type) {
    type.Field("_colliders", &TransformerBoatCollidersController::_colliders);
  }

 private:
  // The colliders keep the state that content gave them until the first of these events comes.
  void OnStart() override {
    SceneTransition::onBoatsLoaded.AddListener(this, &TransformerBoatCollidersController::OnRide);
    // Goes by the start of the load, where the ride goes by its end, so the colliders are already
    // off while the garage is still loading.
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &TransformerBoatCollidersController::OnGarage);
  }
  void OnDestroy() override {
    SceneTransition::onBoatsLoaded.RemoveListener(this, &TransformerBoatCollidersController::OnRide);
    SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &TransformerBoatCollidersController::OnGarage);
  }
  void OnRide() { Switch(true); }
  void OnGarage() { Switch(false); }
  void Switch(bool on) {
    for (const auto& collider : _colliders) {
      // Empty entries are passed over, and a collider already in the wanted state is not touched.
      if (collider && collider->IsEnabled() != on) collider->SetEnabled(on);
    }
  }

  std::vector<engine::Ref<engine::Collider>> _colliders;
};
ENGINE_COMPONENT(TransformerBoatCollidersController);

namespace Game::Reusable {

// Raises its event a while after it starts.
class DelayEvent final : public engine::Component {
 public:
  static void Describe(engine::Type<DelayEvent>& type) {
    type.Field("_delay", &DelayEvent::_delay).Field("_onStart", &DelayEvent::_onStart);
  }

 private:
  void OnStart() override {
    CallAfter("start", _delay, [this] { _onStart.Dispatch(); });
  }

  float _delay = 1;  // seconds
  engine::ActionEvent _onStart;
};
ENGINE_COMPONENT(DelayEvent);

// Drifts along x for ever.
class InfinityMoving final : public engine::Component {
 public:
  static void Describe(engine::Type<InfinityMoving>& type) { type.Field("xSpeed", &InfinityMoving::xSpeed); }

 private:
  // Multiplying by the step's length keeps the speed in units a second: at -1, a second's worth of
  // steps adds up to 1 unit to the left. The move is in local space, so it comes on top of any
  // movement of the parent.
  void OnPhysicsStep() override {
    const engine::Vec3 local = Owner().LocalPosition();
    Owner().SetLocalPosition(engine::Vec3(local.x + xSpeed * engine::kPhysicsStepSeconds, local.y, local.z));
  }

  float xSpeed = -1;  // units a second
};
ENGINE_COMPONENT(InfinityMoving);

}  // namespace Game::Reusable

namespace Game::Games::Boats {

// Tells content from which side the boat came in and went out.
class OnBoatDetectedFromSides final : public BoatDetection {
 public:
  static void Describe(engine::Type<OnBoatDetectedFromSides>& type) {
    type.Field("_leftSideEnter", &OnBoatDetectedFromSides::_leftSideEnter)
        .Field("_rightSideEnter", &OnBoatDetectedFromSides::_rightSideEnter)
        .Field("_leftSideExit", &OnBoatDetectedFromSides::_leftSideExit)
        .Field("_rightSideExit", &OnBoatDetectedFromSides::_rightSideExit);
  }

 private:
  // Compares the centres at the moment of entry: a boat at x = 3 enters a zone at x = 5 from the
  // left. Equal positions count as the right side.
  void OnBoatEnter(BoatDrag& boat) override {
    (boat.Owner().Position().x < Owner().Position().x ? _leftSideEnter : _rightSideEnter).Dispatch();
  }
  // The side is taken afresh, so a boat that turns back raises the exit of the side it came from.
  // Equal positions count as the left side here.
  void OnBoatExit(BoatDrag& boat) override {
    (boat.Owner().Position().x > Owner().Position().x ? _rightSideExit : _leftSideExit).Dispatch();
  }

  engine::ActionEvent _leftSideEnter, _rightSideEnter, _leftSideExit, _rightSideExit;
};
ENGINE_COMPONENT(OnBoatDetectedFromSides);

}  // namespace Game::Games::Boats

// Walls at the sides of the view, for a game that flies the boat.
class HelicopterBoundary final : public engine::Component {
 public:
  static void Describe(engine::Type<HelicopterBoundary>& type) {
    type.Field("_leftSideCollider", &HelicopterBoundary::_leftSideCollider, engine::Required)
        .Field("_rightSideCollider", &HelicopterBoundary::_rightSideCollider, engine::Required)
        .Action("ResetBoundary", &HelicopterBoundary::ResetBoundary)
        .Action("ResetBoundaryToView", &HelicopterBoundary::ResetBoundaryToView);
  }

  // At the edges of the view as the camera's running zoom leaves it.
  void ResetBoundaryToView() {
    using Game::Reusable::LinkPos::LinkPositionCamera;
    // Without a camera the walls stay where they are.
    if (LinkPositionCamera::Instance) ResetBoundary(LinkPositionCamera::Instance->ZoomGoal());
  }

  // Puts the walls at the view's edges at once, at this object's own height and depth.
  void ResetBoundary(float cameraOrthographicSize) {
    const engine::Vec2 bounds = Bounds(cameraOrthographicSize);
    // A slide still running from ResetBoundaryWithDuration would otherwise carry the walls away
    // from where they are put next.
    Kill();
    const engine::Vec3 at = Owner().Position();
    _leftSideCollider->SetPosition(engine::Vec3(bounds.x, at.y, at.z));
    _rightSideCollider->SetPosition(engine::Vec3(bounds.y, at.y, at.z));
  }
  // Slides the walls to the same edges instead of jumping. Only x is moved, so their height and
  // depth stay as they are, unlike in ResetBoundary.
  void ResetBoundaryWithDuration(float cameraOrthographicSize, float duration) {
    const engine::Vec2 bounds = Bounds(cameraOrthographicSize);
    Kill();
    engine::tween::MoveX(*_leftSideCollider, bounds.x, duration);
    engine::tween::MoveX(*_rightSideCollider, bounds.y, duration);
  }

 private:
  // Returns the left edge in x and the right edge in y. Without a camera the size itself serves as
  // half the width around the world's zero, so 5 gives -5 and 5.
  static engine::Vec2 Bounds(float size) {
    using Game::Reusable::LinkPos::LinkPositionCamera;
    return LinkPositionCamera::Instance ? LinkPositionCamera::Instance->GetCameraMinMaxHorizontalWorldPosition(size)
                                        : engine::Vec2(-size, size);
  }
  // Ends every tween on the two wall objects, including any that were started elsewhere.
  void Kill() {
    engine::tween::KillAll(_leftSideCollider);
    engine::tween::KillAll(_rightSideCollider);
  }

  engine::Ref<engine::Object> _leftSideCollider, _rightSideCollider;
};
ENGINE_COMPONENT(HelicopterBoundary);
