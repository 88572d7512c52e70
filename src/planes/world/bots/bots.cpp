// The three companions: a drone that comes level with its area ahead of the plane, a phoenix that turns about as the
// plane does, and a fox in a plane of its own that waves once it has come close.

#include "engine/animation/animator.h"
#include "planes/world/bots/following_bot.h"

namespace Kivo::Planes::Bots {

class FlyingDrone final : public FollowingBot {
 public:
  static void Describe(engine::Type<FlyingDrone>& type) {
    type.Base<FollowingBot>()
        .Field("_initTrigger", &FlyingDrone::_initTrigger)
        .Field("_brakeTrigger", &FlyingDrone::_brakeTrigger)
        .Field("_orientation", &FlyingDrone::_orientation);
  }

  // The trigger goes off at once, while the base's routine still waits out _initDelay, so the
  // animation starts before the drone is placed.
  void Init() override {
    FollowingBot::Init();
    if (_botAnimator) _botAnimator->SetTrigger(_initTrigger);
  }

 private:
  // The base stops further turning by marking the bot as leaving, so _currentOrientation holds the
  // last side flown. The brake is played unless that was left.
  void FlyAway() override {
    FollowingBot::FlyAway();
    if (_botAnimator && _currentOrientation != -1) _botAnimator->SetTrigger(_brakeTrigger);
  }

  // Starts from the area, not from the target as the base does, and on the side the plane is
  // heading for: with the area at x 50 and a distance of 10 it appears at 60 for a plane flying
  // right and at 40 for one flying left. Without a plane it counts as flying right.
  void SetSpawnPos() override {
    const engine::Ref<Vehicles::PlaneBehaviour> plane = Plane();
    const engine::Vec3 area = botSpawnArea ? botSpawnArea->Position() : Owner().Position();
    const bool right = !plane || plane->Direction().x >= 0;
    Owner().SetPosition({area.x + (right ? _spawnDistance : -_spawnDistance), area.y, 0});
  }

  // Faces the way the plane flies; flying left it is the picture turned half round.
  void UpdateRotation() override {
    int orientation = 1;
    // This tests the direction stored by the last call, and both branches then refresh it, so a
    // turn of the plane changes the branch one frame later.
    if (_directionVector.x > 0) {
      FollowingBot::UpdateRotation();
    } else if (const engine::Ref<Vehicles::PlaneBehaviour> plane = Plane()) {
      _directionVector = plane->Direction();
      _lookAngle = engine::Degrees(std::atan2(_directionVector.y, _directionVector.x));
      // The half turn makes up for the picture being turned round: flying straight left gives 180
      // degrees, and 180 more is 360, so the picture stays level.
      _targetRotation = engine::FromAngle(_lookAngle + 180);
      Owner().SetRotation(engine::Slerp(Owner().Rotation(), _targetRotation, engine::Clamp01(engine::DeltaTime())));
      orientation = -1;
    }
    _currentOrientation = orientation;
    if (_botAnimator) _botAnimator->SetInt(_orientation, orientation);
  }

  std::string _initTrigger = "InitTrigger";
  std::string _brakeTrigger = "BrakeTrigger";
  std::string _orientation = "Orientation";
  int _currentOrientation = 1;
};
ENGINE_COMPONENT(FlyingDrone);

class FlyingPhoenix final : public FollowingBot {
 public:
  static void Describe(engine::Type<FlyingPhoenix>& type) { type.Base<FollowingBot>(); }

 private:
  // The animator holds the side last shown, and comparing with it fires Turn once for a change of
  // side instead of in every frame. A direction with x of 0 counts as left.
  void UpdateRotation() override {
    FollowingBot::UpdateRotation();
    const int orientation = _directionVector.x > 0 ? 1 : -1;
    if (_botAnimator && _botAnimator->GetInt("Orientation") != orientation) {
      _botAnimator->SetTrigger("Turn");
      _botAnimator->SetInt("Orientation", orientation);
    }
  }
};
ENGINE_COMPONENT(FlyingPhoenix);

class FoxOnPlane final : public FollowingBot {
 public:
  static void Describe(engine::Type<FoxOnPlane>& type) {
    type.Base<FollowingBot>()
        .Field("_foxAnimator", &FoxOnPlane::_foxAnimator)
        .Field("_greetingTrigger", &FoxOnPlane::_greetingTrigger)
        .Field("_greetingDistanceOffset", &FoxOnPlane::_greetingDistanceOffset)
        .Property("HasGreeted", &FoxOnPlane::HasGreeted);
  }

  bool HasGreeted() const { return _hasGreeted; }

 private:
  // It does not hear the landing: it stays until its time is up.
  void OnEnable() override { _hasGreeted = false; }

  // The distance closes by a share of the rest in each frame and so only creeps up on its goal;
  // the margin lets the wave come earlier. With the base's defaults it goes from 10 towards 4 and
  // greets at 5, after about 119 frames.
  void UpdateDistance() override {
    FollowingBot::UpdateDistance();
    if (!_hasGreeted && _currentDistance <= _desiredDistance + _greetingDistanceOffset) Greet();
  }

  void Greet() {
    if (_foxAnimator) _foxAnimator->SetTrigger(_greetingTrigger);
    // Set even without an animator, so the greeting counts as done until the fox is enabled again.
    _hasGreeted = true;
  }

  void UpdateRotation() override {
    FollowingBot::UpdateRotation();
    const int direction = _directionVector.x > 0 ? 1 : -1;
    if (_botAnimator && _botAnimator->GetInt("MoveDirection") != direction)
      _botAnimator->SetInt("MoveDirection", direction);
  }

  engine::Ref<engine::Animator> _foxAnimator;
  std::string _greetingTrigger = "Greet";
  bool _hasGreeted = false;
  float _greetingDistanceOffset = 1;
};
ENGINE_COMPONENT(FoxOnPlane);

}  // namespace Kivo::Planes::Bots
