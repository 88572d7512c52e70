// The boiler and its rules: two ingredients in, a flare of the fire, and a second later a gift jumps out onto the
// island; a second after it lands the professor thinks of the next recipe.
#include <array>

#include "boats/hero/hero.h"
#include "boats/islands/games/pot_mouth.h"
#include "boats/islands/games/potion/recipe.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"

namespace Boats::MiniGame::PotionRecipeMiniGame {

using engine::Ref;
using engine::Vec3;
using Game::Games::Boats::PotMouth;
using OrvelCore::Utils::Signals;

namespace {
// The shelves' stocking and the professor's voice ask for a generator by this same name, so a draw
// added or removed here can shift what those choose later. Range leaves out its upper bound, which
// the indexing in this file relies on.
engine::Random& Chance() { return engine::Random::Named("boats potion"); }
}  // namespace

// The boiler's fire, steam and bubbles: small while the island is far, big while it is open, roaring while a gift is
// made.
class ParticlesController final : public engine::Component {
 public:
  // The two platform systems are optional, which is why ToggleParticles tests for null. The other
  // systems are required, and the methods here use them without a test.
  static void Describe(engine::Type<ParticlesController>& type) {
    type.Field("_boiling", &ParticlesController::_boiling, engine::Required)
        .Field("_flying", &ParticlesController::_flying, engine::Required)
        .Field("_fire", &ParticlesController::_fire, engine::Required)
        .Field("_leftPlatform", &ParticlesController::_leftPlatform)
        .Field("_rightPlatform", &ParticlesController::_rightPlatform)
        .Field("_splash", &ParticlesController::_splash, engine::Required)
        .Field("_radiusBoilingIn", &ParticlesController::_radiusBoilingIn)
        .Field("_radiusBoilingOut", &ParticlesController::_radiusBoilingOut)
        .Field("_radiusFlyingIn", &ParticlesController::_radiusFlyingIn)
        .Field("_radiusFlyingOut", &ParticlesController::_radiusFlyingOut)
        .Field("_minSizeFlyingIn", &ParticlesController::_minSizeFlyingIn)
        .Field("_maxSizeFlyingIn", &ParticlesController::_maxSizeFlyingIn)
        .Field("_minSizeFlyingOut", &ParticlesController::_minSizeFlyingOut)
        .Field("_maxSizeFlyingOut", &ParticlesController::_maxSizeFlyingOut)
        .Field("_radiusFireIn", &ParticlesController::_radiusFireIn)
        .Field("_radiusFireOut", &ParticlesController::_radiusFireOut)
        .Field("_minSizeFireIn", &ParticlesController::_minSizeFireIn)
        .Field("_maxSizeFireIn", &ParticlesController::_maxSizeFireIn)
        .Field("_minSizeFireOut", &ParticlesController::_minSizeFireOut)
        .Field("_maxSizeFireOut", &ParticlesController::_maxSizeFireOut)
        .Field("_rateFireSmall", &ParticlesController::_rateFireSmall)
        .Field("_rateFireBig", &ParticlesController::_rateFireBig)
        .Action("OnOpen", &ParticlesController::OnOpen)
        .Action("OnClose", &ParticlesController::OnClose)
        .Action("ToggleParticles", &ParticlesController::ToggleParticles)
        .Action("ToggleStrongBoiling", &ParticlesController::ToggleStrongBoiling);
  }

  void InitParticles() {}  // the systems are read where they are changed

  void OnOpen() { Size(true); }
  void OnClose() { Size(false); }

  // The splash is left out of the list: it has no steady emission to switch, since PlaySplash
  // starts it for an ingredient.
  void ToggleParticles(bool on) {
    for (const Ref<engine::ParticleSystem>& system : {_boiling, _flying, _fire, _leftPlatform, _rightPlatform}) {
      if (system) system->SetEmission(on);
    }
  }
  // ShowGift turns this on when a gift is begun, and the end of the gift's jump turns it off. With
  // the default rates the fire goes from 50 to 100 particles a second and back.
  void ToggleStrongBoiling(bool on) { _fire->rateOverTime = on ? _rateFireBig : _rateFireSmall; }
  // The parameter is unused and is there to match the InBoiler signal. HandleIngredient also calls
  // this directly, because an ingredient that lands through PotMouth does not send that signal.
  void PlaySplash(Ref<PotionIngredient> /*ingredient*/) { _splash->Play(); }

