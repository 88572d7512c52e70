// The helicopter's island: as the island opens its helicopter lifts off with the hero aboard and drifts about; a
// finger drags it through the sky or taps where it should fly, and the camera follows it. Flying into the island's
// exit closes the island.
#include "boats/camera/link_position_camera.h"
#include "boats/constants_boat.h"
#include "boats/hero/mini_game_hero.h"
#include "boats/islands/island.h"
#include "boats/ride/boat_scene_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "framework/signals/signals.h"
#include "services/touch/drag_touchable.h"
#include "services/touch/touch_target_dispatcher.h"

namespace Kivo::Utils::Messaging::BoatsSignals {
// Flies a physics body by moving the target of a spring joint instead of moving the object itself.
// A tap in the sky becomes a world point and travels by signal to HelicopterDrag, which flies
// there for a limited time; a finger on the helicopter drags that same joint's target directly.
// The flag _isTouchable, raised at lift-off and cleared at closing, gates touches, per-frame
// updates and the exit check. Lift-off pushes, tapped flight and the straightening tween could
// fight one another, so a new touch or the closing stops them first.
struct HelicopterAreaTouchSignal final : ASignal<engine::Vec2> {};  // a tap in the sky, at this point of the world
}  // namespace Kivo::Utils::Messaging::BoatsSignals

using engine::Vec2;
using engine::Vec3;
using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::HelicopterAreaTouchSignal;

namespace Boats::MiniGames::Helicopter {

// The sky about the helicopter: a tap there sends it to the tapped point.
class HelicopterTouchArea final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<HelicopterTouchArea>&) {}

  bool TouchBegan(Vec2, int) override { return true; }
  // The point goes out in world coordinates, because the listener uses it unchanged as the joint's
  // target.
  void TouchClick(Vec2 position, int) override {
    Signals::Get<HelicopterAreaTouchSignal>().Dispatch(Vec2(engine::ScreenToWorld(position)));
  }

 private:
  void OnEnable() override {
    if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(this, 10, false);
  }
  void OnDisable() override {
    if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
  }
};
ENGINE_COMPONENT(HelicopterTouchArea);

}  // namespace Boats::MiniGames::Helicopter

// The pilot: the hero of the boat's home, who stands in for the riding one while the island is open.
class HelicopterHero final : public MiniGameHero {
 public:
  static void Describe(engine::Type<HelicopterHero>& type) {
    type.Base<MiniGameHero>()
        .Field("_heroPos", &HelicopterHero::_heroPos)
        .Action("OnEnter", &HelicopterHero::OnEnter)
        .Action("OnExit", &HelicopterHero::OnExit)
        .Action("OnHeliMovement", &HelicopterHero::OnHeliMovement);
  }

  // The hero is placed last, after Initialize and EnableHero; without a hero or a _heroPos it
  // stays where those calls left it.
  void OnEnter() {
    Initialize();
    EnableHero();
    if (hero && _heroPos) hero->SetPosition(_heroPos->Position());
  }
  void OnExit() { DisableHero(); }
  void OnHeliMovement(bool moving) {
    if (heroAnimator) heroAnimator->SetBool(kCraneAnimatorTag, moving);
  }

 private:
  static constexpr std::string_view kCraneAnimatorTag = "Crane";

  engine::Ref<engine::Object> _heroPos;
};
ENGINE_COMPONENT(HelicopterHero);

namespace Game::Games::Boats {

// It has two states. Parked, the body is kinematic, the joint is off and touches are ignored; in
// flight the body is dynamic, and the joint is on only during a drag or a tapped flight.
class HelicopterDrag final : public engine::Component, public Reusable::Touchable::IDragTouchable {
 public:
  static void Describe(engine::Type<HelicopterDrag>& type) {
    type.Field("_dragSpeed", &HelicopterDrag::_dragSpeed)
        .Field("_jointDragMaxForce", &HelicopterDrag::_jointDragMaxForce)
        .Field("_jointClickMaxForce", &HelicopterDrag::_jointClickMaxForce)
        .Field("_clickMoveMaxDuration", &HelicopterDrag::_clickMoveMaxDuration)
        .Field("_maxBladeAnimationSpeed", &HelicopterDrag::_maxBladeAnimationSpeed)
        .Field("_animator", &HelicopterDrag::_animator)
        .Field("_cameraYParallax", &HelicopterDrag::_cameraYParallax)
        .Field("_cameraYLimitMinMax", &HelicopterDrag::_cameraYLimitMinMax)
        .Field("_topPosition", &HelicopterDrag::_topPosition, engine::Required)
        .Field("isTouchable", &HelicopterDrag::_isTouchable, engine::ReadOnly)
        .Field("isDragging", &HelicopterDrag::_isDragging, engine::ReadOnly)
        .Action("EnterHelicopter", &HelicopterDrag::EnterHelicopter)
        .Action("LinkCamera", &HelicopterDrag::LinkCamera)
        .Action("OnExit", &HelicopterDrag::OnExit)
        .Action("Exit", &HelicopterDrag::Exit);
  }

