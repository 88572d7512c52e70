/*
 * Decides whether a brew matches its recipe, and runs the ingredients and the shelves they come
 * from. An ingredient passes touches on to the base drag code and then signals the finger's point,
 * which the professor's eyes follow; when it enters the boiler it sends InBoiler, which the game's
 * rules count. A shelf places its goods through Place, whether the kind was drawn at random or
 * asked for, and Place records the type so that a later refill can repeat it.
 */
#include <algorithm>

#include "boats/islands/games/potion/potion.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace Boats::MiniGame::PotionRecipeMiniGame {

using engine::Ref;
using OrvelCore::Utils::Signals;

namespace {
engine::Random& Chance() { return engine::Random::Named("boats potion"); }
}  // namespace

bool IsRecipeBrewed(std::span<const PotionIngredientType> entered, std::span<const PotionIngredientType> recipe) {
  const auto allIn = [](std::span<const PotionIngredientType> these, std::span<const PotionIngredientType> those) {
    return std::ranges::all_of(
        these, [those](PotionIngredientType type) { return std::ranges::find(those, type) != those.end(); });
  };
  // Both directions are needed. Two Cakes against Cake and Candy pass the first test but fail the
  // second, as Candy is missing. Order does not matter: Candy and Cake pass both.
  return allIn(entered, recipe) && allIn(recipe, entered);
}

// ---- The ingredient ----

void PotionIngredient::Describe(engine::Type<PotionIngredient>& type) {
  type.Base<BoilerIngredient>()
      .Field("_onBoilerEnter", &PotionIngredient::_onBoilerEnter)
      .Field("_ingredientType", &PotionIngredient::_ingredientType);
}
ENGINE_COMPONENT(PotionIngredient);

// While it still jumps up onto its shelf it is switched off, and a finger on it counts for nothing.
void PotionIngredient::OnTouchBegan(engine::Vec2 point, int touchId) {
  if (!IsEnabled()) return;
  ObjectDrag::OnTouchBegan(point, touchId);
  Signals::Get<BeginDragPotionIngredient>().Dispatch(point);
}

void PotionIngredient::OnTouchMoved(engine::Vec2 point, int touchId) {
  if (!IsEnabled()) return;
  ObjectDrag::OnTouchMoved(point, touchId);
  Signals::Get<KeepDragPotionIngredient>().Dispatch(point);
}

void PotionIngredient::OnTouchEnded(engine::Vec2 point, int touchId) {
  if (!IsEnabled()) return;
  // Read before the base call, which handles the end of the touch and may change it.
  const bool held = touching;
  ObjectDrag::OnTouchEnded(point, touchId);
  Signals::Get<EndDragPotionIngredient>().Dispatch(point);
  CountTouch(held);
}

void PotionIngredient::EnterBoiler() {
  _onBoilerEnter.Dispatch();
  Signals::Get<InBoiler>().Dispatch(this);
}

// ---- The shelf ----

void IngredientOnShelf::Describe(engine::Type<IngredientOnShelf>& type) {
  type.Base<ObjectOnShelf>()
      .Field("_boilerJumpPosition", &IngredientOnShelf::_boilerJumpPosition, engine::Required)
      .Field("_sound", &IngredientOnShelf::_sound)
      .Field("_shakeDuration", &IngredientOnShelf::_shakeDuration)
      .Field("NextObjectOfSameType", &IngredientOnShelf::NextObjectOfSameType, engine::ReadOnly)
      .Field("_currentIngredientType", &IngredientOnShelf::_currentIngredientType, engine::ReadOnly);
}
ENGINE_COMPONENT(IngredientOnShelf);

void IngredientOnShelf::OnStart() {
  for (const Ref<ObjectDrag>& prefab : _prefabs) {
    if (const Ref<PotionIngredient> ingredient = prefab->Get<PotionIngredient>()) {
      // If two prefabs share a type, emplace keeps the first. Prefabs that are not potion
      // ingredients stay out of the map but can still be drawn at random.
      _ingredients.emplace(ingredient->IngredientType(), prefab);
    }
  }
  if (const auto animator = Owner().GetInParents<engine::Animator>()) animator->keepState = true;
  // Taken before the first pulse, while the scale is still undisturbed.
  _restScale = Owner().LocalScale();
  CallRepeating("Pulse", 1, _shakeDuration, [this] { TweenScale(); });
  AddRandomOnShelf();
}

void IngredientOnShelf::AddOnShelf() {
  if (NextObjectOfSameType) return AddOnShelfOfType(_currentIngredientType);
  AddRandomOnShelf();
}

void IngredientOnShelf::AddRandomOnShelf() {
  if (_prefabs.empty()) return;
  Place(_prefabs[static_cast<size_t>(Chance().Range(0, static_cast<int>(_prefabs.size())))]);
}

void IngredientOnShelf::AddOnShelfOfType(PotionIngredientType type) {
  const auto found = _ingredients.find(type);
  if (found == _ingredients.end()) return AddRandomOnShelf();  // a shelf without that type still offers something
  Place(found->second);
}

void IngredientOnShelf::Place(const Ref<ObjectDrag>& prefab) {
  _onAdd.Dispatch();
  if (_sound && _sound->IsEnabled()) _sound->PlayRandomSound();
  // The old thing must go before Stock puts the new one in _onshelf, or the reference to it would
  // be lost.
  if (_onshelf) engine::Destroy(_onshelf->Owner());
  Stock(prefab);
  const Ref<PotionIngredient> ingredient = _onshelf->Get<PotionIngredient>();
  if (ingredient) {
    ingredient->SetJumpPosition(_boilerJumpPosition);
    _currentIngredientType = ingredient->IngredientType();
  }
  MoveObject();
  RotateObject();
}

void IngredientOnShelf::DestroyIngredientFromShelf() {
  for (const Ref<ObjectDrag>& thing : Owner().GetAllInChildren<ObjectDrag>(engine::Search::IncludeInactive)) {
    // An ingredient that a finger is holding survives a change of recipe.
    if (thing->touching) continue;
    // Cleared so that Place does not destroy the same object a second time.
    if (thing == _onshelf) _onshelf = nullptr;
    engine::Destroy(thing->Owner());
  }
}

void IngredientOnShelf::TweenScale() {
  if (!NextObjectOfSameType) return;
  _tween.Kill();
  // A pulse killed halfway leaves the shelf at an odd scale. Starting again from there would let
  // the shelf drift out of shape over many pulses.
  Owner().SetLocalScale(_restScale);
  _tween = engine::tween::PunchScale(Owner(), _shakeSize, _shakeDuration, {.vibrato = 2, .elasticity = 1});
}

}  // namespace Boats::MiniGame::PotionRecipeMiniGame