 private:
  void OnEnable() override { Signals::Get<InBoiler>().AddListener(this, &ParticlesController::PlaySplash); }
  void OnDisable() override { Signals::Get<InBoiler>().RemoveListener(this, &ParticlesController::PlaySplash); }

  void Size(bool open) {
    _boiling->radius = open ? _radiusBoilingIn : _radiusBoilingOut;
    _flying->radius = open ? _radiusFlyingIn : _radiusFlyingOut;
    _flying->startSize = open ? engine::FloatRange(_minSizeFlyingIn, _maxSizeFlyingIn)
                              : engine::FloatRange(_minSizeFlyingOut, _maxSizeFlyingOut);
    _fire->radius = open ? _radiusFireIn : _radiusFireOut;
    _fire->startSize = open ? engine::FloatRange(_minSizeFireIn, _maxSizeFireIn)
                            : engine::FloatRange(_minSizeFireOut, _maxSizeFireOut);
    // This also ends a flare. Closing the island kills the gift's sequence, whose last step would
    // have lowered the rate, so the change of size puts the small rate back.
    _fire->rateOverTime = _rateFireSmall;
  }

  Ref<engine::ParticleSystem> _boiling, _flying, _fire, _leftPlatform, _rightPlatform, _splash;
  // Size picks the `In` values for an open island and the `Out` values for a closed one. By
  // default the boiling radius grows from 1.2 to 2.1 on opening.
  float _radiusBoilingIn = 2.1f, _radiusBoilingOut = 1.2f;
  float _radiusFlyingIn = 1, _radiusFlyingOut = 0.5f;
  float _minSizeFlyingIn = 0.05f, _maxSizeFlyingIn = 0.3f, _minSizeFlyingOut = 0.05f, _maxSizeFlyingOut = 0.15f;
  float _radiusFireIn = 1, _radiusFireOut = 0.5f;
  float _minSizeFireIn = 0.2f, _maxSizeFireIn = 0.53f, _minSizeFireOut = 0.2f, _maxSizeFireOut = 0.35f;
  float _rateFireSmall = 50, _rateFireBig = 100;  // a second
};
ENGINE_COMPONENT(ParticlesController);

// Fills the four shelves for a recipe: one of its types on a shelf, the other on the shelf mirrored to it, and
// anything on the other two.
class RecipeIngredientsSupplier final : public engine::Component {
 public:
  static void Describe(engine::Type<RecipeIngredientsSupplier>& type) {
    type.Field("_shelves", &RecipeIngredientsSupplier::_shelves, engine::Required)
        .Field("shelfWithRecipeIngredient1", &RecipeIngredientsSupplier::shelfWithRecipeIngredient1, engine::ReadOnly)
        .Field("shelfWithRecipeIngredient2", &RecipeIngredientsSupplier::shelfWithRecipeIngredient2, engine::ReadOnly)
        .Action("ToggleShelfSounds", &RecipeIngredientsSupplier::ToggleShelfSounds);
  }

  // Runs on the UpdateRecipe signal, when both types of a new recipe are known. The reset must
  // come first: it clears the flags and the old stock on the four shelves, and the stocking then
  // flags two of them again.
  void UpdateCurrentRecipe(PotionIngredientType type1, PotionIngredientType type2) {
    _typeInRecipe1 = type1;
    _typeInRecipe2 = type2;
    ResetAllShelves();
    AddIngredientsOnShelf();
  }

  void ToggleShelfSounds(bool on) {
    for (const Ref<IngredientOnShelf>& shelf : _shelves) {
      if (shelf) shelf->SetSoundEnabled(on);
    }
  }

  // The two indexes add up to 3, in these starting values as after a draw, because the second is
  // the mirror of the first. Scripts can read them to find the right shelves.
  int shelfWithRecipeIngredient1 = 0;
  int shelfWithRecipeIngredient2 = 3;

 private:
  static constexpr int _shelvesCount = 4;

