// The cauldron and its rules, and its fire and bubbles.
#include <array>

#include "boats/islands/games/brew/brew.h"
#include "boats/islands/games/pot_mouth.h"
#include "boats/world/day_night.h"
#include "boats/world/sky_objects.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/line_renderer.h"

namespace Boats::MiniGame::WunchPunchMiniGame {

using engine::Ref;
using engine::Vec3;
using Game::Games::Boats::PotMouth;
using OrvelCore::Utils::Signals;

namespace {
engine::Random& Chance() { return engine::Random::Named("boats brew"); }
}  // namespace
// ---- The looks ----

// The cauldron's fire, bubbles and colours, small from afar and big while the island is open; the vines of the tree
// thicken with it.
class VisualPartControllerWunchPunch final : public engine::Component {
 public:
  // A line with its two widths, the first for an open island and the second for a closed one; Size
  // chooses between them.
  struct TreeLineRenderer {
    static void Describe(engine::Type<TreeLineRenderer>& type) {
      type.Field("lineRenderer", &TreeLineRenderer::lineRenderer, engine::Required)
          .Field("widthInIsland", &TreeLineRenderer::widthInIsland)
          .Field("widthOutIsland", &TreeLineRenderer::widthOutIsland);
    }
    Ref<engine::LineRenderer> lineRenderer;
    float widthInIsland = 0.2f, widthOutIsland = 0.1f;
  };

  static void Describe(engine::Type<VisualPartControllerWunchPunch>& type) {
    type.Field("_islandAnimator", &VisualPartControllerWunchPunch::_islandAnimator)
        .Field("_flyingParticles", &VisualPartControllerWunchPunch::_flyingParticles, engine::Required)
        .Field("_boilingParticles", &VisualPartControllerWunchPunch::_boilingParticles, engine::Required)
        .Field("_fireParticles", &VisualPartControllerWunchPunch::_fireParticles, engine::Required)
        .Field("_fireSparks", &VisualPartControllerWunchPunch::_fireSparks)
        .Field("_stars", &VisualPartControllerWunchPunch::_stars)
        .Field("_splash", &VisualPartControllerWunchPunch::_splash, engine::Required)
        .Field("_spoiltColor", &VisualPartControllerWunchPunch::_spoiltColor)
        .Field("_treeLineRenderers", &VisualPartControllerWunchPunch::_treeLineRenderers)
        .Field("_minSizeFlyingBubblesInIsland", &VisualPartControllerWunchPunch::_minSizeFlyingIn)
        .Field("_maxSizeFlyingBubblesInIsland", &VisualPartControllerWunchPunch::_maxSizeFlyingIn)
        .Field("_minSizeFlyingBubblesOutIsland", &VisualPartControllerWunchPunch::_minSizeFlyingOut)
        .Field("_maxSizeFlyingBubblesOutIsland", &VisualPartControllerWunchPunch::_maxSizeFlyingOut)
        .Field("_highSpeedBoiling", &VisualPartControllerWunchPunch::_highSpeedBoiling)
        .Field("_radiusInIslandBoiling", &VisualPartControllerWunchPunch::_radiusInIslandBoiling)
        .Field("_radiusOutIslandBoiling", &VisualPartControllerWunchPunch::_radiusOutIslandBoiling)
        .Field("_rateOverTimeFireInitial", &VisualPartControllerWunchPunch::_rateOverTimeFireInitial)
        .Field("_rateOverTimeFireStrong", &VisualPartControllerWunchPunch::_rateOverTimeFireStrong)
        .Field("_radiusFireInIsland", &VisualPartControllerWunchPunch::_radiusFireInIsland)
        .Field("_radiusFireOutIsland", &VisualPartControllerWunchPunch::_radiusFireOutIsland)
        .Field("_minSizeFireInIsland", &VisualPartControllerWunchPunch::_minSizeFireIn)
        .Field("_maxSizeFireInIsland", &VisualPartControllerWunchPunch::_maxSizeFireIn)
        .Field("_minSizeFireOutIsland", &VisualPartControllerWunchPunch::_minSizeFireOut)
        .Field("_maxSizeFireOutIsland", &VisualPartControllerWunchPunch::_maxSizeFireOut)
        .Field("_currentBoilerColor", &VisualPartControllerWunchPunch::_currentBoilerColor, engine::ReadOnly)
        .Action("ParticlesEmission", &VisualPartControllerWunchPunch::ParticlesEmission)
        .Action("PlayFireSparks", &VisualPartControllerWunchPunch::PlayFireSparks)
        .Action("PlayStars", &VisualPartControllerWunchPunch::PlayStars)
        .Action("Splash", &VisualPartControllerWunchPunch::Splash);
  }

