#pragma once

// The professor's potion boiler: a thought bubble shows a recipe of two ingredients, four shelves always offer some,
// and whatever two a finger sends into the boiler come out as a gift: something to eat when they were the recipe's,
// something else when they were not. Nothing is scored; the game runs while the island is open.
#include <map>
#include <span>
#include <vector>

#include "boats/islands/games/boiler_ingredient.h"
#include "boats/shelves/object_on_shelf.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/signals/signals.h"
#include "services/sound/sound.h"

namespace Boats::MiniGame::PotionRecipeMiniGame {

using Game::Games::Boats::BoilerIngredient;
using Game::Games::Boats::ObjectDrag;

enum class PotionIngredientType {
  BatWing = 0,
  Broccoli = 1,
  Cake = 2,
  Candy = 3,
  Cheese = 4,
  FishBone = 5,
  Mushroom = 6
};

class PotionIngredient;

struct InBoiler final : OrvelCore::Utils::ASignal<engine::Ref<PotionIngredient>> {};
struct UpdateRecipe final : OrvelCore::Utils::ASignal<PotionIngredientType, PotionIngredientType> {};
struct GiftGenerated final : OrvelCore::Utils::ASignal<bool> {};  // whether it is to eat
// With the finger's screen point.
struct BeginDragPotionIngredient final : OrvelCore::Utils::ASignal<engine::Vec2> {};
struct KeepDragPotionIngredient final : OrvelCore::Utils::ASignal<engine::Vec2> {};
struct EndDragPotionIngredient final : OrvelCore::Utils::ASignal<engine::Vec2> {};

// Whether what went into the boiler makes the recipe: each type of either list is in the other, however often.
bool IsRecipeBrewed(std::span<const PotionIngredientType> entered, std::span<const PotionIngredientType> recipe);

// One ingredient from a shelf. A tap sends a fresh one into the boiler; one that has been handled twice goes to the
// boat on a tap instead, like any other cargo.
class PotionIngredient final : public BoilerIngredient {
 public:
  static void Describe(engine::Type<PotionIngredient>& type);

  void OnTouchBegan(engine::Vec2 point, int touchId) override;
  void OnTouchMoved(engine::Vec2 point, int touchId) override;
  void OnTouchEnded(engine::Vec2 point, int touchId) override;

  PotionIngredientType IngredientType() const { return _ingredientType; }

 private:
  void EnterBoiler() override;

  engine::ActionEvent _onBoilerEnter;
  PotionIngredientType _ingredientType = PotionIngredientType::BatWing;
};

// A shelf that always holds one ingredient. While it holds a type of the recipe it pulses, and refills with that type.
class IngredientOnShelf final : public ObjectOnShelf {
 public:
  static void Describe(engine::Type<IngredientOnShelf>& type);

  void AddOnShelf() override;  // the refill after a child has taken one
  void AddRandomOnShelf();
  void AddOnShelfOfType(PotionIngredientType type);
  void DestroyIngredientFromShelf();
  void TweenScale();
  void SetSoundEnabled(bool value) {
    if (_sound) _sound->SetEnabled(value);
  }

  bool NextObjectOfSameType = false;

 private:
  void OnStart() override;
  void OnDisable() override { _tween.Kill(); }
  void OnDestroy() override { _tween.Kill(); }
  void Place(const engine::Ref<ObjectDrag>& prefab);

  engine::Ref<engine::Object> _boilerJumpPosition;
  engine::Ref<Kivo::Common::Sound> _sound;
  std::map<PotionIngredientType, engine::Ref<ObjectDrag>> _ingredients;
  PotionIngredientType _currentIngredientType = PotionIngredientType::BatWing;
  static constexpr engine::Vec3 _shakeSize{-0.2f, 0.2f, 0};
  float _shakeDuration = 1;
  engine::Vec3 _restScale{1};  // the pulse always starts from it
  engine::Tween _tween;
};

}  // namespace Boats::MiniGame::PotionRecipeMiniGame