  // Lift-off: up, then three pushes two seconds apart.
  void EnterHelicopter() {
    if (const auto scene = BoatSceneController::instance; scene && scene->topCollider) {
      scene->topCollider->SetActive(false);
    }
    _isTouchable = true;
    // With the joint off, no old target holds the helicopter back while the pushes carry it.
    _joint->SetEnabled(false);
    if (_animator) _animator->SetBool("Run", true);
    // This must come before AddForce, since a kinematic body does not respond to forces.
    _rigid->kind = engine::BodyKind::Dynamic;
    _rigid->AddForce({0, 30});
    engine::Random& chance = engine::Random::Named("boats helicopter");
    // The numbers are drawn now and captured by value, so the whole drift is settled at lift-off.
    // The ranges favour right, then left, then right again: 30, -25 and 20 would be a typical run.
    const float first = chance.Range(-10.f, 40.f), second = chance.Range(-40.f, 10.f);
    const float third = chance.Range(-10.f, 40.f), lift = chance.Range(0.f, 20.f);
    // Entering again replaces pushes still waiting, so that two sets never add up.
    _pushes.Kill();
    // The pushes come at 2, 4 and 6 seconds. A touch at second 3 kills the sequence, so the last
    // two never happen.
    _pushes = engine::Sequence(this)
                  .AppendInterval(2)
                  .AppendCall(this, [this, first] { _rigid->AddForce({first, 0}); })
                  .AppendInterval(2)
                  .AppendCall(this, [this, second] { _rigid->AddForce({second, 0}); })
                  .AppendInterval(2)
                  .AppendCall(this, [this, third, lift] { _rigid->AddForce({third, lift}); });
  }

  void LinkCamera() {
    const auto camera = Reusable::LinkPos::LinkPositionCamera::Instance;
    if (!camera) return;
    camera->SetTargetHelicopter(Owner());
    camera->ResetYLimitMinMax(_cameraYLimitMinMax.x, _cameraYLimitMinMax.y);
    camera->ResetYParallax(_cameraYParallax);
    camera->ResetXEnabled(false);
  }

  void Exit() { Island::CloseIsland(); }

  // At the island's closing: parked again, and the ride's camera as the ride has it.
  void OnExit() {
    if (const auto scene = BoatSceneController::instance; scene && scene->topCollider) {
      scene->topCollider->SetActive(true);
    }
    if (const auto camera = Reusable::LinkPos::LinkPositionCamera::Instance) {
      // These are fixed values, not ones remembered from before LinkCamera, so a change to the
      // ride's camera settings has to be repeated here.
      camera->ResetYLimitMinMax(-6.5f, 10);
      camera->ResetYParallax(0.5f);
      camera->ResetXEnabled(true);
    }
    // Stopped before parking, or a running straightening tween would go on turning the parked
    // helicopter.
    StopMoves();
    engine::Object& helicopter = Owner();
    helicopter.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    helicopter.SetLocalPosition(_initLocalPosition);
    _rigid->Halt();
    // A kinematic body is not pulled by gravity, so it stays where it was just put.
    _rigid->kind = engine::BodyKind::Kinematic;
    _joint->SetEnabled(false);
    _isTouchable = false;
    _isDragging = false;
    if (_animator) {
      _animator->SetBool("Run", false);
      // UpdateAnimationSpeed no longer runs once _isTouchable is false, so a raised speed would
      // otherwise stick.
      _animator->speed = 1;
    }
  }

  void SetJointTarget(Vec2 point) {
    // A drag wins over a tap, and taps before lift-off are dropped.
    if (_isDragging || !_isTouchable) return;
    // A second tap must end the first tap's routine, which would otherwise switch the joint off in
    // the middle of the new flight.
    StopMoves();
    // A tap pulls with less force and a lower frequency than a drag, so the helicopter glides to
    // the point.
    _joint->maxForce = _jointClickMaxForce;
    _joint->frequency = 0.5f;
    _joint->autoTarget = false;
    _joint->target = point;
    _joint->SetEnabled(true);
    _tapMove = Start(DisableJointAfterClick(point));
  }

  void OnTouchBegan(Vec2 point, int) override {
    if (!_isTouchable) return;
    _isDragging = true;
    StopMoves();
    // Keeps the grip where the finger landed. With the helicopter at (4, 2) and the finger at (3,
    // 1) the offset is (1, 1); a finger at (5, 1) then aims for (6, 2), with no jump at the start.
    _offset = Owner().Position2D() - Vec2(engine::ScreenToWorld(point));
    _joint->maxForce = _jointDragMaxForce;
    _joint->frequency = 1;
    _joint->autoTarget = false;
    // Starting from its own position, the joint pulls nowhere until the finger moves, and
    // OnTouchMoved has a sound point to blend from.
    _joint->target = Owner().Position2D();
    _joint->SetEnabled(true);
  }
  void OnTouchMoved(Vec2 point, int) override {
    if (!_isDragging) return;
    const Vec2 to = Vec2(engine::ScreenToWorld(point)) + _offset;
    // Each move event covers only a share of the way, by default 0.1 across and 0.8 up or down.
    // From x = 0 towards 10 the target goes to 1, then 1.9. The steps count events, not time, so
    // the target stops when the finger does.
    _joint->target = {engine::Lerp(_joint->target.x, to.x, _dragSpeed.x),
                      engine::Lerp(_joint->target.y, to.y, _dragSpeed.y)};
  }
  void OnTouchEnded(Vec2, int) override {
    if (!_isDragging) return;
    _isDragging = false;
    _joint->SetEnabled(false);
    _straighten = engine::tween::LocalRotate(Owner(), Vec3(0), 2);
  }
  // Steering taps arrive through the signal; a tap on the helicopter itself adds nothing to its
  // touch begin and end.
  void OnClick() override {}
  bool IsEnabled() const override { return Component::IsEnabled(); }

