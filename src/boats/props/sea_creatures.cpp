// Creatures of the route that take the boat for a moment: a whale that draws it in, water that lifts it, a hedgehog
// that blows it away, and a cake it splashes through.
#include "boats/boat/boat_data.h"
#include "boats/boat/boat_float.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "boats/zones/boat_detection.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "services/sound/sounds_player.h"

using Game::Games::Boats::BoatDrag;
using Game::Games::Boats::BoatFloat;

// Draws a slow boat towards its middle for a second, and lets go of it when it leaves or the child sails it away.
// Whatever happens, the boat gets its own drag back.
class WhaleBoat final : public engine::Component {
 public:
  static void Describe(engine::Type<WhaleBoat>& type) {
    type.Field("_maxSpeedX", &WhaleBoat::_maxSpeedX)
        .Field("_maxSpeedY", &WhaleBoat::_maxSpeedY)
        .Field("_moveToCenterTime", &WhaleBoat::_moveToCenterTime)
        .Field("_moveToCenterLerp", &WhaleBoat::_moveToCenterLerp)
        .Field("_linearDragVal", &WhaleBoat::_linearDragVal)
        .Field("_onCatch", &WhaleBoat::_onCatch)
        .Field("_onLetGo", &WhaleBoat::_onLetGo)
        .Property("holding", [](const WhaleBoat& self) { return self._holding; });
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::boatTag) || !BoatDrag::instance || _holding) return;
    boatDrag = BoatDrag::instance;
    _boatInitialLinearDrag = boatDrag->rigid->linearDrag;
    boatDrag->rigid->linearDrag = _linearDragVal;
    _holding = true;
    boatFloat = BoatFloat::instance;
    if (boatDrag->isDraging || (boatFloat && boatFloat->Floating())) return;
    _gravityTime = _moveToCenterTime;
    const engine::Vec2 v = boatDrag->rigid->Velocity();
    if (std::abs(v.x) < _maxSpeedX && std::abs(v.y) < _maxSpeedY) {
      boatDrag->joint->SetEnabled(true);
      _onCatch.Dispatch();
    }
  }

  void OnTriggerStay(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::boatTag) || !boatDrag || !_holding || boatDrag->isDraging) return;
    if (boatFloat && boatFloat->Floating()) return LetGo();
    if (_gravityTime > 0) {
      _gravityTime -= engine::kPhysicsStepSeconds;
      boatDrag->joint->target = engine::Lerp(boatDrag->Owner().Position2D(), Owner().Position2D(), _moveToCenterLerp);
    } else if (boatDrag->joint->IsEnabled()) {
      boatDrag->joint->SetEnabled(false);
    }
  }

  void OnTriggerExit(engine::Collider& other) override {
    // Also when the child has dragged it out: the boat keeps no drag of ours, in this ride or the next.
    if (other.HasTag(ConstantsBoat::boatTag)) LetGo();
  }
  void OnDisable() override { LetGo(); }

  void LetGo() {
    if (!std::exchange(_holding, false) || !boatDrag) return;
    boatDrag->rigid->linearDrag = _boatInitialLinearDrag;
    if (!boatDrag->isDraging) boatDrag->joint->SetEnabled(false);
    _onLetGo.Dispatch();
  }

  float _maxSpeedX = 5;
  float _maxSpeedY = 10;
  float _moveToCenterTime = 1;  // seconds of pull
  float _moveToCenterLerp = 0.5f;
  float _linearDragVal = 1;
  float _boatInitialLinearDrag = 0;
  engine::Ref<BoatDrag> boatDrag;
  engine::Ref<BoatFloat> boatFloat;
  float _gravityTime = 0;  // seconds left of the pull
  bool _holding = false;   // it has changed the boat's drag and owes it back
  engine::ActionEvent _onCatch, _onLetGo;
};
ENGINE_COMPONENT(WhaleBoat);

namespace Game::Games::Boats {

// Water that lifts the boat up, as from a whale's spout.
class WhaleBoatForce final : public BoatDetection {
 public:
  static void Describe(engine::Type<WhaleBoatForce>& type) {
    type.Field("_additionalForceMultiplier", &WhaleBoatForce::_additionalForceMultiplier);
  }

  static constexpr float gravity = 9.81f;

 private:
  void OnBoatStay(BoatDrag& boat) override {
    if (boat.isDraging) return;
    boat.rigid->AddForce({0, boat.rigid->mass * boat.rigid->gravityScale * gravity * _additionalForceMultiplier});
  }

  float _additionalForceMultiplier = 1.5f;
};
ENGINE_COMPONENT(WhaleBoatForce);

}  // namespace Game::Games::Boats