  // Saves the colours and the bubble speed that the particle systems start with, for ResetColor
  // and StrongBoilingAndFire to go back to. It has to run before either of those, which the
  // manager sees to in its OnEnable. The flag turns later calls into nothing: reading the colours
  // again in the middle of a brew would save a mushroom's colour as the initial one.
  void InitParticles() {
    if (_initialised) return;
    _initialised = true;
    _initialColorBoiling = _boilingParticles->StartColor();
    _initialColorFlying = _flyingParticles->StartColor();
    _initialColorSplash = _splash->StartColor();
    _initialSpeedBoiling = _boilingParticles->startSpeed;
    _currentBoilerColor = _initialColorBoiling;
  }

  void OnOpen() { Size(true); }
  // An island may close in the middle of a brew, so besides shrinking everything this also calms
  // the fire and takes back the colours.
  void OnClose() {
    Size(false);
    StrongBoilingAndFire(false);
    ResetColor();
  }

  // Moves the fire, the bubbles and the island's animator together. By default the fire goes from
  // 50 to 100 particles a second, the bubbles get a start speed of 20, and BoilerSpeed rises from
  // 1 to 5. With false all three return to their usual values, so calling it twice does no harm.
  void StrongBoilingAndFire(bool strong) {
    _fireParticles->rateOverTime = strong ? _rateOverTimeFireStrong : _rateOverTimeFireInitial;
    // The usual speed is a saved FloatRange, so the single strong value is turned into one as well
    // to give both branches the same type.
    _boilingParticles->startSpeed = strong ? engine::FloatRange(_highSpeedBoiling) : _initialSpeedBoiling;
    if (_islandAnimator)
      _islandAnimator->SetFloat("BoilerSpeed", strong ? _fastSpeedBoilerIdle : _initialSpeedBoilerIdle);
  }

  void ResetColor() {
    _boilingParticles->SetStartColor(_initialColorBoiling);
    _flyingParticles->SetStartColor(_initialColorFlying);
    _splash->SetStartColor(_initialColorSplash);
    // Goes back with the rest, or the first splash of the next brew would still have the last
    // one's colour.
    _currentBoilerColor = _initialColorBoiling;
  }

  // Colours both kinds of bubbles but leaves _currentBoilerColor alone; PlaySplash brings that up
  // to date from the boiling particles.
  void ToMushroomColor(engine::Color color) {
    _boilingParticles->SetStartColor(color);
    _flyingParticles->SetStartColor(color);
  }
  void ToSpoiltColor() {
    ToMushroomColor(_spoiltColor);
    // Set here directly, unlike in ToMushroomColor, so the next splash in a spoilt brew already
    // has the spoilt colour.
    _currentBoilerColor = _spoiltColor;
  }

  // In the colour of the brew before what made it splash.
  void PlaySplash(Ref<WunchPunchIngredient> /*mushroom*/) {
    // The parameter is there to fit the MushroomInBoiler signal and is not used, which is why Land
    // and Splash can pass nullptr.
    _splash->SetStartColor(_currentBoilerColor);
    _splash->Restart();
    _currentBoilerColor = _boilingParticles->StartColor();
  }

  void Splash() { PlaySplash(nullptr); }

  void ParticlesEmission(bool on) {
    for (const Ref<engine::ParticleSystem>& system : {_boilingParticles, _flyingParticles, _fireParticles}) {
      system->SetEmission(on);
    }
  }
  void PlayStars() {
    if (_stars) _stars->Play();
  }
  void PlayFireSparks() {
    if (_fireSparks) _fireSparks->Play();
  }

 private:
  static constexpr float _fastSpeedBoilerIdle = 5, _initialSpeedBoilerIdle = 1;

  void OnEnable() override {
    Signals::Get<MushroomInBoiler>().AddListener(this, &VisualPartControllerWunchPunch::PlaySplash);
  }
  void OnDisable() override {
    Signals::Get<MushroomInBoiler>().RemoveListener(this, &VisualPartControllerWunchPunch::PlaySplash);
  }

