#include "boats/boat/boat_drag.h"
#include "boats/islands/island.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"

using Game::Games::Boats::BoatDrag;
using Game::Games::Boats::Island;

// A friend who overtakes the boat, waves, and speeds off.
class CharacterOnBoat final : public engine::Component {
 public:
  static void Describe(engine::Type<CharacterOnBoat>& type) {
    type.Field("_offSetX", &CharacterOnBoat::_offSetX)
        .Field("_speed", &CharacterOnBoat::_speed)
        .Field("_waitToGreet", &CharacterOnBoat::_waitToGreet)
        .Field("_offSetToDestroyConst", &CharacterOnBoat::_offSetToDestroyConst)
        .Field("_offSetToDestroy", &CharacterOnBoat::_offSetToDestroy)
        .Field("_initY", &CharacterOnBoat::_initY)
        .Field("_initZ", &CharacterOnBoat::_initZ)
        .Action("DestroyBoat", &CharacterOnBoat::DestroyBoat);
  }

  void DestroyBoat() { engine::Destroy(Owner()); }

 private:
  void OnEnable() override {
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &CharacterOnBoat::DestroyBoat);
  }
  void OnDisable() override {
    SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &CharacterOnBoat::DestroyBoat);
    _greetingDelay.Kill();
  }

  void OnPhysicsStep() override {
    const engine::Ref<BoatDrag> boat = BoatDrag::instance;
    if (!boat) return;
    const float boatX = boat->Owner().Position().x;
    const engine::Vec3 here = Owner().Position();

    if (here.x - boatX > 5 && !_goAway) Greet();
    if (_goAway && boat->rigid->Velocity().x < 0) Leave();
    if (here.x - boatX > _offSetToDestroy || Island::opened) DestroyBoat();

    const engine::Vec3 next = engine::Lerp(here, {boatX + _offSetX, _initY, _initZ}, _speed);
    Owner().SetPosition({next.x, _initY, next.z});
    Owner().SetAngle(0);
  }

  void Greet() {
    _goAway = true;
    Get<engine::Animator>()->SetTrigger("Greet");
    _greetingDelay = engine::tween::After(*this, _waitToGreet, this, &CharacterOnBoat::Leave).IgnoreTimeScale();
  }
  void Leave() { _offSetX = _offSetToDestroyConst; }

  float _offSetX = 12.4f;  // how far ahead of the boat it wants to be
  float _speed = 0.01f;    // the share of the way there that it goes at each step
  float _waitToGreet = 3.3f;
  float _offSetToDestroyConst = 30;  // where it wants to be after the greeting
  float _offSetToDestroy = 23;       // where it is out of sight
  float _initY = -1;
  float _initZ = 0;

  bool _goAway = false;
  engine::Tween _greetingDelay;
};
ENGINE_COMPONENT(CharacterOnBoat);
