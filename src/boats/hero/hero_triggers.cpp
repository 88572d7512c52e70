// Places on the route that the hero has something to say about.
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "engine/physics/collider.h"

using Game::Games::Boats::Hero;

// The hero is thrilled for as long as the boat is in it.
class HeroWhaleFun final : public engine::Component {
 public:
  static void Describe(engine::Type<HeroWhaleFun>& type) { type.Field("_boatTag", &HeroWhaleFun::_boatTag); }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.HasTag(_boatTag) && Hero::instance) Hero::instance->EnableWhaleFun();
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.HasTag(_boatTag) && Hero::instance) Hero::instance->DisableWhaleFun();
  }

  std::string _boatTag{ConstantsBoat::boatTag};
};
ENGINE_COMPONENT(HeroWhaleFun);

// The hero has a bite each time the boat comes in, until there is nothing left.
class PlayHeroAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayHeroAnimation>& type) {
    type.Field("objectCount", &PlayHeroAnimation::objectCount);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::boatTag) || !Hero::instance) return;
    if (count == objectCount) return Owner().SetActive(false);
    Hero::instance->PlayAnimation("Eats");
    ++count;
  }

  int objectCount = 0;
  int count = 0;
};
ENGINE_COMPONENT(PlayHeroAnimation);
