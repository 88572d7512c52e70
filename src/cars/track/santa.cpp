// Santa, who flies alongside a fast car for a while and then away over the hills, and his elf, who walks off happily.
#include <cmath>

#include "cars/car/car_wheel.h"
#include "cars/race/end_of_race.h"
#include "cars/race/follow_point.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Roadvale {
namespace {

constexpr float kFollowSpeed = 5;    // units a second the car must go for Santa to keep up with it
constexpr float kFollowReach = 100;  // units from where he was let loose that he follows it
constexpr float kClimbAfter = 200;   // units from there, he climbs away
constexpr float kGone = 110;         // the height at which he is gone
constexpr float kFollowSeconds = 12;

float CarSpeedX() {
  const auto car = CarWheel::instance;
  return car && car->rb2d ? car->rb2d->Velocity().x : 0;
}

}  // namespace

class SantaController final : public engine::Component {
 public:
  static void Describe(engine::Type<SantaController>& type) {
    type.Field("speed", &SantaController::speed)
        .Field("maxSpeed", &SantaController::maxSpeed)
        .Field("_multiplier", &SantaController::_multiplier, engine::ReadOnly)
        .Field("_randomValue", &SantaController::_randomValue, engine::ReadOnly)
        .Field("_isPlayOnTap", &SantaController::_isPlayOnTap, engine::ReadOnly)
        .Field("_accelerate", &SantaController::_accelerate, engine::ReadOnly)
        .Field("yPos", &SantaController::yPos, engine::ReadOnly)
        .Property("isFollowing", [](const SantaController& s) { return s._followPlayer.IsRunning(); })
        .Action("EnableSanta", &SantaController::EnableSanta)
        .Action("PlayRandomAnim", &SantaController::PlayRandomAnim)
        .Action("MoveOnTapFast", &SantaController::MoveOnTapFast)
        .Action("Slow", &SantaController::Slow)
        .Action("DisablePlay", &SantaController::DisablePlay)
        .Action("StopFollow", &SantaController::StopFollow);
  }

  // Lets Santa loose: alongside a fast car, or straight away from a slow one.
  void EnableSanta() {
    const auto point = FollowPoint::Instance;
    if (point && point->isTaken) {
      Owner().SetActive(false);
      SetEnabled(false);
      return;
    }
    startXPos = std::abs(Owner().Position().x);
    Owner().SetParent(nullptr);
    if (_santaAnimator) _santaAnimator->SetEnabled(true);
    if (CarSpeedX() > kFollowSpeed) {
      _followed = true;
      _followPlayer = Start(FollowPlayer());
      _switchAnim = Start(SwitchAnimation());
    } else {
      _flyOff = Start(FlyOff());
    }
  }

  // The car's bump or a finger: once, until an animation lets him be played with again.
  void PlayRandomAnim() {
    if (_isPlayOnTap) return;
    _randomValue = engine::RandomRange(0, 2);
    if (_santaAnimator) {
      _santaAnimator->SetInt("IdTap", _randomValue);
      _santaAnimator->SetTrigger("Tap");
    }
    if (_randomValue == 0) MoveOnTapFast();
    _isPlayOnTap = true;
  }

  void MoveOnTapFast() {
    _accelerate = true;
    _multiplier = 1;
  }
  void Slow() { _accelerate = false; }
  void DisablePlay() { _isPlayOnTap = false; }

  // Lets go of the car, sinks back to his own height beside it, and flies off from there. Once for each follow.
  void StopFollow() {
    if (const auto point = FollowPoint::Instance) point->isTaken = false;
    if (!_followed) return;
    _followed = false;
    _followPlayer.Stop();
    _switchAnim.Stop();
    const engine::Vec3 here = Owner().Position();
    _sinking = engine::tween::Move(Owner(), engine::Vec3(here.x + CarSpeedX() * 2, _beginHeight, 0), 3)
                   .SetEase(engine::Ease::OutSine)
                   .OnComplete([this] { _flyOff = Start(FlyOff()); });
  }

  float speed = 0;      // units a second of the fly-off, before the multiplier
  float maxSpeed = 20;  // the multiplier that he speeds up to
  float _multiplier = 1;
  int _randomValue = 0;
  bool _isPlayOnTap = false;
  bool _accelerate = false;
  float startXPos = 0;
  float yPos = 0;  // units a second upward of the fly-off