  // Touches only sizes, radii and widths. Rates and speeds belong to StrongBoilingAndFire, so the
  // two can be called in either order without undoing each other.
  void Size(bool open) {
    _boilingParticles->radius = open ? _radiusInIslandBoiling : _radiusOutIslandBoiling;
    _flyingParticles->startSize = open ? engine::FloatRange(_minSizeFlyingIn, _maxSizeFlyingIn)
                                       : engine::FloatRange(_minSizeFlyingOut, _maxSizeFlyingOut);
    _fireParticles->startSize = open ? engine::FloatRange(_minSizeFireIn, _maxSizeFireIn)
                                     : engine::FloatRange(_minSizeFireOut, _maxSizeFireOut);
    _fireParticles->radius = open ? _radiusFireInIsland : _radiusFireOutIsland;
    for (const TreeLineRenderer& line : _treeLineRenderers) {
      line.lineRenderer->width = open ? line.widthInIsland : line.widthOutIsland;
    }
  }

  Ref<engine::Animator> _islandAnimator;
  Ref<engine::ParticleSystem> _flyingParticles, _boilingParticles, _fireParticles, _fireSparks, _stars, _splash;
  engine::Color _spoiltColor{0.55f, 0.6f, 0.35f, 1};
  std::vector<TreeLineRenderer> _treeLineRenderers;
  float _minSizeFlyingIn = 1.5f, _maxSizeFlyingIn = 2, _minSizeFlyingOut = 0.7f, _maxSizeFlyingOut = 1;
  float _highSpeedBoiling = 20;
  float _radiusInIslandBoiling = 7.31f, _radiusOutIslandBoiling = 4.2f;
  float _rateOverTimeFireInitial = 50, _rateOverTimeFireStrong = 100;  // a second
  float _radiusFireInIsland = 1, _radiusFireOutIsland = 0.5f;
  float _minSizeFireIn = 0.2f, _maxSizeFireIn = 0.53f, _minSizeFireOut = 0.1f, _maxSizeFireOut = 0.2f;
  bool _initialised = false;
  // The first three are written once, by InitParticles. The last one is the colour that the next
  // splash will have.
  engine::Color _initialColorBoiling, _initialColorFlying, _initialColorSplash, _currentBoilerColor;
  engine::FloatRange _initialSpeedBoiling;
};
ENGINE_COMPONENT(VisualPartControllerWunchPunch);

// ---- The rules ----

class WunchPunchManager final : public PotMouth<ObjectDrag> {
 public:
  WunchPunchManager() : PotMouth(0.5f, {0.8f, 0.8f, 1}) {}

