// The pinata's island: a pinata on a rope that each tap knocks up and to alternate sides, now and then twice as hard,
// and that lets toys fall out every so many taps. The toys are cargo like any other, for the boat's hold.
#include "boats/hero/hero.h"
#include "boats/islands/island.h"
#include "boats/touch/object_drag.h"
#include "boats/touch/object_view.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "services/sound/sound.h"
#include "services/u_random.h"

using Game::Games::Boats::Island;
using Game::Games::Boats::ObjectDrag;

// Shoots the toys out of the pinata, drawn from a bag that another shooter may share.
class PinataToyShoot final : public engine::Component {
 public:
  static void Describe(engine::Type<PinataToyShoot>& type) {
    type.Field("_prefabs", &PinataToyShoot::_prefabs)
        .Field("_commonRandomWith", &PinataToyShoot::_commonRandomWith)
        .Field("_onAdd", &PinataToyShoot::_onAdd)
        .Action("ShootAToy", &PinataToyShoot::ShootAToy);
  }

  void ShootAToy() {
    if (!InitAToy()) return;
    DropOut();
  }

  URandom& Random() {
    if (_commonRandomWith && _commonRandomWith.Get() != this) return _commonRandomWith->Random();
    if (!_rand) _rand = URandom(0, std::max(static_cast<int>(_prefabs.size()) - 1, 0));
    return *_rand;
  }

 private:
  bool InitAToy() {
    if (_prefabs.empty()) return false;
    _onAdd.Dispatch();
    const auto& prefab = _prefabs[static_cast<size_t>(Random().Next())];
    if (!prefab) return false;
    const auto copy = engine::Instantiate(*prefab, {.parent = Owner()});
    _toy = copy->Get<ObjectDrag>();
    if (!_toy) {
      engine::Destroy(copy);
      return false;
    }
    copy->SetLocalPosition(_toy->_onShelfOffset);
    if (const auto view = copy->Get<Game::Reusable::ObjectView>()) view->SetEnabled(true);
    _toy->SetEnabled(true);
    _toy->SetOnIsland(true);
    _toy->willDestroy = true;
    return true;
  }

  void DropOut() {
    engine::Object& toy = _toy->Owner();
    if (toy.Parent().Get() == &Owner()) {
      _toy->ResetParent();
      _toy->SetOrder(1);
      toy.SetLocalScale(0.3f);
      _toy->SetScale(1, 0.5f);
    } else {
      _toy->SetScale(1, 0);
    }
    if (_toy->rigid) {
      _toy->rigid->kind = engine::BodyKind::Dynamic;
      _toy->rigid->AddForce({0, kShootForce});
    }
    const engine::Vec3 at = toy.LocalPosition();
    toy.SetLocalPosition({at.x, at.y, -1});
    _toy = nullptr;
    if (Island::opened) Island::opened->CheckObjectsCount();
  }

  static constexpr float kShootForce = 100;

  std::vector<engine::Ref<engine::Object>> _prefabs;
  engine::Ref<PinataToyShoot> _commonRandomWith;
  engine::ActionEvent _onAdd;
  engine::Ref<ObjectDrag> _toy;
  std::optional<URandom> _rand;
};
ENGINE_COMPONENT(PinataToyShoot);

class PinataController final : public engine::Component {
 public:
  static void Describe(engine::Type<PinataController>& type) {
    type.Field("_sound", &PinataController::_sound)
        .Field("_pinataToy", &PinataController::_pinataToy)
        .Field("_touchForce", &PinataController::_touchForce)
        .Field("_timeBetweenClicks", &PinataController::_timeBetweenClicks)
        .Field("_squareParticle", &PinataController::_squareParticle)
        .Field("_hitParticle", &PinataController::_hitParticle)
        .Field("_superHitParticle", &PinataController::_superHitParticle)
        .Field("_animator", &PinataController::_animator)
        .Field("_direction", &PinataController::_direction)
        .Field("_counter", &PinataController::_counter)
        .Field("_animCounter", &PinataController::_animCounter)
        .Field("_canClick", &PinataController::_canClick)
        .Action("PinataClick", &PinataController::PinataClick)
        .Action("SetOnIsland", &PinataController::SetOnIsland)
        .Action("SetNotOnIsland", &PinataController::SetNotOnIsland);
  }

  void PinataClick() {
    if (_onIsland) AddForceOnTouch();
  }
  void SetOnIsland() { _onIsland = true; }
  void SetNotOnIsland() { _onIsland = false; }

  void AddForceOnTouch() {
    if (!_canClick || !_rigidbody2D) return;
    _rigidbody2D->Halt();
    _canClick = false;
    Start(WaitAndPlay());
  }

 private:
  static constexpr int kSuperHitAfter = 20;  // a tap once the count is past this knocks twice as hard
  static constexpr int kToyEvery = 11;       // taps between toys
  static constexpr int kToyOnSuperHitAfter = 4;

  void OnStart() override {
    _rigidbody2D = Get<engine::Body>();
    _renderer = Get<engine::SpriteRenderer>();
  }

  engine::Routine WaitAndPlay() {
    const bool super = _counter > kSuperHitAfter;
    const float force = super ? _touchForce * 2 : _touchForce;
    _rigidbody2D->AddForce({0, force});
    _rigidbody2D->AddForce({float(_direction) * force, 0});
    if (super && _superHitParticle) _superHitParticle->Play();
    if (_animator) _animator->Play(super ? "SuperHit" : "OnHit");
    if (_squareParticle) _squareParticle->Play();
    if (_hitParticle) _hitParticle->Play();
    if (super) _counter = 0;
    if (_sound) super ? _sound->PlaySound() : _sound->PlayRandomSound();
    if (_animCounter >= (super ? kToyOnSuperHitAfter : kToyEvery)) {
      if (_pinataToy) _pinataToy->ShootAToy();
      if (const auto hero = Game::Games::Boats::Hero::instance) hero->PlayAnimation(super ? "Fun" : "Fun2");
      _animCounter = 0;
    }
    ++_animCounter;
    ++_counter;
    _direction = -_direction;
    co_await engine::Seconds(_timeBetweenClicks);
    _canClick = true;
  }

  engine::Ref<Kivo::Common::Sound> _sound;
  engine::Ref<PinataToyShoot> _pinataToy;
  float _touchForce = 600;
  float _timeBetweenClicks = 0.3f;
  engine::Ref<engine::ParticleSystem> _squareParticle, _hitParticle, _superHitParticle;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Ref<engine::Body> _rigidbody2D;
  int _direction = 1;
  int _counter = 10;
  int _animCounter = 11;
  bool _canClick = true;
  bool _onIsland = false;
};
ENGINE_COMPONENT(PinataController);
