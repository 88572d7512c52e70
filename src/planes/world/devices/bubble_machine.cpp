// A bubble machine: the plane is drawn through it, comes out inside a soap bubble, floats up and away in it, and the
// bubble pops.

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "planes/constants_planes.h"
#include "planes/hero/hero_planes.h"
#include "planes/vehicle/plane_manual_mode_controller.h"
#include "planes/world/devices/plane_hold.h"
#include "services/resettable_component.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Planes {

using engine::Ref;
using engine::Vec3;
using Vehicles::PlaneBehaviour;
using Vehicles::PlaneMode;

namespace Vehicles {

// The soap bubble that carries the plane away from the machine.
class PlaneBubbleController final : public engine::Component {
 public:
  // Off also covers the pop after a flight, so Burst cannot run twice for one flight.
  enum class Mode { Off, Fly };

  static void Describe(engine::Type<PlaneBubbleController>& type) {
    type.Field("_bubbleInflationScale", &PlaneBubbleController::_bubbleInflationScale)
        .Field("_bubbleInflationTime", &PlaneBubbleController::_bubbleInflationTime)
        .Field("_flyDuration", &PlaneBubbleController::_flyDuration)
        .Field("_flyVelocityY", &PlaneBubbleController::_flyVelocityY)
        .Field("_flyVelocityX", &PlaneBubbleController::_flyVelocityX)
        .Field("_explosionParticles", &PlaneBubbleController::_explosionParticles)
        .Field("_initialScale", &PlaneBubbleController::_initialScale)
        .Field("_bubbleInflationSound", &PlaneBubbleController::_bubbleInflationSound)
        .Field("_bubbleBurstSound", &PlaneBubbleController::_bubbleBurstSound)
        .Action("Burst", &PlaneBubbleController::Burst);
  }

  // Puts the bubble over the plane and starts growth and flight together: with the defaults it
  // grows during the first second of a three-second flight. It works only from Off, so a second
  // call in flight changes nothing.
  void InflateBubble(engine::Object& planeTransform, float planeDirection) {
    if (_mode != Mode::Off) return;
    _planeTransform = planeTransform;
    _planeDirection = planeDirection;
    const Vec3 plane = planeTransform.Position();
    Owner().SetPosition({plane.x, plane.y, Owner().Position().z});
    if (_bubbleInflationSound) Common::SoundsPlayer::Instance()->PlaySoundOneShot(_bubbleInflationSound);
    _tween.Kill();
    _tween =
        engine::Sequence(*this).Append(engine::tween::Scale(Owner(), Vec3(_bubbleInflationScale), _bubbleInflationTime)
                                           .SetEase(engine::Ease::OutBack));
    Fly();
  }

  void Fly() {
    if (_mode != Mode::Off) return;
    _mode = Mode::Fly;
    _fraction = 0;
    // The share of the flight done in a second: a duration of 3 gives 1/3, so _fraction reaches 1
    // after about 3 seconds whatever the frame rate.
    _fractionVelocity = 1 / _flyDuration;
    _flyCoroutine.Stop();
    _flyCoroutine = Start(FlyUpdate());
  }

  // Pops at once, whether the flight is over or a finger got there first.
  void Burst() {
    if (_mode != Mode::Fly) return;
    // Set before the pop is shown, so a tap during the 0.2 seconds of swelling is turned away by
    // the check above.
    _mode = Mode::Off;
    _flyCoroutine.Stop();
    _tween.Kill();
    // Swells to 1.1 times the full scale, 7.7 with the default 7, before the particles and the
    // sound.
    _tween = engine::Sequence(*this)
                 .Append(engine::tween::Scale(Owner(), Vec3(1.1f * _bubbleInflationScale), 0.2f))
                 .AppendCall(this, [this] {
                   if (_explosionParticles) _explosionParticles->Play();
                   if (_bubbleBurstSound) Common::SoundsPlayer::Instance()->PlaySoundOneShot(_bubbleBurstSound);
                   if (Controllers::HeroPlanes::instance)
                     Controllers::HeroPlanes::instance->PlayAnimation("LaughShort");
                   Owner().SetLocalScale(_initialScale);
                   // The machine listens to this and gives the plane back; the bubble's own return
                   // home waits another second.
                   OnBubbleBurst.Dispatch();
                   CallAfter("ResetBubble", 1, [this] { ResetBubble(); });
                 });
  }

  void ResetBubble() {
    _mode = Mode::Off;
    Owner().SetLocalScale(_initialScale);
    Owner().SetPosition(_initialPosition);
  }

  Mode CurrentMode() const { return _mode; }
  engine::Event<> OnBubbleBurst;

