#pragma once

// The mushroom brew under the old tree: the island's own hero stirs a cauldron, three shelves offer Blue, Orange and
// Red mushrooms, and whatever three things go in come out as a gift that floats above the pot until a finger takes
// it. The last mushroom decides the gift; anything that is no mushroom spoils the brew. Nothing is scored.
#include "boats/islands/games/boiler_ingredient.h"
#include "boats/shelves/object_on_shelf.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "framework/signals/signals.h"
#include "services/sound/sound.h"

namespace Boats::MiniGame::WunchPunchMiniGame {

using Game::Games::Boats::BoilerIngredient;
using Game::Games::Boats::ObjectDrag;

enum class MushroomType { None = 0, Blue = 1, Orange = 2, Red = 3 };

class WunchPunchIngredient;

struct MushroomInBoiler final : OrvelCore::Utils::ASignal<engine::Ref<WunchPunchIngredient>> {};
struct GiftGenerated final : OrvelCore::Utils::ASignal<bool> {};  // whether the brew was spoilt
struct GiftGrabbed final : OrvelCore::Utils::ASignal<> {};
// With the dragged thing.
struct BeginDragWunchPunchIngredient final : OrvelCore::Utils::ASignal<engine::Ref<engine::Object>> {};
struct KeepDragWunchPunchIngredient final : OrvelCore::Utils::ASignal<engine::Ref<engine::Object>> {};
struct EndDragWunchPunchIngredient final : OrvelCore::Utils::ASignal<> {};

// Which of the cauldron's lists a brew's gift comes from.
enum class BrewedGift { Sweet, Fruit, NonEdible, Spoilt };
// A spoilt brew gives a spoilt gift; otherwise the last mushroom decides: blue is sweet, orange fruity, red not to eat.
BrewedGift GiftOfBrew(bool spoilt, MushroomType last);

// A mushroom from a shelf. Fresh, a tap sends it into the cauldron; handled twice, a tap sends it to the boat.
class WunchPunchIngredient final : public BoilerIngredient {
 public:
  static void Describe(engine::Type<WunchPunchIngredient>& type);

  void OnTouchBegan(engine::Vec2 point, int touchId) override;
  void OnTouchMoved(engine::Vec2 point, int touchId) override;
  void OnTouchEnded(engine::Vec2 point, int touchId) override;

  engine::Color MushroomColor() const { return _color; }
  MushroomType Type() const { return _mushroomType; }

 private:
  void EnterBoiler() override;

  engine::Color _color;
  MushroomType _mushroomType = MushroomType::None;
  engine::ActionEvent OnBoilerEnter;
};

// A shelf of one kind of mushroom.
class MushroomOnShelf final : public ObjectOnShelf {
 public:
  static void Describe(engine::Type<MushroomOnShelf>& type);

  void AddOnShelf() override;
  void SetSoundEnabled(bool value) {
    if (_sound) _sound->SetEnabled(value);
  }

 private:
  engine::Ref<engine::Object> _boilerJumpPosition;
  engine::Ref<Kivo::Common::Sound> _sound;
};

}  // namespace Boats::MiniGame::WunchPunchMiniGame