  static void Describe(engine::Type<WunchPunchManager>& type) {
    // The fields _jumpToBoilerPosition, _durationToBoiler, _jumpToBoilerPower and _scaleInBoiler
    // are not declared in this class but come from PotMouth. They are registered here one by one,
    // as there is no Base call to bring them in.
    type.Field("_collider", &WunchPunchManager::_collider, engine::Required)
        .Field("_sweetGifts", &WunchPunchManager::_sweetGifts, engine::Required)
        .Field("_nonEdibleGifts", &WunchPunchManager::_nonEdibleGifts, engine::Required)
        .Field("_fruitGifts", &WunchPunchManager::_fruitGifts, engine::Required)
        .Field("_spoiltGifts", &WunchPunchManager::_spoiltGifts, engine::Required)
        .Field("_giftBeforeJumpPosition", &WunchPunchManager::_giftBeforeJumpPosition)
        .Field("_giftJumpPosition", &WunchPunchManager::_giftJumpPosition, engine::Required)
        .Field("_giftOrder", &WunchPunchManager::_giftOrder)
        .Field("_giftOrderBeforeFall", &WunchPunchManager::_giftOrderBeforeFall)
        .Field("_strongBoilingTimeLength", &WunchPunchManager::_strongBoilingTimeLength)
        .Field("_giftJumpPower", &WunchPunchManager::_giftJumpPower)
        .Field("_giftJumpDuration", &WunchPunchManager::_giftJumpDuration)
        .Field("_jumpToBoilerPosition", &WunchPunchManager::_jumpToBoilerPosition, engine::Required)
        .Field("_durationToBoiler", &WunchPunchManager::_durationToBoiler)
        .Field("_jumpToBoilerPower", &WunchPunchManager::_jumpToBoilerPower)
        .Field("_scaleInBoiler", &WunchPunchManager::_scaleInBoiler)
        .Field("_visualPartController", &WunchPunchManager::_visualPartController, engine::Required)
        .Field("_treeTapCollider", &WunchPunchManager::_treeTapCollider)
        .Field("_boilerTapCollider", &WunchPunchManager::_boilerTapCollider)
        .Field("_fireTapCollider", &WunchPunchManager::_fireTapCollider)
        .Field("_onBoilerEnter", &WunchPunchManager::_onBoilerEnter)
        .Field("_onGiftGenerationStart", &WunchPunchManager::_onGiftGenerationStart)
        .Field("_onGiftGenerationEnd", &WunchPunchManager::_onGiftGenerationEnd)
        .Field("_onGiftJumpEnd", &WunchPunchManager::_onGiftJumpEnd)
        .Field("_onGiftGrabbed", &WunchPunchManager::_onGiftGrabbed)
        .Field("_isIslandOpen", &WunchPunchManager::_isIslandOpen, engine::ReadOnly)
        .Field("_isPotionSpoilt", &WunchPunchManager::_isPotionSpoilt, engine::ReadOnly)
        .Field("entered", &WunchPunchManager::_enteredCount, engine::ReadOnly)
        .Field("gifts", &WunchPunchManager::_giftCount, engine::ReadOnly)
        .Action("OnIslandOpenWunchPunch", &WunchPunchManager::OnIslandOpenWunchPunch)
        .Action("OnIslandCloseWunchPunch", &WunchPunchManager::OnIslandCloseWunchPunch)
        .Action("ToggleCollider", &WunchPunchManager::ToggleCollider);
  }

  // Begins with an empty brew, whatever was left from before: the gift's tween, the spoilt flag,
  // the last mushroom and the list are all reset before the tap areas are switched on.
  void OnIslandOpenWunchPunch() {
    if (_constellation) _constellation->TurnOff();
    _isIslandOpen = true;
    _isPotionSpoilt = false;
    _giftTween.Kill();
    ToggleCollider(true);
    _currentMushroom = MushroomType::None;
    ClearBrew();
    _visualPartController->OnOpen();
    ToggleTapAreas(true);
  }

  void OnIslandCloseWunchPunch() {
    if (_constellation) _constellation->TurnOn();
    _isIslandOpen = false;
    _isPotionSpoilt = false;
    // Stopped before the gift is destroyed below, so that a waiting or leaping gift does not go on
    // to its next step on a closed island.
    _giftTween.Kill();
    ToggleCollider(false);
    _currentMushroom = MushroomType::None;
    ForgetCarried();
    ClearBrew();
    // GenerateGift makes each gift a child of the cauldron, so one that was never taken is found
    // here. Children without an ObjectDrag, which may be parts of the cauldron itself, are kept.
    for (const Ref<engine::Object>& child : Owner().Children()) {
      if (child->Get<ObjectDrag>()) engine::Destroy(child);
    }
    _visualPartController->OnClose();
    ToggleTapAreas(false);
  }

  void ToggleCollider(bool on) { _collider->SetEnabled(on); }

 private:
  // The third thing starts the gift. Whatever goes in after it is only recorded, until the gift is
  // grabbed and the list is emptied.
  static constexpr size_t BoilerCapacity = 3;

  void OnEnable() override {
    // Stays empty when there is no day and night controller, so opening and closing both test it
    // before use.
    if (const auto sky = DayNightController::instance) _constellation = sky->Constellation();
    Signals::Get<MushroomInBoiler>().AddListener(this, &WunchPunchManager::OnMushroomInBoiler);
    Signals::Get<GiftGrabbed>().AddListener(this, &WunchPunchManager::OnGiftGrabbed);
    // The first brew has not changed any colour yet, so what is saved here is the plain look.
    _visualPartController->InitParticles();
  }
  void OnDisable() override {
    _constellation = nullptr;
    Signals::Get<MushroomInBoiler>().RemoveListener(this, &WunchPunchManager::OnMushroomInBoiler);
    Signals::Get<GiftGrabbed>().RemoveListener(this, &WunchPunchManager::OnGiftGrabbed);
  }

