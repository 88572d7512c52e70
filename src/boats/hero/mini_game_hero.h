#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "services/island_type.h"

// The hero ashore: it stands in for the riding one during an island's game, dressed for the boat's home.
class MiniGameHero : public engine::Component {
 public:
  struct HeroDatum {
    static void Describe(engine::Type<HeroDatum>& type);

    engine::Ref<engine::Object> heroPrefab;
    IslandType garageType = IslandType::None;
  };

  static void Describe(engine::Type<MiniGameHero>& type);

  void Initialize();
  void EnableHero() { StandIn(true); }
  void DisableHero() { StandIn(false); }
  // Sets a trigger of the hero's animator while it is ashore, for an island's scenes to make it laugh or cheer.
  void React(std::string_view trigger) {
    if (hero && hero->IsActive() && heroAnimator) heroAnimator->SetTrigger(trigger);
  }

  engine::Ref<engine::Object> hero;
  engine::Ref<engine::Animator> heroAnimator;

 private:
  void StandIn(bool ashore);

  std::vector<HeroDatum> _heroDatum;  // the first serves where none fits
};