  void OnValidate() override {
    // AddIngredientsOnShelf indexes shelves 0 to 3 with no bounds check, so a list of another
    // length must be refused here.
    if (_shelves.size() != _shelvesCount) throw engine::ContentError("a recipe needs four shelves");
  }
  void OnEnable() override {
    Signals::Get<UpdateRecipe>().AddListener(this, &RecipeIngredientsSupplier::UpdateCurrentRecipe);
  }
  void OnDisable() override {
    Signals::Get<UpdateRecipe>().RemoveListener(this, &RecipeIngredientsSupplier::UpdateCurrentRecipe);
  }

  void ResetAllShelves() {
    for (const Ref<IngredientOnShelf>& shelf : _shelves) {
      // Without this, a shelf flagged for the last recipe would go on pulsing and refilling with
      // its old type. An ingredient under a finger is not destroyed by the call that follows.
      shelf->NextObjectOfSameType = false;
      shelf->DestroyIngredientFromShelf();
    }
  }

  void AddIngredientsOnShelf() {
    // The draw gives 0 to 3, and the second shelf is 3 minus the first: 0 pairs with 3, and 1
    // pairs with 2. As 3 is odd, the two can't be the same shelf, so both types get a place.
    const int a = Chance().Range(0, _shelvesCount);
    shelfWithRecipeIngredient1 = a;
    shelfWithRecipeIngredient2 = _shelvesCount - 1 - a;
    for (int i = 0; i < _shelvesCount; ++i) {
      IngredientOnShelf& shelf = *_shelves[static_cast<size_t>(i)];
      if (i == shelfWithRecipeIngredient1 || i == shelfWithRecipeIngredient2) {
        // The flag makes the shelf pulse and makes its refills repeat the type it holds, so a
        // child who takes the right ingredient finds another one there.
        shelf.NextObjectOfSameType = true;
        shelf.AddOnShelfOfType(i == shelfWithRecipeIngredient1 ? _typeInRecipe1 : _typeInRecipe2);
      } else {
        // The draw may happen to give a type of the recipe too. The flag stays false even then, so
        // this shelf does not pulse and its next refill is random again.
        shelf.AddRandomOnShelf();
      }
    }
  }

  std::vector<Ref<IngredientOnShelf>> _shelves;
  PotionIngredientType _typeInRecipe1 = PotionIngredientType::BatWing, _typeInRecipe2 = PotionIngredientType::BatWing;
};
ENGINE_COMPONENT(RecipeIngredientsSupplier);

// The boiler, with a trigger over its mouth, and the rules of the game.
class PotionRecipeGameManager final : public PotMouth<PotionIngredient> {
 public:
  // The leap into the boiler takes 0.7 seconds and ends at half width and height. Both values are
  // also registered as fields in Describe, so they serve as defaults.
  PotionRecipeGameManager() : PotMouth(0.7f, {0.5f, 0.5f, 1}) {}

