// Creatures that keep to a home in the sky, and flee when the plane touches them.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "planes/world/entities/creature.h"
#include "planes/world/spawning/spawned_object.h"

namespace Kivo::Planes::Environment {

using engine::Ref;
using engine::Routine;
using engine::Vec2;

// Holds what the creatures below share: the home, the flight away from a target and the speeds.
// The derived classes decide when to flee and what to do otherwise.
class ShyCreature : public Creature {
 public:
  static void Describe(engine::Type<ShyCreature>& type) {
    type.Field("_flyVelocity", &ShyCreature::_flyVelocity)
        .Field("_flyingAwayVelocity", &ShyCreature::_flyingAwayVelocity)
        .Field("_flingAwayDuration", &ShyCreature::_flingAwayDuration)
        .Field("_playerTag", &ShyCreature::_playerTag);
  }

 protected:
  // A pooled creature has a new home in each of its lives.
  void OnCreate() override { _homeLocalPosition = Owner().LocalPosition(); }
  void OnEnable() override {
    Owner().SetLocalPosition(engine::Vec3(_homeLocalPosition, 0));
    // Read after the local position is restored, so that it is the home in world space and not the
    // place where the last flight ended.
    _homePosition = Owner().Position2D();
  }

  // Needs a target when it starts with a mover. The direction is set once, so the creature keeps
  // its course even if the plane turns.
  Routine FlyAway(Ref<Mover> mover) {
    if (mover) {
      mover->SetVelocity(_flyingAwayVelocity);
      // Points from the target to the creature, unnormalised: a creature at (3, 4) and a target at
      // (0, 0) give length 5. FlyingEntityLinear multiplies its speed by that length, while
      // FlyingEntity uses only the angle.
      mover->SetDirectionTarget(mover->Owner().Position2D() - Target()->Position2D());
    }
    // Ends early when the target is dropped or gone.
    for (float time = 0; time < _flingAwayDuration && Target(); time += engine::DeltaTime()) {
      co_await engine::NextFrame();
    }
    // SetTarget(nullptr) would stop the very routine that is running here. DropTarget lets it
    // finish, and the next frame selects an action without a target.
    DropTarget();
  }

  float _flyVelocity = 4;
  std::string _playerTag = "Player";
  Vec2 _homePosition{0};

 private:
  float _flyingAwayVelocity = 10;
  float _flingAwayDuration = 10;  // seconds
  Vec2 _homeLocalPosition{0};
};

// Rests at its home.
class StaticEntity final : public ShyCreature {
 public:
  static void Describe(engine::Type<StaticEntity>& type) {
    type.Base<ShyCreature>()
        .Field("_flyingEntity", &StaticEntity::_flyingEntity)
        .Field("_maxOffsetDistance", &StaticEntity::_maxOffsetDistance)
        .Field("onFlyAway", &StaticEntity::onFlyAway)
        .Field("onFlyHome", &StaticEntity::onFlyHome)
        .Field("onIdle", &StaticEntity::onIdle)
        .Action("UnPauseAway", &StaticEntity::UnPauseAway);
  }

  void UnPauseAway() { SetPauseAway(false); }

 private:
  static constexpr float kStaySeconds = 10;  // how long after a hit the spawner leaves it in the sky

  void OnStart() override {
    // Neighbours must not move in step.
    if (const auto animator = Get<engine::Animator>()) animator->Replay(engine::RandomValue());
  }

  void OnFrame() override {
    // The mover reports itself stopped from the beginning, so a creature that has not flown yet is
    // idle too.
    if (_flyingEntity && _flyingEntity->IsStopped()) onIdle.Dispatch();
    Creature::OnFrame();
  }

  void OnDisable() override {
    Creature::OnDisable();
    // The routine that steered is gone, so the mover must not fly on with its last direction.
    if (_flyingEntity) _flyingEntity->SetMode(FlyMode::None);
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(_playerTag) || !CanHit()) return;
    // SetTarget interrupts nothing when the same plane hits again. Stopping first makes each
    // accepted hit start a new flight, with a fresh direction and full duration.
    StopAction();
    SetTarget(other.Owner());
    SetPauseAway(true);
    // Counts the pause from the latest hit: after hits at 0 and 6 seconds it ends at 16, not at
    // 10.
    CancelCall("UnPauseAway");
    CallAfter("UnPauseAway", kStaySeconds, &StaticEntity::UnPauseAway);
  }

  Routine SelectNextAction() override {
    if (_flyingEntity) _flyingEntity->SetMode(Target() ? FlyMode::FlyAway : FlyMode::FlyHome);
    if (!Target()) return MoveHome();
    onFlyAway.Dispatch();
    return FlyAway(_flyingEntity);
  }

  Routine MoveHome() {
    if (_flyingEntity) {
      _flyingEntity->SetVelocity(_flyVelocity);
      // At home this method is selected again and again, as SteerFor soon ends there. The check
      // keeps onFlyHome from firing each time.
      if (!_flyingEntity->IsStopped()) onFlyHome.Dispatch();
    }
    return SteerFor(_flyingEntity, _homePosition, _flyVelocity);
  }

  bool CanHit() const {
    // Any limit up to 0.1 counts as none, zero included. With a limit of 5, a creature 6 units
    // from home ignores hits until it has come back within 5.
    return _maxOffsetDistance <= 0.1f || engine::Distance(Owner().Position2D(), _homePosition) <= _maxOffsetDistance;
  }

  void SetPauseAway(bool pause) const {
    const Ref<engine::Object> parent = Owner().Parent();
    // The spawner's component is looked for on the direct parent. Without a parent or that
    // component there is nothing to pause.
    if (const auto spObject = parent ? parent->Get<Spawning::SpawnedObjectBase>() : nullptr) {
      spObject->SetPauseAway(pause);
    }
  }

  Ref<FlyingEntityLinear> _flyingEntity;
  float _maxOffsetDistance = -1;  // further from home it cannot be hit again; negative for no limit
  engine::ActionEvent onFlyAway, onFlyHome;
  engine::ActionEvent onIdle;  // in every frame at home
};
ENGINE_COMPONENT(StaticEntity);

// Wanders about its home.
class JitteryEntity final : public ShyCreature {
 public:
  static void Describe(engine::Type<JitteryEntity>& type) {
    type.Base<ShyCreature>()
        .Field("_flyingEntity", &JitteryEntity::_flyingEntity)
        .Field("_areaRadius", &JitteryEntity::_areaRadius);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    // A second touch by the same plane during the flight changes nothing, unlike in StaticEntity,
    // where it restarts the flight.
    if (other.HasTag(_playerTag)) SetTarget(other.Owner());
  }

  Routine SelectNextAction() override {
    if (_flyingEntity) {
      _flyingEntity->SetMode(BirdMode::Fly);
      // Only the target speed is set, so after a flight the creature slows down gradually. FlyAway
      // then overrides both speeds at once when there is a target.
      _flyingEntity->SetVelocityTarget(_flyVelocity);
    }
    if (Target()) return FlyAway(_flyingEntity);
    // The point lies around the home, not around the creature, so wandering cannot drift off. A
    // point 8 units away at speed 4 is pursued for two seconds, reached or not, before the next is
    // drawn.
    return SteerFor(_flyingEntity, WanderPoint(_homePosition, _areaRadius), _flyVelocity);
  }

  Ref<FlyingEntity> _flyingEntity;
  float _areaRadius = 10;
};
ENGINE_COMPONENT(JitteryEntity);

}  // namespace Kivo::Planes::Environment
