// Things that ride along with the plane or play beside it without ever taking it: a crab that jumps onto the plane's
// hook, a small candy cloud that sticks to the plane, the candy train, and a bubble cannon whose bubbles a finger pops.

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sorting.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/gestures.h"
#include "framework/transition/scene_transition.h"
#include "planes/constants_planes.h"
#include "planes/vehicle/plane_controller.h"
#include "planes/vehicle/plane_landing_controller.h"
#include "planes/world/devices/plane_hold.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Planes {

using engine::Ref;
using engine::Vec3;
using Vehicles::PlaneBehaviour;

namespace Crab {

// A crab on a little cloud: as the plane passes low and close, it jumps onto the plane's hook and rides for 15 s, or
// until the plane turns, climbs or dives out of its heights, or lands.
class CrabController final : public engine::Component {
 public:
  static void Describe(engine::Type<CrabController>& type) {
    type.Field("crabObject", &CrabController::crabObject, engine::Required)
        .Field("hookPosition", &CrabController::hookPosition)
        .Field("_planeMinY", &CrabController::_planeMinY)
        .Field("_planeMaxY", &CrabController::_planeMaxY)
        .Field("_catchSortingLayer", &CrabController::_catchSortingLayer)
        .Field("_catchSortingOrder", &CrabController::_catchSortingOrder)
        .Field("_checkDistance", &CrabController::_checkDistance)
        .Field("_initialScale", &CrabController::_initialScale)
        .Field("_targetScale", &CrabController::_targetScale)
        .Action("CatchPlane", &CrabController::CatchPlane)
        .Action("ReleasePlane", &CrabController::ReleasePlane)
        .Property("IsHooked", &CrabController::IsHooked);
  }

  bool IsHooked() const { return _isHooked; }
  // The ride has more headroom than the catch: OnFrame catches between 10 and 30, while the
  // default limits here are 10 and 40. A plane caught at 30 can climb 10 more units before the
  // crab lets go. Reads _plane without a null check, so callers must test it first.
  bool OutOfPlaneHeight() const {
    const float y = _plane->Owner().Position().y;
    return y > _planeMaxY || y < _planeMinY;
  }

  void CatchPlane() {
    if (!_plane || !_planeHookTransform) return;
    // Kept so that OnFrame can tell a turn: the first frame with another orientation ends the
    // ride.
    _planeStartOrientation = _plane->Orientation();
    SetCatchLayer();
    if (_animator) _animator->SetTrigger("Jump");
    // The hook is levelled before the crab is attached, so the local pose set below starts from a
    // straight hook; KeepHookUpright takes over from there.
    _planeHookTransform->SetLocalRotation(engine::FromAngle(0));
    Owner().SetParent(_planeHookTransform, engine::Keep::WorldPose);
    Vec3 scale = Owner().LocalScale();
    // Keeping the world pose while changing parents can leave a negative y scale, which would hang
    // the crab upside down.
    scale.y = std::abs(scale.y);
    Owner().SetLocalScale(scale);
    Owner().SetLocalRotation(engine::FromAngle(0));
    _tweens.Kill();
    // Shrinking and sliding to the hook run together for one second. The collider comes on only
    // after both, so it stays off during the jump.
    _tweens = engine::Sequence(*this)
                  .Append(engine::tween::Scale(Owner(), Vec3(_targetScale, 0), 1).SetEase(engine::Ease::InOutQuart))
                  .Join(engine::tween::LocalMove(Owner(), Vec3(hookPosition, 0), 1).SetEase(engine::Ease::InOutQuart))
                  .AppendCall(this, [this] {
                    if (_crabCollider) _crabCollider->SetEnabled(true);
                  });
    _isHooked = true;
    _rotationTween.Kill();
    // One tween does two jobs: it ends the ride after 15 seconds, and its update levels the hook
    // on the way. Killing it stops both. It ignores the time scale, so the ride also runs out
    // while the game is slowed or paused that way.
    _rotationTween =
        engine::tween::After(this, 15, this, &CrabController::ReleasePlane).IgnoreTimeScale().OnUpdate(this, [this] {
          KeepHookUpright();
        });
  }