  void ToggleTapAreas(bool on) {
    // Each of the three areas is optional, and an empty one is passed over.
    for (const Ref<engine::Collider>& area : {_treeTapCollider, _boilerTapCollider, _fireTapCollider}) {
      if (area) area->SetEnabled(on);
    }
  }

  // _enteredCount repeats the size of the list for scripts to read, so the two are always cleared
  // together.
  void ClearBrew() {
    _enteredMushrooms.clear();
    _enteredCount = 0;
  }

  // ---- Anything at all that a finger lets go of over the cauldron goes in ----

  void Land(const Ref<ObjectDrag>& thing) override {
    // The way in for things let go over the cauldron. The splash is called directly, because
    // nothing here sends MushroomInBoiler, the signal on which the visual part splashes by itself.
    _onBoilerEnter.Dispatch();
    _visualPartController->PlaySplash(nullptr);
    HandleIngredient(thing);
  }

  // ---- Brewing ----

  void OnMushroomInBoiler(Ref<WunchPunchIngredient> mushroom) {
    if (mushroom) HandleIngredient(mushroom);
  }

  // Both ways in meet here, Land and the MushroomInBoiler signal. The thing is added to the brew,
  // may spoil or colour it, and as the third one starts the gift. Blue, Blue, Red ends with Red
  // and so gives a gift that is not to eat. With Blue, something else, Red the brew is spoilt at
  // the second step, and the Red that follows does not mend it.
  void HandleIngredient(const Ref<ObjectDrag>& thing) {
    // A thing still held by a finger is not in the brew yet, so it is not counted.
    if (thing->touching) return;
    const Ref<WunchPunchIngredient> mushroom = thing->Get<WunchPunchIngredient>();
    // Something that is no mushroom is recorded as None, and so takes up one of the three places
    // like the rest.
    _enteredMushrooms.push_back(mushroom ? mushroom->Type() : MushroomType::None);
    _enteredCount = static_cast<int>(_enteredMushrooms.size());
    _currentMushroom = mushroom ? mushroom->Type() : MushroomType::None;
    // The list already includes this thing, so the first, second and third can still spoil or
    // colour the brew. A fourth, with size 4, changes neither while the gift is on its way. Once
    // spoilt, the brew keeps its colour too.
    if (!_isPotionSpoilt && _enteredMushrooms.size() <= BoilerCapacity) {
      if (!mushroom) {
        _isPotionSpoilt = true;
        _visualPartController->ToSpoiltColor();
      } else {
        _visualPartController->ToMushroomColor(mushroom->MushroomColor());
      }
    }
    // Equal, not "at least": with a fourth thing the size is 4 and no second gift is made. The
    // size comes back to 3 only after ClearBrew has emptied the list.
    if (_enteredMushrooms.size() == BoilerCapacity) GenerateGift();
  }

  const std::vector<Ref<ObjectDrag>>& ListOf(BrewedGift gift) const {
    switch (gift) {
      case BrewedGift::Sweet: return _sweetGifts;
      case BrewedGift::Fruit: return _fruitGifts;
      case BrewedGift::Spoilt: return _spoiltGifts;
      // Leaves the switch for the return below it, which also gives the function a result for a
      // value outside the enum.
      case BrewedGift::NonEdible: break;
    }
    return _nonEdibleGifts;
  }