 private:
  void OnCreate() override {
    // The place has to be read before ResetBubble, which moves the bubble to _initialPosition;
    // otherwise the bubble would jump to the origin.
    _initialPosition = Owner().Position();
    ResetBubble();
  }
  void OnDisable() override {
    _tween.Kill();
    // Switched off in flight, it still lets the plane go.
    if (_mode == Mode::Fly) OnBubbleBurst.Dispatch();
    // Comes after the dispatch, because it sets the mode to Off and the check above needs to see
    // Fly.
    ResetBubble();
  }

  // Moves the plane itself frame by frame and sets the bubble on it, then bursts at the end. With
  // the defaults the plane travels about 3 units up and 3 sideways.
  engine::Routine FlyUpdate() {
    while (_fraction < 1) {
      co_await engine::NextFrame();
      if (!_planeTransform) co_return;
      const float dt = engine::DeltaTime();
      engine::Object& plane = *_planeTransform;
      plane.SetPosition(plane.Position() + Vec3(_planeDirection * _flyVelocityX * dt, _flyVelocityY * dt, 0));
      Owner().SetPosition({plane.Position().x, plane.Position().y, Owner().Position().z});
      _fraction += _fractionVelocity * dt;
    }
    Burst();
  }

  Mode _mode = Mode::Off;
  Ref<engine::Object> _planeTransform;
  engine::Tween _tween;
  float _bubbleInflationScale = 7;
  float _bubbleInflationTime = 1;  // seconds
  float _flyDuration = 3;          // seconds
  float _flyVelocityY = 1;         // units a second
  float _flyVelocityX = 1;
  float _fraction = 0;
  float _fractionVelocity = 0;
  // 1 to the right, -1 to the left; it turns only the sideways speed.
  float _planeDirection = 1;
  Ref<engine::ParticleSystem> _explosionParticles;
  Vec3 _initialPosition{0};
  Vec3 _initialScale{0};  // hidden
  engine::Asset<engine::AudioClip> _bubbleInflationSound;
  engine::Asset<engine::AudioClip> _bubbleBurstSound;
  engine::RoutineHandle _flyCoroutine;
};
ENGINE_COMPONENT(PlaneBubbleController);

}  // namespace Vehicles

namespace Bubbles {

// Named ahead for the trigger's reference; the body of OnTriggerEnter comes after the machine,
// because it calls Catch.
class BubbleMachine;

// One side of the machine: the plane goes in there.
class BubbleMachineTrigger final : public Engine::Components::ResettableComponent {
 public:
  static void Describe(engine::Type<BubbleMachineTrigger>& type) {
    type.Field("_bubbleMachine", &BubbleMachineTrigger::_bubbleMachine, engine::Required);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  Ref<BubbleMachine> _bubbleMachine;
};
ENGINE_COMPONENT(BubbleMachineTrigger);

// Takes a plane in at one side and hands it to the bubble at the other. Catch holds the plane and
// closes both triggers, the _pull sequence draws it through, and the bubble's burst event leads to
// StartResetBubbleRing, which frees the plane first and opens the triggers a little later.
class BubbleMachine final : public engine::Component {
 public:
  static void Describe(engine::Type<BubbleMachine>& type) {
    type.Field("_leftTrigger", &BubbleMachine::_leftTrigger, engine::Required)
        .Field("_rightTrigger", &BubbleMachine::_rightTrigger, engine::Required)
        .Field("_leftStart", &BubbleMachine::_leftStart, engine::Required)
        .Field("_rightStart", &BubbleMachine::_rightStart, engine::Required)
        .Field("_leftFinish", &BubbleMachine::_leftFinish, engine::Required)
        .Field("_rightFinish", &BubbleMachine::_rightFinish, engine::Required)
        .Field("_moveRightTrigger", &BubbleMachine::_moveRightTrigger)
        .Field("_moveLeftTrigger", &BubbleMachine::_moveLeftTrigger)
        .Field("_inflationTime", &BubbleMachine::_inflationTime)
        .Field("_planeBubble", &BubbleMachine::_planeBubble, engine::Required)
        .Property("IsPlaneIn", &BubbleMachine::IsPlaneIn);
  }