  static void Describe(engine::Type<PotionRecipeGameManager>& type) {
    type.Field("_collider", &PotionRecipeGameManager::_collider, engine::Required)
        .Field("_recipeGenerators", &PotionRecipeGameManager::_recipeGenerators, engine::Required)
        .Field("_edibleGifts", &PotionRecipeGameManager::_edibleGifts, engine::Required)
        .Field("_inEdibleGifts", &PotionRecipeGameManager::_inEdibleGifts, engine::Required)
        .Field("_giftJumpPosition", &PotionRecipeGameManager::_giftJumpPosition)
        .Field("_giftBeforeJumpPosition", &PotionRecipeGameManager::_giftBeforeJumpPosition)
        .Field("_jumpPower", &PotionRecipeGameManager::_jumpPower)
        .Field("_jumpDuration", &PotionRecipeGameManager::_jumpDuration)
        .Field("_giftOrder", &PotionRecipeGameManager::_giftOrder)
        .Field("_giftScale", &PotionRecipeGameManager::_giftScale)
        .Field("_thoughtBubble", &PotionRecipeGameManager::_thoughtBubble, engine::Required)
        .Field("_jumpToBoilerPosition", &PotionRecipeGameManager::_jumpToBoilerPosition, engine::Required)
        .Field("_durationToBoiler", &PotionRecipeGameManager::_durationToBoiler)
        .Field("_jumpToBoilerPower", &PotionRecipeGameManager::_jumpToBoilerPower)
        .Field("_scaleInBoiler", &PotionRecipeGameManager::_scaleInBoiler)
        .Field("_particlesController", &PotionRecipeGameManager::_particlesController, engine::Required)
        .Field("_onBoilerEnter", &PotionRecipeGameManager::_onBoilerEnter)
        .Field("_onGiftGenerationStart", &PotionRecipeGameManager::_onGiftGenerationStart)
        .Field("_onGiftGenerationEnd", &PotionRecipeGameManager::_onGiftGenerationEnd)
        .Field("_onGiftJumpEnd", &PotionRecipeGameManager::_onGiftJumpEnd)
        .Field("_isIslandOpen", &PotionRecipeGameManager::_isIslandOpen, engine::ReadOnly)
        .Field("entered", &PotionRecipeGameManager::_enteredCount, engine::ReadOnly)
        .Field("gifts", &PotionRecipeGameManager::_giftCount, engine::ReadOnly)
        .Field("edibleGifts", &PotionRecipeGameManager::_edibleGiftCount, engine::ReadOnly)
        .Field("recipe", &PotionRecipeGameManager::_recipeText, engine::ReadOnly)
        .Action("OnIslandOpen", &PotionRecipeGameManager::OnIslandOpen)
        .Action("OnIslandClose", &PotionRecipeGameManager::OnIslandClose)
        .Action("ToggleCollider", &PotionRecipeGameManager::ToggleCollider);
  }

  // The flag is set first because GetRecipe does nothing while it is false. The old pictures are
  // cleared before new ones are shown, and the mouth takes ingredients once the recipe has been
  // asked for.
  void OnIslandOpen() {
    _isIslandOpen = true;
    _giftTween.Kill();
    ResetRecipe();
    GetRecipe();
    ToggleCollider(true);
  }

  // Stops whatever could still act after the close: the gift's sequence, the delayed next recipe,
  // the trigger and the carried ingredient that PotMouth remembers.
  void OnIslandClose() {
    _isIslandOpen = false;
    _giftTween.Kill();
    // GetRecipe would refuse to run on a closed island, but if the island were opened again within
    // the second, the old call would replace the new recipe.
    CancelCall("NextRecipe");
    ResetRecipe();
    _thoughtBubble->ResetThoughtBubble();
    _thoughtBubble->Owner().SetActive(false);
    ResetBoiler();
    ToggleCollider(false);
    ForgetCarried();
    // Gifts are created as children of this object, so one that is still parented here goes with
    // the close. Anything else placed under this object would be destroyed as well.
    for (const Ref<engine::Object>& child : Owner().Children()) engine::Destroy(child);
  }

  void ToggleCollider(bool on) { _collider->SetEnabled(on); }

 private:
  static constexpr size_t BoilerCapacity = 2;
  static constexpr float _strongBoilingTimeLength = 1;  // seconds

  // A generator reports a picture through objectCreated, which builds the recipe, and InBoiler
  // reports an ingredient that went in by its own jump. OnDisable must undo the same pairs.
  void OnEnable() override {
    for (const Ref<PotionObjectGenerator>& generator : _recipeGenerators) {
      generator->objectCreated.AddListener(this, &PotionRecipeGameManager::AddIngredientToRecipe);
    }
    Signals::Get<InBoiler>().AddListener(this, &PotionRecipeGameManager::HandleIngredient);
    _particlesController->InitParticles();
  }
  void OnDisable() override {
    for (const Ref<PotionObjectGenerator>& generator : _recipeGenerators) {
      // A generator may be gone before this object is disabled, so it is tested here, unlike in
      // OnEnable.
      if (generator) generator->objectCreated.RemoveListener(this, &PotionRecipeGameManager::AddIngredientToRecipe);
    }
    Signals::Get<InBoiler>().RemoveListener(this, &PotionRecipeGameManager::HandleIngredient);
  }