  // Once for each catch: it drops off downward and is gone until the plane is far away.
  void ReleasePlane() {
    // The timer, the landing event and OnFrame can all ask for a release; only the first one
    // during a ride gets through. _isHooked stays true through the drop and is cleared in
    // ResetCrab.
    if (!_isHooked || _isFall) return;
    _isFall = true;
    _rotationTween.Kill();
    _tweens.Kill();
    if (_crabCollider) _crabCollider->SetEnabled(false);
    // Detached first, so that the drop is measured in the world and no longer follows the plane.
    // From a height of 25 it falls to 15 in one second, and then ResetCrab puts it away.
    Owner().SetParent(nullptr, engine::Keep::WorldPose);
    const Vec3 at = Owner().Position();
    _tweens = engine::tween::Move(Owner(), Vec3(at.x, at.y - 10, 0), 1).OnComplete(this, &CrabController::ResetCrab);
  }

  // Puts the crab back on its cloud, hidden. _isFall is left true on purpose of the state logic:
  // it blocks a new catch until OnFrame sees the plane more than 100 units away and calls
  // EnableCrab.
  void ResetCrab() {
    ResetLayer();
    _isHooked = false;
    _isFall = true;
    if (_animator) _animator->Rebind();
    // The parent comes before the pose, because the position, rotation and scale below are all
    // relative to it. The position was read in OnCreate, but the scale comes from the
    // _initialScale field.
    if (_parent) Owner().SetParent(_parent, engine::Keep::LocalPose);
    Owner().SetLocalPosition(_initialPosition);
    Owner().SetLocalRotation(engine::FromAngle(0));
    Owner().SetLocalScale(_initialScale);
    crabObject->SetActive(false);
  }

  void EnableCrab() {
    crabObject->SetActive(true);
    _isHooked = false;
    _isFall = false;
  }

  // Tweens are killed first so that none of their callbacks reaches a destroyed crab. ResetCrab
  // then takes it off the plane's hook before it is destroyed.
  void DestroyCrab() {
    _tweens.Kill();
    _rotationTween.Kill();
    ResetCrab();
    engine::Destroy(Owner());
  }

  void SetCatchLayer() const {
    if (!_sortingGroup) return;
    _sortingGroup->sortingLayer = engine::SortingLayer::Named(_catchSortingLayer);
    _sortingGroup->sortingOrder = _catchSortingOrder;
  }
  void ResetLayer() const {
    if (!_sortingGroup) return;
    _sortingGroup->sortingLayer = _defaultSortingLayer;
    _sortingGroup->sortingOrder = _defaultSortingOrder;
  }

  Ref<engine::Object> crabObject;  // what is seen of it
  // Where the crab settles, relative to the plane's hook: by default 0.6 below it.
  engine::Vec2 hookPosition{0, -0.6f};