 private:
  void OnCreate() override {
    if (!_santaAnimator) _santaAnimator = Owner().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
  }
  void OnEnable() override {
    yPos = 0;
    EndOfRace::disableComponents.RemoveListener(this, &SantaController::StopFollow);
    EndOfRace::disableComponents.AddListener(this, &SantaController::StopFollow);
  }
  void OnDisable() override { EndOfRace::disableComponents.RemoveListener(this, &SantaController::StopFollow); }
  void OnStart() override {
    _beginHeight = Owner().Position().y;
    _minSpeed = speed;
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().HasTag("Car")) PlayRandomAnim();
  }
  void OnPressClick() override { PlayRandomAnim(); }

  float Away() const { return std::abs(std::abs(Owner().Position().x) - startXPos); }

  engine::Routine FollowPlayer() {
    if (const auto point = FollowPoint::Instance) point->isTaken = true;
    while (CarSpeedX() > kFollowSpeed && Away() <= kFollowReach) {
      const auto point = FollowPoint::Instance;
      if (point && point->followPoint) {
        const engine::Vec3 to = point->followPoint->Position();
        Owner().Move((to - Owner().Position()) * engine::Clamp01(engine::kPhysicsStepSeconds * 1.5f));
      }
      co_await engine::NextPhysicsStep();
    }
    _switchAnim.Stop();
    StopFollow();
  }

  engine::Routine SwitchAnimation() {
    if (_santaAnimator) {
      _santaAnimator->SetInt("IdTap", 0);
      _santaAnimator->SetTrigger("Tap");
    }
    co_await engine::Seconds(kFollowSeconds);
    if (_santaAnimator) {
      _santaAnimator->SetInt("IdTap", 0);
      _santaAnimator->SetTrigger("Tap");
    }
    StopFollow();
  }

  engine::Routine FlyOff() {
    while (true) {
      co_await engine::NextPhysicsStep();
      if (Owner().Position().y > kGone) {
        SetEnabled(false);
        engine::Destroy(engine::Ref<engine::Entity>(&Owner()));
        co_return;
      }
      const float dt = engine::kPhysicsStepSeconds;
      if (_isPlayOnTap) {
        _multiplier =
            _accelerate ? engine::Lerp(_multiplier, maxSpeed, dt) : engine::Lerp(_multiplier, _minSpeed - 1, 2 * dt);
      }
      _moveTarget = engine::Vec2(speed * _multiplier, yPos);
      Owner().Move(engine::Vec3(_moveTarget * dt, 0));
      if (Away() > kClimbAfter) yPos = speed * _multiplier * 2;
    }
  }

  float _minSpeed = 0;
  float _beginHeight = 0;
  bool _followed = false;  // since he last took the car's follow point
  engine::RoutineHandle _followPlayer, _switchAnim, _flyOff;
  engine::Ref<engine::Animator> _santaAnimator;
  engine::Vec2 _moveTarget{0};
  engine::Tween _sinking;
};
ENGINE_COMPONENT(SantaController);

// Walks off along the road once it is let loose, and jumps for joy as the car passes.
class ElfController final : public engine::Component {
 public:
  static void Describe(engine::Type<ElfController>& type) {
    type.Field("speed", &ElfController::speed).Action("Enable", &ElfController::Enable);
  }

  void Enable() {
    Owner().SetParent(nullptr);
    if (_animator) _animator->SetEnabled(true);
    if (!_walking.IsRunning()) _walking = Start(Walk());
  }

  float speed = 1.5f;  // units a second

 private:
  void OnCreate() override { _animator = Owner().GetInChildren<engine::Animator>(engine::Search::IncludeInactive); }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().HasTag("Car") && _animator) _animator->SetTrigger("Happy");
  }

  engine::Routine Walk() {
    while (true) {
      Owner().Move({speed * engine::kPhysicsStepSeconds, 0, 0});
      co_await engine::NextPhysicsStep();
    }
  }

  engine::Ref<engine::Animator> _animator;
  engine::RoutineHandle _walking;
};
ENGINE_COMPONENT(ElfController);

}  // namespace Roadvale