  // An ingredient dropped over the mouth ends its leap here, while a tapped one arrives by the
  // InBoiler signal. Both count the same way. PotMouth destroys the dropped one as soon as this
  // returns, so its type has to be read within the call.
  void Land(const Ref<PotionIngredient>& ingredient) override { HandleIngredient(ingredient); }

  // ---- The recipe ----

  void ResetRecipe() {
    for (const Ref<PotionObjectGenerator>& generator : _recipeGenerators) generator->ResetAllObjects();
  }

  void GetRecipe() {
    if (!_isIslandOpen) return;
    // This must come before the pictures are shown: AddIngredientToRecipe ignores a picture while
    // two types are still held, so the old recipe would stay in force.
    ResetBoiler();
    _thoughtBubble->FadeIn();
    // A recipe has two types, so at most the first two generators are asked, even if more are
    // listed.
    for (size_t i = 0; i < std::min<size_t>(2, _recipeGenerators.size()); ++i) _recipeGenerators[i]->ShowFreeObject();
  }

  // Also drops ingredients that fell in after the second one, so they don't count towards the next
  // recipe.
  void ResetBoiler() {
    _enteredIngredients.clear();
    _currentRecipeTypes.clear();
    _recipeObjects.clear();
    _enteredCount = 0;
  }

  // Called once for each picture a generator creates. The first is just stored; the second
  // completes the recipe and tells the shelves to restock. Further ones are ignored until
  // ResetBoiler.
  void AddIngredientToRecipe(Ref<RecipeIngredient> picture) {
    if (_currentRecipeTypes.size() >= 2) return;
    _recipeObjects.push_back(picture);
    _currentRecipeTypes.push_back(picture->ObjectType());
    if (_currentRecipeTypes.size() != 2) return;
    // The text holds the enum's numbers in order of arrival: Cake and Candy give "2 3".
    _recipeText =
        fmt::format("{} {}", static_cast<int>(_currentRecipeTypes[0]), static_cast<int>(_currentRecipeTypes[1]));
    Signals::Get<UpdateRecipe>().Dispatch(_currentRecipeTypes[0], _currentRecipeTypes[1]);
  }

  void HideCurrentRecipe() {
    _thoughtBubble->FadeOut();
    for (const Ref<RecipeIngredient>& picture : _recipeObjects) {
      // A picture may have been destroyed since it was stored, so the reference is tested.
      if (picture) picture->HideObject();
    }
  }

  // ---- Brewing ----

  void HandleIngredient(Ref<PotionIngredient> ingredient) {
    // An ingredient that a finger still holds does not count as having gone in.
    if (!ingredient || ingredient->touching) return;
    _onBoilerEnter.Dispatch();
    _particlesController->PlaySplash(ingredient);
    _enteredIngredients.push_back(ingredient->IngredientType());
    _enteredCount = static_cast<int>(_enteredIngredients.size());
    // The gift is made at exactly two. A third ingredient that lands while the gift is on its way
    // makes the size 3: it splashes and is counted, but it can't start a second gift.
    if (_enteredIngredients.size() != BoilerCapacity) return;
    HideCurrentRecipe();
    GenerateGift();
  }

  void GenerateGift() {
    if (_enteredIngredients.size() < 2) return;
    ShowGift(IsRecipeBrewed(_enteredIngredients, _currentRecipeTypes));
  }