 private:
  void OnCreate() override {
    _sortingGroup = Get<engine::SortingGroup>();
    _animator = Owner().GetInChildren<engine::Animator>();
    _crabCollider = Owner().GetInChildren<engine::Collider>(engine::Search::IncludeInactive);
    // The defaults must be read before the first catch overwrites them; ResetLayer restores them
    // after each ride.
    if (_sortingGroup) {
      _defaultSortingLayer = _sortingGroup->sortingLayer;
      _defaultSortingOrder = _sortingGroup->sortingOrder;
    }
    _parent = Owner().Parent();
    _initialPosition = Owner().LocalPosition();
  }
  void OnEnable() override {
    // These events are static and outlive the crab, so every listener added here is removed again
    // in OnDisable.
    ResetLayer();
    Vehicles::PlaneLandingController::onLanding.AddListener(this, &CrabController::ReleasePlane);
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &CrabController::DestroyCrab);
    SceneTransition::onVehicleSelectionLoadStart.AddListener(this, &CrabController::DestroyCrab);
  }
  void OnDisable() override {
    Vehicles::PlaneLandingController::onLanding.RemoveListener(this, &CrabController::ReleasePlane);
    SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &CrabController::DestroyCrab);
    SceneTransition::onVehicleSelectionLoadStart.RemoveListener(this, &CrabController::DestroyCrab);
  }
  void OnStart() override {
    if (_crabCollider) _crabCollider->SetEnabled(false);
    _plane = SelectedPlane();
    // With no selected plane there is nothing to catch, so the component switches itself off. A
    // plane without a PlaneController leaves the hook null, and CatchPlane then does nothing.
    if (!_plane) return SetEnabled(false);
    if (const auto controller = _plane->Get<Vehicles::PlaneController>())
      _planeHookTransform = controller->hookTransform;
  }

  void OnFrame() override {
    if (!_plane) return;
    const Vec3 plane = _plane->Owner().Position();
    const float dx = plane.x - Owner().Position().x;
    _distanceBetweenObjects = dx;
    // While riding, only the reasons to let go are checked; the return keeps the catch test below
    // out of the ride.
    if (_isHooked && !_isFall) {
      if (OutOfPlaneHeight() || _plane->Orientation() != _planeStartOrientation) ReleasePlane();
      return;
    }
    // Distance counts along x only. The crab comes back once the plane is more than 100 units off,
    // well outside the default catch distance of 5, so it cannot be caught again in the same
    // frame.
    if (std::abs(dx) > 100 && _isFall) EnableCrab();
    if (!_isHooked && !_isFall && plane.y >= 10 && plane.y <= 30 && std::abs(dx) < _checkDistance) CatchPlane();
  }

  // The crab hangs straight down whichever way the plane leans.
  void KeepHookUpright() const {
    if (!_plane || !_planeHookTransform) return;
    const float angle = engine::ToEuler(_plane->Owner().Rotation()).z;
    const bool left = _plane->Orientation() == Vehicles::PlaneOrientation::Left;
    // Turns the hook against the plane's lean. Flying right at 20 degrees gives -20; flying left,
    // where level flight is 180, an angle of 200 gives 20.
    _planeHookTransform->SetLocalRotation(engine::FromAngle(left ? angle - 180 : -angle));
  }

  float _planeMinY = 10;
  float _planeMaxY = 40;
  std::string _catchSortingLayer = ConstantsPlanes::layerOverVehicle;
  int _catchSortingOrder = 5;
  engine::SortingLayer _defaultSortingLayer;
  int _defaultSortingOrder = 0;
  Ref<engine::Animator> _animator;
  Vec3 _initialPosition{0};
  Vec3 _initialScale{1.5f, 1.5f, 1.5f};
  engine::Vec2 _targetScale{0.7f, 0.7f};
  Ref<engine::Object> _parent;
  Ref<engine::SortingGroup> _sortingGroup;
  Vehicles::PlaneOrientation _planeStartOrientation = Vehicles::PlaneOrientation::Right;
  // Together with _isFall this gives four states: neither set, waiting on the cloud; only
  // _isHooked, riding; both, dropping off; only _isFall, hidden until the plane is far away.
  bool _isHooked = false;
  bool _isFall = false;
  float _distanceBetweenObjects = 0;
  float _checkDistance = 5;
  Ref<engine::Collider> _crabCollider;
  engine::Tween _rotationTween;  // the ride's timer
  // Holds either the jump onto the hook or the drop from it; each start kills the one before.
  engine::Tween _tweens;
  Ref<PlaneBehaviour> _plane;
  Ref<engine::Object> _planeHookTransform;
};
ENGINE_COMPONENT(CrabController);

}  // namespace Crab

// The little cloud of a big candy cloud: flown through, it sticks to the plane and puffs sweets for ten seconds.
class CandyCloudController final : public engine::Component {
 public:
  static void Describe(engine::Type<CandyCloudController>& type) {
    type.Field("miniCloudAnimator", &CandyCloudController::miniCloudAnimator, engine::Required)
        .Field("miniCloudParticleSystem", &CandyCloudController::miniCloudParticleSystem)
        .Field("parentCloudAnimator", &CandyCloudController::parentCloudAnimator)
        .Field("_setParentDelay", &CandyCloudController::_setParentDelay)
        .Field("_autoUnparentDelay", &CandyCloudController::_autoUnparentDelay)
        .Action("UnParent", &CandyCloudController::UnParent)
        .Property("IsOnPlane", &CandyCloudController::IsOnPlane);
  }

  // Tells by the parent alone: anything other than the one found in OnCreate counts as being on
  // the plane.
  bool IsOnPlane() const { return Owner().Parent() != _parentCloud; }