// Blows bubbles at the boat that comes near, pushing it away, then rests for a few seconds.
class CollisionHedgehog final : public engine::Component {
 public:
  static void Describe(engine::Type<CollisionHedgehog>& type) {
    type.Field("_value", &CollisionHedgehog::_value)
        .Field("hedgehogAnimator", &CollisionHedgehog::hedgehogAnimator, engine::Required)
        .Field("particles", &CollisionHedgehog::particles)
        .Field("addForce", &CollisionHedgehog::addForce, engine::ReadOnly)
        .Property("width", [](const CollisionHedgehog& self) { return self._boxCollider2D->Size().x; });
  }

  static constexpr float kBlowingWidth = 25;
  static constexpr float kRestingWidth = 3.5f;
  static constexpr float kRestSeconds = 5;

 private:
  void OnCreate() override { _boxCollider2D = Get<engine::BoxCollider>(); }
  void OnStart() override {
    hedgehogAnimator->keepState = true;
    SetEmission(false);
  }
  void OnDisable() override {
    CancelCall("rest");
    addForce = true;
  }

  void OnTriggerStay(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::boatTag) || !addForce || !BoatDrag::instance) return;
    BoatDrag& boat = *BoatDrag::instance;
    _boxCollider2D->SetSize({kBlowingWidth, _boxCollider2D->Size().y});
    hedgehogAnimator->SetBool(bubbleFlow, true);
    if (boat.isDraging) boat.joint->SetEnabled(false);
    boat.rigid->AddForce(_value);
    SetEmission(true);
  }

  void OnTriggerExit(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::boatTag) || !addForce) return;
    if (const auto boat = BoatDrag::instance; boat && boat->isDraging) boat->joint->SetEnabled(true);
    hedgehogAnimator->SetBool(bubbleFlow, false);
    _boxCollider2D->SetSize({kRestingWidth, _boxCollider2D->Size().y});
    SetEmission(false);
    if (Owner().IsActive()) {
      addForce = false;
      CallAfter("rest", kRestSeconds, [this] { addForce = true; });
    }
  }

  void SetEmission(bool on) {
    for (const auto& system : particles) {
      if (system) system->SetEmission(on);
    }
  }

  engine::Vec2 _value{0, 1};
  bool addForce = true;
  std::string bubbleFlow = "bubbleflow";
  engine::Ref<engine::Animator> hedgehogAnimator;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  engine::Ref<engine::BoxCollider> _boxCollider2D;
};
ENGINE_COMPONENT(CollisionHedgehog);

// A cake on the water that splashes and wobbles as the boat's bow goes through it, and feeds the hero.
class CakeSplash final : public engine::Component {
 public:
  static void Describe(engine::Type<CakeSplash>& type) {
    type.Field("splashRight", &CakeSplash::splashRight)
        .Field("splashLeft", &CakeSplash::splashLeft)
        .Field("_splashVol", &CakeSplash::_splashVol)
        .Field("cakeSound", &CakeSplash::cakeSound)
        .Field("splashes", &CakeSplash::_splashes, engine::ReadOnly);
  }

  static constexpr std::string_view _eatTrigger = "EatTrigger";
  static constexpr std::string_view _cake = "Tort";

 private:
  void OnCreate() override { _cakeAnimator = Get<engine::Animator>(); }
  void OnDisable() override {
    if (_cakeAnimator) _cakeAnimator->SetEnabled(false);
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().Name() != _eatTrigger) return;
    const auto boat = BoatData::instance ? BoatData::instance->currentBoatDrag : nullptr;
    const bool left = boat && boat->rigid && boat->rigid->Velocity().x < 0;
    if (const auto& splash = left ? splashLeft : splashRight) splash->Play();
    if (_cakeAnimator) {
      _cakeAnimator->SetEnabled(true);
      _cakeAnimator->PlayFrom(_cake, 0);
    }
    if (const auto hero = Game::Games::Boats::Hero::instance) hero->Cake();
    if (const auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(cakeSound, _splashVol);
    ++_splashes;
  }

  engine::Ref<engine::ParticleSystem> splashRight, splashLeft;
  float _splashVol = 0.8f;
  Kivo::Common::Audio::Clip cakeSound;
  engine::Ref<engine::Animator> _cakeAnimator;
  int _splashes = 0;
};
ENGINE_COMPONENT(CakeSplash);

// Moves the cake clear of an island that it would stand on.
class CakeOnCollisionPosition final : public engine::Component {
 public:
  static void Describe(engine::Type<CakeOnCollisionPosition>& type) {
    type.Field("_shiftPositionXValue", &CakeOnCollisionPosition::_shiftPositionXValue);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::islandArea)) return;
    Owner().SetPosition(engine::Vec3(other.WorldBounds().max.x + _shiftPositionXValue, Owner().Position().y, 0));
  }

  float _shiftPositionXValue = 5;
};
ENGINE_COMPONENT(CakeOnCollisionPosition);