  // With the default times the fire roars for 1 second, the gift jumps for 2, and the next recipe
  // comes 1 second after it lands, about 4 seconds after the second ingredient. The sequence is
  // held in _giftTween so that a close can kill it at either stage.
  void ShowGift(bool edible) {
    _onGiftGenerationStart.Dispatch();
    _particlesController->ToggleStrongBoiling(true);
    const std::vector<Ref<ObjectDrag>>& gifts = edible ? _edibleGifts : _inEdibleGifts;
    if (gifts.empty()) return;
    const Ref<ObjectDrag> prefab = gifts[static_cast<size_t>(Chance().Range(0, static_cast<int>(gifts.size())))];
    const Ref<engine::Object> copy = engine::Instantiate(prefab->Owner(), {.parent = &Owner()});
    const Ref<ObjectDrag> gift = copy->Get<ObjectDrag>();
    ++_giftCount;
    if (edible) ++_edibleGiftCount;
    // Sent before the wait begins, so the professor already knows which reaction to give when his
    // animation asks for it.
    Signals::Get<GiftGenerated>().Dispatch(edible);
    copy->SetLocalPosition(_giftBeforeJumpPosition);
    // The gift exists from the start of the roar but has no size until its jump, which scales it
    // up to _giftScale.
    copy->SetLocalScale(0);
    gift->SetCulling(false);
    gift->SetOnIsland(true);
    gift->Stop();
    // It stays switched off until it has landed, so that it can't be handled while the sequence is
    // still moving it.
    gift->SetActive(false);
    _giftTween.Kill();
    _giftTween = engine::Sequence(this).AppendInterval(_strongBoilingTimeLength);
    _giftTween.IgnoreTimeScale();
    _giftTween.OnComplete(this, [this, gift, edible] {
      // The gift may have been destroyed during the wait, and its owner is needed for the jump.
      if (!_isIslandOpen || !gift) return _giftTween.Kill();
      _onGiftGenerationEnd.Dispatch();
      engine::Object& thing = gift->Owner();
      // The jump and the growth are joined, so both run over _jumpDuration and the gift reaches
      // full size as it lands.
      _giftTween = engine::Sequence(this)
                       .Append(engine::tween::LocalJump(thing, _giftJumpPosition, _jumpPower, 1, _jumpDuration))
                       .Join(engine::tween::Scale(thing, _giftScale, _jumpDuration));
      _giftTween.OnComplete(this, [this, gift, edible] {
        _particlesController->ToggleStrongBoiling(false);
        CheerInTheBoat(edible);
        // This is scheduled before the test of the gift, so the game goes on with a new recipe
        // even if the gift is gone by now.
        CallAfter("NextRecipe", 1, [this] { GetRecipe(); });
        if (!gift) return;
        _onGiftJumpEnd.Dispatch();
        gift->SetActive(true);
        gift->Play();
        gift->SetOrder(_giftOrder);
      });
    });
  }

  // The hero in the boat sees what came out.
  static void CheerInTheBoat(bool edible) {
    const Ref<Game::Games::Boats::Hero> hero = Game::Games::Boats::Hero::instance;
    // The boat may have no hero, or a hidden one; the gift then comes out without a reaction from
    // him.
    if (!hero || !hero->Owner().IsActive()) return;
    // A gift that is not edible gets "No". For an edible one the draw is 0 or 1, which gives "Fun"
    // or "Fun2" with equal chance.
    hero->PlayAnimation(!edible ? "No" : Chance().Range(0, 2) == 0 ? "Fun" : "Fun2");
  }

  Ref<engine::Collider> _collider;
  bool _isIslandOpen = false;
  std::vector<Ref<PotionObjectGenerator>> _recipeGenerators;
  std::vector<Ref<ObjectDrag>> _edibleGifts, _inEdibleGifts;
  Vec3 _giftJumpPosition{0}, _giftBeforeJumpPosition{0};
  engine::Sequence _giftTween;
  float _jumpPower = 1;
  float _jumpDuration = 2;
  int _giftOrder = 30;
  Vec3 _giftScale{1.2f, 1.2f, 1};
  Ref<ThoughtBubbleRecipe> _thoughtBubble;
  std::vector<Ref<RecipeIngredient>> _recipeObjects;
  // Holds at most two types, in the order the pictures arrived. The pictures in _recipeObjects are
  // added and cleared together with it.
  std::vector<PotionIngredientType> _currentRecipeTypes;
  std::vector<PotionIngredientType> _enteredIngredients;
  Ref<ParticlesController> _particlesController;
  engine::ActionEvent _onBoilerEnter, _onGiftGenerationStart, _onGiftGenerationEnd, _onGiftJumpEnd;
  // For scripts: how much has gone in since the recipe, the gifts made, and the recipe's two types.
  int _enteredCount = 0;
  // The gift counts run on through closes and new recipes, while _enteredCount goes back to 0 with
  // ResetBoiler.
  int _giftCount = 0;
  int _edibleGiftCount = 0;
  std::string _recipeText;
};
ENGINE_COMPONENT(PotionRecipeGameManager);

}  // namespace Boats::MiniGame::PotionRecipeMiniGame