 private:
  // Body and TargetJoint must sit on this same object, as the other methods use them unchecked.
  // The local position is recorded before any flight, because OnExit parks there and the blades'
  // speed measures height from it.
  void OnCreate() override {
    _rigid = Get<engine::Body>();
    _joint = Get<engine::TargetJoint>();
    _joint->SetEnabled(false);
    _initLocalPosition = Owner().LocalPosition();
  }
  void OnEnable() override {
    Signals::Get<HelicopterAreaTouchSignal>().AddListener(this, &HelicopterDrag::SetJointTarget);
  }
  void OnDisable() override {
    Signals::Get<HelicopterAreaTouchSignal>().RemoveListener(this, &HelicopterDrag::SetJointTarget);
    if (_animator) _animator->speed = 1;
    _tapMove.Stop();
  }
  void OnFrame() override {
    if (!_isTouchable) return;
    UpdateRotation();
    UpdateAnimationSpeed();
  }
  void OnCollisionEnter(const engine::Collision& collision) override { Leave(collision.other); }
  void OnTriggerEnter(engine::Collider& other) override { Leave(other); }

  // Solid contacts and triggers both end here, so the exit may be either. It is recognised by its
  // object's name, and the flag keeps a parked helicopter from closing the island.
  void Leave(const engine::Collider& other) {
    if (_isTouchable && other.Owner().Name() == ConstantsBoat::helicopterExit) Exit();
  }

  // It leans into the way it flies.
  void UpdateRotation() {
    // Flying right gives a negative angle: speed 10 leans to -10, speed 60 stops at -45. Half the
    // gap is closed each frame, so from 0 towards -10 it goes to -5, then -7.5.
    const float lean = std::clamp(-_rigid->Velocity().x, -45.f, 45.f);
    _rigid->SetAngle(engine::Lerp(_rigid->Angle(), lean, 0.5f));
  }
  // The blades spin faster the higher it is.
  void UpdateAnimationSpeed() {
    if (!_animator) return;
    // With home at 0 and the top at 10, a height of 2.5 gives 0.25 and a speed of 1.25; at 8 the
    // default limit holds it to 1.5. Below home it stays at 1. The limit must not be under 1, as
    // std::clamp needs ordered bounds.
    const float height =
        engine::InverseLerp(_initLocalPosition.y, _topPosition->LocalPosition().y, Owner().LocalPosition().y);
    _animator->speed = std::clamp(height + 1, 1.f, _maxBladeAnimationSpeed);
  }

  // The joint is left as it is; callers switch it on or off themselves.
  void StopMoves() {
    _pushes.Kill();
    _straighten.Kill();
    _tapMove.Stop();
  }

  // The target is taken by value because the coroutine outlives the call that starts it.
  engine::Routine DisableJointAfterClick(Vec2 target) {
    float elapsed = 0;
    // The time limit is needed because a pull of limited force may never bring it within 0.1 of
    // the point, and the joint would then hold it for good.
    while (engine::Distance(Owner().Position2D(), target) > 0.1f && elapsed < _clickMoveMaxDuration) {
      co_await engine::NextFrame();
      elapsed += engine::DeltaTime();
    }
    _joint->SetEnabled(false);
  }

  Vec2 _dragSpeed{0.1f, 0.8f};
  float _jointDragMaxForce = 10000;
  float _jointClickMaxForce = 200;
  float _clickMoveMaxDuration = 5;
  float _maxBladeAnimationSpeed = 1.5f;
  engine::Ref<engine::Animator> _animator;
  float _cameraYParallax = 0.6f;
  Vec2 _cameraYLimitMinMax{-6.5f, 10};
  engine::Ref<engine::Object> _topPosition;
  // Local, like the height it is compared with in UpdateAnimationSpeed.
  Vec3 _initLocalPosition{0};
  engine::Ref<engine::Body> _rigid;
  engine::Ref<engine::TargetJoint> _joint;
  bool _isTouchable = false;
  bool _isDragging = false;
  Vec2 _offset{0};
  engine::RoutineHandle _tapMove;
  engine::Sequence _pushes;
  engine::Tween _straighten;
};
ENGINE_COMPONENT(HelicopterDrag);

}  // namespace Game::Games::Boats
