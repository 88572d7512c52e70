#include "boats/islands/games/brew/brew.h"
#include "engine/core/random.h"

namespace Boats::MiniGame::WunchPunchMiniGame {

using engine::Ref;
using OrvelCore::Utils::Signals;

BrewedGift GiftOfBrew(bool spoilt, MushroomType last) {
  if (spoilt) return BrewedGift::Spoilt;
  switch (last) {
    case MushroomType::Blue: return BrewedGift::Sweet;
    case MushroomType::Orange: return BrewedGift::Fruit;
    case MushroomType::Red:
    case MushroomType::None: break;
  }
  return BrewedGift::NonEdible;
}

// ---- A mushroom ----

void WunchPunchIngredient::Describe(engine::Type<WunchPunchIngredient>& type) {
  type.Base<BoilerIngredient>()
      .Field("_color", &WunchPunchIngredient::_color)
      .Field("_mushroomType", &WunchPunchIngredient::_mushroomType)
      .Field("OnBoilerEnter", &WunchPunchIngredient::OnBoilerEnter);
}
ENGINE_COMPONENT(WunchPunchIngredient);

// While it still jumps up onto its shelf it is switched off, and a finger on it counts for nothing.
void WunchPunchIngredient::OnTouchBegan(engine::Vec2 point, int touchId) {
  if (!IsEnabled()) return;
  ObjectDrag::OnTouchBegan(point, touchId);
  CallAfter("BeginDrag", 0.5f, [this] {
    if (touching) Signals::Get<BeginDragWunchPunchIngredient>().Dispatch(&Owner());
  });
}

void WunchPunchIngredient::OnTouchMoved(engine::Vec2 point, int touchId) {
  if (!IsEnabled()) return;
  ObjectDrag::OnTouchMoved(point, touchId);
  Signals::Get<KeepDragWunchPunchIngredient>().Dispatch(&Owner());
}

void WunchPunchIngredient::OnTouchEnded(engine::Vec2 point, int touchId) {
  if (!IsEnabled()) return;
  const bool held = touching;
  ObjectDrag::OnTouchEnded(point, touchId);
  Signals::Get<EndDragWunchPunchIngredient>().Dispatch();
  CountTouch(held);
}

void WunchPunchIngredient::EnterBoiler() {
  OnBoilerEnter.Dispatch();
  Signals::Get<MushroomInBoiler>().Dispatch(this);
}

// ---- A shelf ----

void MushroomOnShelf::Describe(engine::Type<MushroomOnShelf>& type) {
  type.Base<ObjectOnShelf>()
      .Field("_boilerJumpPosition", &MushroomOnShelf::_boilerJumpPosition, engine::Required)
      .Field("_sound", &MushroomOnShelf::_sound);
}
ENGINE_COMPONENT(MushroomOnShelf);

void MushroomOnShelf::AddOnShelf() {
  if (_prefabs.empty()) return;
  _onAdd.Dispatch();
  if (_sound && _sound->IsEnabled()) _sound->PlayRandomSound();
  if (_onshelf && _onshelf->Owner().Parent().Get() == &Owner()) engine::Destroy(_onshelf->Owner());
  Stock(_prefabs.at(static_cast<size_t>(rand().Next())));
  if (const Ref<WunchPunchIngredient> mushroom = _onshelf->Get<WunchPunchIngredient>()) {
    mushroom->SetJumpPosition(_boilerJumpPosition);
  }
  MoveObject();
  RotateObject();
}

}  // namespace Boats::MiniGame::WunchPunchMiniGame