  void SetPlaneAsParent() {
    if (!_planeBehaviour) return;
    // On the plane's picture, which stays upright whichever way the plane flies.
    Owner().SetParent(Devices::PlanePicture(*_planeBehaviour), engine::Keep::LocalPose);
    const engine::Vec2 offset = _miniCloudCollider ? _miniCloudCollider->Offset() : engine::Vec2(0);
    // Shifts the cloud back by its collider's offset, so that the collider's centre rather than
    // the cloud's origin sits on the picture. An offset of (1, 0.5) gives a position of (-1,
    // -0.5); z is kept.
    Owner().SetLocalPosition({-offset.x, -offset.y, Owner().LocalPosition().z});
    miniCloudAnimator->SetBool("isParented", true);
    // Clears a Hit still waiting in the animator, so that it does not fire late while the cloud is
    // stuck.
    miniCloudAnimator->ResetTrigger("Hit");
    if (miniCloudParticleSystem) miniCloudParticleSystem->SetEmission(true);
  }

  // Also called by the little cloud's own animation as it lets go.
  void UnParent() {
    // Stops the countdown, so that a cloud already let go is not told to disconnect later.
    _autoUnParent.Stop();
    if (miniCloudParticleSystem) miniCloudParticleSystem->SetEmission(false);
    if (_parentCloud) Owner().SetParent(_parentCloud, engine::Keep::LocalPose);
    Owner().SetLocalPosition({_startPosition.x, _startPosition.y, Owner().LocalPosition().z});
    Owner().SetLocalRotation(engine::FromAngle(0));
    miniCloudAnimator->SetBool("isParented", false);
  }

  void DestroyClouds() { engine::Destroy(Owner()); }

  Ref<engine::Animator> miniCloudAnimator;
  Ref<engine::ParticleSystem> miniCloudParticleSystem;
  Ref<engine::Animator> parentCloudAnimator;

 private:
  void OnCreate() override {
    // Parent and position are taken before any contact can move the cloud; UnParent returns it to
    // exactly these.
    _parentCloud = Owner().Parent();
    _startPosition = Owner().LocalPosition();
    _miniCloudCollider = Get<engine::Collider>();
    if (miniCloudParticleSystem) miniCloudParticleSystem->SetEmission(false);
  }
  void OnStart() override { _planeBehaviour = SelectedPlane(); }
  void OnEnable() override {
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &CandyCloudController::DestroyClouds);
  }
  void OnDisable() override {
    SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &CandyCloudController::DestroyClouds);
    // A cloud disabled within the short delay after contact must not stick to the plane
    // afterwards.
    CancelAllCalls();
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsPlanes::player)) return;
    if (parentCloudAnimator) parentCloudAnimator->SetTrigger("Hit");
    // Another contact starts both clocks afresh: the pending call is dropped by its name, so at
    // most one waits. Both count from the contact, so with the defaults the cloud sticks after
    // 0.35 seconds and is told to let go after 10, about 9.65 seconds later.
    CancelCall("SetPlaneAsParent");
    CallAfter("SetPlaneAsParent", _setParentDelay, [this] { SetPlaneAsParent(); });
    _autoUnParent.Stop();
    _autoUnParent = Start(AutoUnParenting());
  }

  engine::Routine AutoUnParenting() {
    // Cleared at the start, or the value left from the last ride would tell the new one to end at
    // once. The routine only sets the flag; the detaching itself is done in UnParent.
    miniCloudAnimator->SetBool("AutoDisconnect", false);
    co_await engine::Seconds(_autoUnparentDelay);
    miniCloudAnimator->SetBool("AutoDisconnect", true);
  }

  Ref<engine::Object> _parentCloud;
  Vec3 _startPosition{0};
  Ref<engine::Collider> _miniCloudCollider;
  engine::RoutineHandle _autoUnParent;
  Ref<PlaneBehaviour> _planeBehaviour;
  float _setParentDelay = 0.35f;  // seconds
  float _autoUnparentDelay = 10;  // seconds
};
ENGINE_COMPONENT(CandyCloudController);

