/*
 * Makes one hero for use ashore, chosen by the boat's island, and swaps it with the riding hero.
 * Until Initialize has made it, the swap does nothing.
 */
#include "boats/hero/mini_game_hero.h"

#include "boats/boat/boat_data.h"
#include "boats/hero/hero.h"

using Game::Games::Boats::Hero;

void MiniGameHero::HeroDatum::Describe(engine::Type<HeroDatum>& type) {
  type.Field("heroPrefab", &HeroDatum::heroPrefab, engine::Required).Field("garageType", &HeroDatum::garageType);
}

void MiniGameHero::Describe(engine::Type<MiniGameHero>& type) {
  type.Field("_heroDatum", &MiniGameHero::_heroDatum)
      .Action("Initialize", &MiniGameHero::Initialize)
      .Action("EnableHero", &MiniGameHero::EnableHero)
      .Action("DisableHero", &MiniGameHero::DisableHero)
      .Action("React", &MiniGameHero::React);
}
ENGINE_COMPONENT(MiniGameHero);

void MiniGameHero::Initialize() {
  // A second call keeps the hero already made, and the front() below needs a list that is not
  // empty.
  if (hero || _heroDatum.empty()) return;
  const IslandType home = BoatData::instance ? BoatData::instance->Island() : IslandType::None;
  // Without boat data the search is for None, which is also an entry's default type.
  const auto fitting = std::ranges::find(_heroDatum, home, &HeroDatum::garageType);
  hero = Instantiate((fitting != _heroDatum.end() ? *fitting : _heroDatum.front()).heroPrefab, {.parent = Owner()});
  hero->SetLocalPosition(engine::Vec3(0));
  heroAnimator = hero->Get<engine::Animator>();
  heroAnimator->keepState = true;
  hero->SetActive(false);
}

void MiniGameHero::StandIn(bool ashore) {
  if (!hero) return;
  hero->SetActive(ashore);
  // The riding hero is active exactly when this one is not.
  if (Hero::instance) Hero::instance->Owner().SetActive(!ashore);
}
