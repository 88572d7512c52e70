/*
 * Shows pictures drawn at random from a pool and fades the bubble around them.
 * PotionObjectGenerator gathers the RecipeIngredient components below it; ShowFreeObject draws a
 * free one, announces it and lets it grow at the show position. A picture is out of the draw from
 * ShowObject until ResetObject marks it free again, which after HideObject happens once the shrink
 * time has passed. ThoughtBubbleRecipe runs apart from them, with one sequence that fades its two
 * sprite lists together.
 */
#include "boats/islands/games/potion/recipe.h"

#include "engine/core/random.h"
#include "services/extended_methods.h"

namespace Boats::MiniGame::PotionRecipeMiniGame {

using engine::Ref;
using engine::Vec3;

// ---- A picture ----

void RecipeIngredient::Describe(engine::Type<RecipeIngredient>& type) {
  type.Field("_ingredientType", &RecipeIngredient::_ingredientType)
      .Field("_spawnScale", &RecipeIngredient::_spawnScale)
      .Field("_duration", &RecipeIngredient::_duration)
      .Field("_ease", &RecipeIngredient::_ease)
      .Field("IsFree", &RecipeIngredient::_isFree, engine::ReadOnly);
}
ENGINE_COMPONENT(RecipeIngredient);

void RecipeIngredient::InitObject() {
  // The home parent must be stored first, because ResetObject puts the picture back under it.
  _parent = Owner().Parent();
  ResetObject();
}

void RecipeIngredient::ResetObject() {
  _tween.Kill();
  _isFree = true;
  engine::Object& picture = Owner();
  picture.SetActive(false);
  picture.SetLocalScale(0);
  // The parent goes first, since the local position and rotation below are measured from it.
  picture.SetParent(_parent, engine::Keep::LocalPose);
  picture.SetLocalPosition(Vec3(0));
  picture.SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void RecipeIngredient::ShowObject(Vec3 position, Ref<engine::Object> parent) {
  _isFree = false;
  engine::Object& picture = Owner();
  picture.SetPosition(position);
  // Without a parent the picture stays under the one that it has.
  if (parent) picture.SetParent(parent);
  picture.SetActive(true);
  TweenToggle(_spawnScale, true);
}

// The picture stays marked as not free while it shrinks, so the generator cannot draw it again
// before ResetObject runs.
void RecipeIngredient::HideObject() {
  TweenToggle(Vec3(0), false);
  Start([](RecipeIngredient& self) -> engine::Routine {
    co_await engine::RealSeconds(self._duration);
    self.ResetObject();
  }(*this));
}

void RecipeIngredient::TweenToggle(Vec3 scale, bool toggle) {
  // A show and a hide would otherwise drive the same scale at once, and the older one's end could
  // set the wrong active state.
  _tween.Kill();
  _tween = engine::tween::Scale(Owner(), scale, _duration).SetEase(_ease).OnComplete(this, [this, toggle] {
    Owner().SetActive(toggle);
  });
}

// ---- A slot ----

void PotionObjectGenerator::Describe(engine::Type<PotionObjectGenerator>& type) {
  type.Field("_parent", &PotionObjectGenerator::_parent)
      .Field("_objectShowPosition", &PotionObjectGenerator::_objectShowPosition, engine::Required);
}
ENGINE_COMPONENT(PotionObjectGenerator);

void PotionObjectGenerator::CollectObjects() {
  _objects = Owner().GetAllInChildren<RecipeIngredient>(engine::Search::IncludeInactive);
  for (const Ref<RecipeIngredient>& picture : _objects) picture->InitObject();
}

void PotionObjectGenerator::ShowFreeObject() {
  const Ref<RecipeIngredient> picture = GetFreeObject();
  if (!picture) return engine::LogError("Cannot get free object. All not Free");
  // Listeners are told before the picture is shown, so it still counts as free and is inactive at
  // this point.
  objectCreated.Dispatch(picture);
  picture->ShowObject(_objectShowPosition->Position(), _parent);
}

// Draws among the free ones only, so that it ends even when few are free.
Ref<RecipeIngredient> PotionObjectGenerator::GetFreeObject() {
  std::vector<Ref<RecipeIngredient>> free;
  for (const Ref<RecipeIngredient>& picture : _objects) {
    if (picture && picture->IsFree()) free.push_back(picture);
  }
  if (free.empty()) return nullptr;
  // The draw needs a range that leaves out its upper end: three free pictures give an index of 0,
  // 1 or 2.
  return free[static_cast<size_t>(engine::Random::Named("boats potion").Range(0, static_cast<int>(free.size())))];
}

void PotionObjectGenerator::ResetAllObjects() {
  for (const Ref<RecipeIngredient>& picture : _objects) {
    if (picture) picture->ResetObject();
  }
}

// ---- The bubble ----

void ThoughtBubbleRecipe::Describe(engine::Type<ThoughtBubbleRecipe>& type) {
  type.Field("_plusSignSprites", &ThoughtBubbleRecipe::_plusSignSprites)
      .Field("_bubbleSprites", &ThoughtBubbleRecipe::_bubbleSprites)
      .Field("_durationFade", &ThoughtBubbleRecipe::_durationFade);
}
ENGINE_COMPONENT(ThoughtBubbleRecipe);

void ThoughtBubbleRecipe::FadeIn() {
  Owner().SetActive(true);
  Fade(1, false);
}

void ThoughtBubbleRecipe::FadeOut() { Fade(0, true); }

void ThoughtBubbleRecipe::Fade(float alpha, bool hideAfter) {
  _tweenBubble.Kill();
  _tweenBubble = engine::Sequence(this);
  for (const auto* sprites : {&_plusSignSprites, &_bubbleSprites}) {
    for (const Ref<engine::SpriteRenderer>& sprite : *sprites) {
      // Inserting at time 0 makes the sprites fade side by side, so the whole fade lasts
      // _durationFade however many there are.
      if (sprite) _tweenBubble.Insert(0, engine::tween::Fade(*sprite, alpha, _durationFade));
    }
  }
  _tweenBubble.AppendInterval(0);
  if (hideAfter) _tweenBubble.OnComplete(this, [this] { Owner().SetActive(false); });
}

}  // namespace Boats::MiniGame::PotionRecipeMiniGame