// The candy train sets off from one side or the other: from the left one time in three.
class CandyTrainAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<CandyTrainAnimation>& type) {
    type.Field("_startSide", &CandyTrainAnimation::_startSide);
  }

 private:
  void OnCreate() override { _trainAnimator = Get<engine::Animator>(); }
  void OnEnable() override {
    if (!_trainAnimator) return;
    _trainAnimator->Rebind();
    // The range from -1 to 2 is three wide with one part below zero: -0.4 gives -1, while 1.3
    // gives 1. Set after Rebind, which starts the animator afresh, and drawn anew at each
    // enabling.
    _trainAnimator->SetInt(_startSide, engine::RandomRange(-1.f, 2.f) < 0 ? -1 : 1);
  }

  std::string _startSide = "StartSide";
  Ref<engine::Animator> _trainAnimator;
};
ENGINE_COMPONENT(CandyTrainAnimation);

namespace BubbleGun {

// A toy cannon that blows bubbles: a finger pops the one it touches, and every bubble sounds as its life ends.
class BubbleCanon final : public engine::Component {
 public:
  static void Describe(engine::Type<BubbleCanon>& type) {
    type.Field("bubblesParticleSystem", &BubbleCanon::bubblesParticleSystem, engine::Required)
        .Field("bubblePopOffset", &BubbleCanon::bubblePopOffset)
        .Field("_bubbleBurst", &BubbleCanon::_bubbleBurst)
        .Field("_maxDistanceOfAudibility", &BubbleCanon::_maxDistanceOfAudibility);
  }

  void PlayBubbleBurst(Vec3 position) const {
    if (_bubbleBurst)
      Common::SoundsPlayer::Instance()->PlaySoundOneShot(_bubbleBurst, position, 1, _maxDistanceOfAudibility);
  }

  Ref<engine::ParticleSystem> bubblesParticleSystem;

 private:
  // One entry for each possible particle, starting at 0, so that the first bubble seen in a slot
  // counts as new.
  void OnStart() override { _times.assign(static_cast<std::size_t>(bubblesParticleSystem->maxParticles), 0); }
  void OnEnable() override { engine::Gestures().touchStart.AddListener(this, &BubbleCanon::TouchBegan); }
  void OnDisable() override { engine::Gestures().touchStart.RemoveListener(this, &BubbleCanon::TouchBegan); }

  // One bubble for each touch: the first within reach of the finger, in pixels.
  void TouchBegan(const engine::Gesture& gesture) {
    if (!_mainCamera) _mainCamera = engine::Camera::Main();
    if (!_mainCamera) return;
    for (engine::Particle& bubble : bubblesParticleSystem->Particles()) {
      const Vec3 at = bubblesParticleSystem->WorldPosition(bubble);
      const Vec3 screen = _mainCamera->WorldToScreen(at);
      // Compared on the screen, so depth plays no part: at the default reach, 49 pixels pops the
      // bubble and 50 does not. The first match in particle order wins, even if another is nearer.
      if (engine::Distance(engine::Vec2(screen), gesture.position) >= bubblePopOffset) continue;
      bubblesParticleSystem->TriggerSubEmitter(0, bubble);
      PlayBubbleBurst(at);
      // The loop holds a reference, so this ends the real particle. It comes after the
      // sub-emitter, which still needs the live bubble.
      bubble.remainingLifetime = 0;
      break;
    }
  }

  void OnLateFrame() override {
    const std::span<engine::Particle> bubbles = bubblesParticleSystem->Particles();
    for (std::size_t slot = 0; slot < bubbles.size() && slot < _times.size(); ++slot) {
      const float left = bubbles[slot].remainingLifetime;
      // A bubble's time left only shrinks, so a rise means the slot holds a new one. From 0.2 to
      // 3.0 starts a Burst that waits 3 seconds; from 3.0 to 2.98 starts nothing.
      if (left > 0 && left > _times[slot]) Start(Burst(left, bubblesParticleSystem->WorldPosition(bubbles[slot])));
      _times[slot] = left;
    }
  }

  // Time and position are passed by value, because the slot may hold another bubble by the time
  // the wait is over.
  engine::Routine Burst(float lifetime, Vec3 position) {
    co_await engine::Seconds(lifetime);
    PlayBubbleBurst(position);
  }

  float bubblePopOffset = 50;  // pixels
  engine::Asset<engine::AudioClip> _bubbleBurst;
  float _maxDistanceOfAudibility = 100;
  std::vector<float> _times;  // each slot's lifetime left at the last frame
  Ref<engine::Camera> _mainCamera;
};
ENGINE_COMPONENT(BubbleCanon);

}  // namespace BubbleGun
}  // namespace Kivo::Planes