  // The gift is chosen and created at once, but it waits inside while the cauldron boils hard,
  // then leaps out and can be taken only when it has landed. Two sequences follow each other in
  // _giftTween for this: the wait, and the leap that the wait's callback starts.
  void GenerateGift() {
    _onGiftGenerationStart.Dispatch();
    _visualPartController->StrongBoilingAndFire(true);
    const std::vector<Ref<ObjectDrag>>& gifts = ListOf(GiftOfBrew(_isPotionSpoilt, _currentMushroom));
    if (gifts.empty()) return;
    const Ref<ObjectDrag> prefab = gifts[static_cast<size_t>(Chance().Range(0, static_cast<int>(gifts.size())))];
    // With the cauldron as its parent the gift is found among the children, and destroyed, if the
    // island closes before it is taken.
    const Ref<engine::Object> copy = engine::Instantiate(prefab->Owner(), {.parent = &Owner()});
    const Ref<ObjectDrag> gift = copy->Get<ObjectDrag>();
    ++_giftCount;
    // Sent before the wait begins, so the hero knows whether the brew was spoilt well before the
    // gift comes out.
    Signals::Get<GiftGenerated>().Dispatch(_isPotionSpoilt);
    gift->SetCulling(false);
    gift->SetOnIsland(true);
    gift->SetOrder(_giftOrderBeforeFall);
    gift->Stop();
    // Stays inactive through the boil and the leap, and the last callback below makes it active
    // again. With the default times that is 3 + 1 = 4 seconds after the third thing went in.
    gift->SetActive(false);
    copy->SetLocalPosition(_giftBeforeJumpPosition);
    // Whatever sequence is left from an earlier gift ends here, before its place is taken by the
    // new one.
    _giftTween.Kill();
    _giftTween = engine::Sequence(this).AppendInterval(_strongBoilingTimeLength);
    // Applies to the wait alone; the leap is a new sequence and does not get this setting.
    _giftTween.IgnoreTimeScale();
    _giftTween.OnComplete(this, [this, gift] {
      // The island may have closed or the gift may have been destroyed during the wait. Then no
      // leap begins, and neither the end event nor the stars follow.
      if (!_isIslandOpen || !gift) return _giftTween.Kill();
      _onGiftGenerationEnd.Dispatch();
      _visualPartController->PlayStars();
      // Takes the place of the finished wait in _giftTween, so the Kill in opening or closing the
      // island now stops the leap.
      _giftTween = engine::Sequence(this).Append(
          engine::tween::Jump(gift->Owner(), _giftJumpPosition->Position(), _giftJumpPower, 1, _giftJumpDuration));
      _giftTween.OnComplete(this, [this, gift] {
        // Comes before the check of the gift, so the fire calms down even if the gift was
        // destroyed in mid-air.
        _visualPartController->StrongBoilingAndFire(false);
        if (!gift) return;
        _onGiftJumpEnd.Dispatch();
        // Drawn with the order 3 by default until it lands, and with 30 from then on.
        gift->SetOrder(_giftOrder);
        gift->SetActive(true);
      });
    });
  }

  // The next brew may start: the gift is taken, or has fallen by itself.
  void OnGiftGrabbed() {
    // Emptying the list is what lets the cauldron brew again: until then its size only grows past
    // three, so no further gift could be made. The spoilt flag and the colours are reset with it,
    // or the next brew would start out spoilt.
    _onGiftGrabbed.Dispatch();
    _isPotionSpoilt = false;
    _visualPartController->ResetColor();
    ClearBrew();
  }

  Ref<engine::Collider> _collider;
  Ref<ConstellationControl> _constellation;
  std::vector<Ref<ObjectDrag>> _sweetGifts, _nonEdibleGifts, _fruitGifts, _spoiltGifts;
  Vec3 _giftBeforeJumpPosition{0};
  Ref<engine::Object> _giftJumpPosition;
  int _giftOrder = 30;
  int _giftOrderBeforeFall = 3;
  float _strongBoilingTimeLength = 3;  // seconds
  float _giftJumpPower = 1;
  float _giftJumpDuration = 1;
  // Holds the wait first and then the leap, so one Kill stops whichever is under way.
  engine::Sequence _giftTween;
  Ref<VisualPartControllerWunchPunch> _visualPartController;
  std::vector<MushroomType>
      _enteredMushrooms;  // all that reached the cauldron since the last gift, None for no mushroom
  MushroomType _currentMushroom = MushroomType::None;  // of the last, if it was a mushroom
  Ref<engine::Collider> _treeTapCollider, _boilerTapCollider, _fireTapCollider;
  engine::ActionEvent _onBoilerEnter, _onGiftGenerationStart, _onGiftGenerationEnd, _onGiftJumpEnd, _onGiftGrabbed;
  // Read by the wait's callback, to hold back a gift whose island has closed in the meantime.
  bool _isIslandOpen = false;
  bool _isPotionSpoilt = false;
  int _enteredCount = 0;  // for scripts
  // Goes up with each gift made and, unlike _enteredCount, is not reset when the island opens or
  // closes.
  int _giftCount = 0;
};
ENGINE_COMPONENT(WunchPunchManager);

}  // namespace Boats::MiniGame::WunchPunchMiniGame