  void Catch(const BubbleMachineTrigger& side, PlaneBehaviour& plane) {
    if (_isPlaneIn) return;
    // Stays true until ResetBubbleRing or OnDisable clears it, so a second hit during the passage
    // is ignored.
    _isPlaneIn = true;
    _planeBehaviour = plane;
    _planeModeController = plane.Get<Vehicles::PlaneManualModeController>();
    // The plane's own speed and manual control are switched off before the tween starts to move
    // its root, or the two could work against each other.
    plane.SetVelocityTarget(0);
    if (_planeModeController) _planeModeController->SetEnabled(false);
    plane.SetMode(PlaneMode::Slave);
    _leftTrigger->Owner().SetActive(false);
    _rightTrigger->Owner().SetActive(false);

    // The side is told by address. In from the left means heading 1, a path from _leftStart to
    // _rightFinish, the _moveRightTrigger animation and a bubble drifting right; from the right it
    // is all mirrored.
    const bool fromLeft = &side == _leftTrigger.Get();
    plane.SetDirectionTarget({fromLeft ? 1 : -1, 0, 0});
    engine::Object& start = fromLeft ? *_leftStart : *_rightStart;
    engine::Object& finish = fromLeft ? *_rightFinish : *_leftFinish;
    engine::Object& root = plane.Owner();
    _pull.Kill();
    // With the defaults the plane reaches the start after 0.3 seconds and the far finish after
    // 1.3, where the bubble takes over.
    _pull = engine::Sequence(*this)
                .Append(engine::tween::Move(root, engine::Vec2(start.Position()), 0.3f).SetEase(engine::Ease::Linear))
                .AppendCall(this,
                            [this, fromLeft] {
                              if (_animator) _animator->SetTrigger(fromLeft ? _moveRightTrigger : _moveLeftTrigger);
                            })
                .Append(engine::tween::Move(root, engine::Vec2(finish.Position()), _inflationTime)
                            .SetEase(engine::Ease::OutSine))
                .AppendCall(this, [this, fromLeft] {
                  if (_planeBehaviour)
                    _planeBubbleController->InflateBubble(_planeBehaviour->Owner(), fromLeft ? 1 : -1);
                });
  }

  void StartResetBubbleRing() {
    ResetPlane();
    _ring.Stop();
    _ring = Start(ResetBubbleRing());
  }

  void ResetPlane() {
    // The exchange empties the field, so a second call leaves the plane alone: the burst and a
    // later OnDisable both come through here.
    if (const Ref<PlaneBehaviour> plane = std::exchange(_planeBehaviour, nullptr)) plane->SetMode(PlaneMode::Autopilot);
    if (_planeModeController) _planeModeController->SetEnabled(true);
    _planeModeController = nullptr;
  }

  bool IsPlaneIn() const { return _isPlaneIn; }

 private:
  void OnCreate() override { _bubbleResetWait = 0.3f; }
  void OnStart() override {
    _animator = Get<engine::Animator>();
    _planeBubbleController = _planeBubble->Get<Vehicles::PlaneBubbleController>();
    // Removing before adding keeps a single subscription should this run again.
    _planeBubbleController->OnBubbleBurst.RemoveListener(this, &BubbleMachine::StartResetBubbleRing);
    _planeBubbleController->OnBubbleBurst.AddListener(this, &BubbleMachine::StartResetBubbleRing);
  }
  // Recycled while it holds the plane, it gives the plane back at once.
  void OnDisable() override {
    // The pull is stopped first, so it cannot hand the plane to the bubble after the plane has
    // been given back.
    _pull.Kill();
    ResetPlane();
    // Done here without the wait of ResetBubbleRing, so the machine is open when it is switched on
    // again.
    _isPlaneIn = false;
    _leftTrigger->Owner().SetActive(true);
    _rightTrigger->Owner().SetActive(true);
  }

  engine::Routine ResetBubbleRing() {
    // During this wait the freed plane can move off before the triggers are able to catch it
    // again.
    co_await engine::Seconds(_bubbleResetWait);
    _leftTrigger->Owner().SetActive(true);
    _rightTrigger->Owner().SetActive(true);
    _isPlaneIn = false;
    if (_animator) _animator->Rebind();
  }

  Ref<BubbleMachineTrigger> _leftTrigger;
  Ref<BubbleMachineTrigger> _rightTrigger;
  Ref<engine::Object> _leftStart;
  Ref<engine::Object> _rightStart;
  Ref<engine::Object> _leftFinish;
  Ref<engine::Object> _rightFinish;
  Ref<engine::Animator> _animator;
  std::string _moveRightTrigger = "Right";
  std::string _moveLeftTrigger = "Left";
  float _inflationTime = 1;  // seconds of the pull
  Ref<engine::Object> _planeBubble;
  Ref<Vehicles::PlaneBubbleController> _planeBubbleController;
  // Held from Catch to ResetPlane; empty means there is no plane to give back.
  Ref<PlaneBehaviour> _planeBehaviour;
  Ref<Vehicles::PlaneManualModeController> _planeModeController;
  // Outlives _planeBehaviour by the reset wait: the plane is freed at the burst, and this is
  // cleared 0.3 seconds later.
  bool _isPlaneIn = false;
  float _bubbleResetWait = 0.3f;
  engine::Tween _pull;
  engine::RoutineHandle _ring;
};
ENGINE_COMPONENT(BubbleMachine);

void BubbleMachineTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.HasTag(ConstantsPlanes::player)) return;
  // A tagged collider without a hit trigger yields no plane and is ignored.
  if (const Ref<PlaneBehaviour> plane = Devices::PlaneOf(other)) _bubbleMachine->Catch(*this, *plane);
}

}  // namespace Bubbles
}  // namespace Kivo::Planes
