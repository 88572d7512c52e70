#pragma once

// What the professor is thinking of: a bubble with a plus sign, and in it two pictures of ingredients, each drawn by a
// generator from the pictures that it holds.
#include <vector>

#include "boats/islands/games/potion/potion.h"
#include "engine/render/sprite_renderer.h"

namespace Boats::MiniGame::PotionRecipeMiniGame {

// One picture of an ingredient in the bubble.
class RecipeIngredient final : public engine::Component {
 public:
  static void Describe(engine::Type<RecipeIngredient>& type);

  bool IsFree() const { return _isFree; }
  PotionIngredientType ObjectType() const { return _ingredientType; }

  void InitObject();
  void ResetObject();
  void ShowObject(engine::Vec3 position, engine::Ref<engine::Object> parent);
  void HideObject();
  void TweenToggle(engine::Vec3 scale, bool toggle);

 private:
  void OnDestroy() override { _tween.Kill(); }

  PotionIngredientType _ingredientType = PotionIngredientType::BatWing;
  engine::Vec3 _spawnScale{1};
  engine::Ref<engine::Object> _parent;  // where it was when it was collected
  bool _isFree = true;
  engine::Tween _tween;
  float _duration = 0.5f;
  engine::Ease _ease = engine::Ease::InOutSine;
};

// One slot of the recipe.
class PotionObjectGenerator final : public engine::Component {
 public:
  static void Describe(engine::Type<PotionObjectGenerator>& type);

  void ShowFreeObject();
  engine::Ref<RecipeIngredient> GetFreeObject();
  void ResetAllObjects();

  engine::Event<engine::Ref<RecipeIngredient>> objectCreated;

 private:
  void OnCreate() override { CollectObjects(); }
  void CollectObjects();

  engine::Ref<engine::Object> _parent;
  engine::Ref<engine::Object> _objectShowPosition;
  std::vector<engine::Ref<RecipeIngredient>> _objects;
};

// The cloud that the recipe is shown in, which fades in and out with it.
class ThoughtBubbleRecipe final : public engine::Component {
 public:
  static void Describe(engine::Type<ThoughtBubbleRecipe>& type);

  void FadeIn();
  void FadeOut();
  void ResetThoughtBubble() { _tweenBubble.Kill(); }

 private:
  void OnDisable() override { ResetThoughtBubble(); }
  void Fade(float alpha, bool hideAfter);

  std::vector<engine::Ref<engine::SpriteRenderer>> _plusSignSprites;
  std::vector<engine::Ref<engine::SpriteRenderer>> _bubbleSprites;
  engine::Sequence _tweenBubble;
  float _durationFade = 0.5f;
};

}  // namespace Boats::MiniGame::PotionRecipeMiniGame
