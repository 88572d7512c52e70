// The hero ashore at the cauldron, in the boat's costume: it takes the riding hero's place while the island is open,
// stirs, follows a carried mushroom with its eyes, eats what is good held to its mouth and shakes its head at the
// rest, and answers taps and gifts.
#include "boats/hero/hero_eat.h"
#include "boats/hero/mini_game_hero.h"
#include "boats/hold/drop_to_boat.h"
#include "boats/islands/games/brew/brew.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "vehicles/hero/hero_eyes.h"

namespace Boats::MiniGame::WunchPunchMiniGame {

using engine::Ref;
using Game::Games::Boats::DropToBoat;
using Game::Games::Boats::HeroEat;
using OrvelCore::Utils::Signals;

namespace {
engine::Random& Chance() { return engine::Random::Named("boats brew"); }
}  // namespace

// The names of the character's states and parameters, and the calls that set them.
class HeroAnimationsWunchPunch final : public engine::Component {
 public:
  static void Describe(engine::Type<HeroAnimationsWunchPunch>& type) {
    type.Field("_animator", &HeroAnimationsWunchPunch::_animator, engine::Required);
  }

  // States, asked for with CheckCurrentAnimatorStateName or started with PlayAnimation. The open
  // front mouth has two constants with one value, mouthOpenName and frontMouthOpen, so a state
  // renamed in the animator has to be changed in both.
  static constexpr std::string_view mushroomFollowInsideName = "Mushrooms_Follow_Inside", mouthOpenName = "Mouth_Open",
                                    frontNoName = "Front_NO", idleName = "Idle_OnInactive", noName = "Side_NO",
                                    stirringName = "Stirring_Inside", sideMouthOpen = "Open_Mouth_Side",
                                    frontMouthOpen = "Mouth_Open";
  static constexpr std::string_view Stir = "Stir", Tap = "Tap", Sad = "Sad", Hellow = "Hellow", BoilerTap = "BoilerTap",
                                    Eat = "Eat", No = "No";
  // Parameters that are set to a value rather than fired: those that begin with "is" are bools,
  // HappyID and GladID are ints.
  static constexpr std::string_view isStrongStir = "isStrongStir", isWowFollow = "isWowFollow", isStalk = "isStalk",
                                    isOpenMouth = "isOpenMouth", HappyID = "HappyID", GladID = "GladID";

  void PlayAnimation(std::string_view state) { _animator->Play(state); }
  void TriggerAnimation(std::string_view id) { _animator->SetTrigger(id); }
  void BoolAnimation(std::string_view id, bool value) { _animator->SetBool(id, value); }
  void FloatAnimation(std::string_view id, float value) { _animator->SetFloat(id, value); }
  void IntAnimation(std::string_view id, int value) { _animator->SetInt(id, value); }
  bool CheckCurrentAnimatorStateName(int layer, std::string_view name) const {
    return _animator->IsInState(name, layer);
  }
  bool CheckBoolParam(std::string_view id) const { return _animator->GetBool(id); }
  void Reset() { _animator->Rebind(); }

 private:
  Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(HeroAnimationsWunchPunch);

using Names = HeroAnimationsWunchPunch;

// Its eyes follow a carried thing only while it leans in to look, opens its mouth or shakes its head at it.
class HeroStalkingEyesWunchPunch final : public HeroEyes {
 public:
  static void Describe(engine::Type<HeroStalkingEyesWunchPunch>& type) {
    type.Base<HeroEyes>().Field("_heroAnimations", &HeroStalkingEyesWunchPunch::_heroAnimations, engine::Required);
  }

  bool CanStalk() const {
    return _heroAnimations->CheckCurrentAnimatorStateName(0, Names::mushroomFollowInsideName) ||
           _heroAnimations->CheckCurrentAnimatorStateName(0, Names::mouthOpenName) ||
           _heroAnimations->CheckCurrentAnimatorStateName(0, Names::frontNoName);
  }
  void SetCanStalk(bool value) { _canStalk = value; }

 private:
  // Both must hold: the hero has allowed stalking for a target, and the animation has reached one
  // of the three states above. So the flag can be set as soon as a drag begins, and the eyes start
  // once the animation gets there.
  bool Watching() const override { return _canStalk && CanStalk(); }

  Ref<HeroAnimationsWunchPunch> _heroAnimations;
  bool _canStalk = false;
};
ENGINE_COMPONENT(HeroStalkingEyesWunchPunch);

// The character's mouth. It is not the ride's: only the riding hero's mouth counts as the ride's eater.
class HeroEatWunchPunch final : public HeroEat {
 public:
  static void Describe(engine::Type<HeroEatWunchPunch>& type) {
    type.Base<HeroEat>()
        .Field("_heroTransform", &HeroEatWunchPunch::_heroTransform, engine::Required)
        .Field("_heroWunchAnimations", &HeroEatWunchPunch::_heroWunchAnimations, engine::Required)
        .Field("_sideMouthPosition", &HeroEatWunchPunch::_sideMouthPosition)
        .Field("_eatDuration", &HeroEatWunchPunch::_eatDuration)
        .Field("_eatScale", &HeroEatWunchPunch::_eatScale)
        .Field("_renderOrder", &HeroEatWunchPunch::_renderOrder)
        .Field("eaten", &HeroEatWunchPunch::_eaten, engine::ReadOnly)
        .Field("refused", &HeroEatWunchPunch::_refused, engine::ReadOnly);
  }

  bool IsFront() const { return Is(Names::mouthOpenName) || Is(Names::frontNoName); }
  // With isStalk set, a thing is being carried about, so the idle state alone is not enough to
  // count as idle. IsStirring keeps the same rule.
  bool IsIdle() const { return Is(Names::idleName) && !_heroWunchAnimations->CheckBoolParam(Names::isStalk); }
  bool IsStirring() const { return Is(Names::stirringName) && !_heroWunchAnimations->CheckBoolParam(Names::isStalk); }
  bool IsFrontMouthOpen() const { return Is(Names::frontMouthOpen); }
  bool IsSideMouthOpen() const { return Is(Names::sideMouthOpen); }

  bool CanEat() const override { return true; }

  // The animator hears of the change at once, but _isEating follows by a delayed call: 0 for
  // opening, 1 for closing. While a closing mouth still has _isEating set, OnTriggerStay takes no
  // new thing.
  void Mouth(bool open) override {
    _heroWunchAnimations->BoolAnimation(Names::isOpenMouth, open);
    CallAfter("Mouth", open ? 0 : 1, [this, open] { _isEating = open; });
  }

  // Plays the bite and lets the food leap to the mouth, where it is destroyed. It does nothing
  // unless one of the two open-mouth states is playing, so a caller that gives up its own
  // reference to the food has to check the mouth first, as OnFrame does.
  void Eat(ObjectDrag& obj) override {
    const bool side = IsSideMouthOpen();
    if (!side && !IsFrontMouthOpen()) return;
    _heroWunchAnimations->TriggerAnimation(Names::Eat);
    engine::Object& food = obj.Owner();
    food.SetParent(_heroTransform);
    obj.SetOrder(_renderOrder);
    obj.Stop();
    obj.SetActive(false);
    _tween.Kill();
    // Tweens still running on the food would pull its position and scale against the two that
    // start below.
    engine::tween::KillAll(food);
    // The leap is in local space, as the food has just become a child of _heroTransform. A side
    // mouth without a _sideMouthPosition uses the front one.
    const engine::Vec3 mouth = (side && _sideMouthPosition ? _sideMouthPosition : mouthPosition)->LocalPosition();
    _tween = engine::Sequence(this)
                 .Append(engine::tween::LocalJump(food, mouth, 1, 1, _eatDuration))
                 .Join(engine::tween::Scale(food, _eatScale, 0.5f));
    _tween.OnComplete(this, [&food] { engine::Destroy(food); });
    ++_eaten;
  }

 private:
  bool Is(std::string_view state) const { return _heroWunchAnimations->CheckCurrentAnimatorStateName(0, state); }

  // Deals with one thing at a time: while one is awaited, eaten or refused, others are passed
  // over. Food is marked as being eaten and opens the mouth, and the bite itself waits in OnFrame
  // for the finger to let go. A refused thing is remembered until it leaves, so staying in the
  // trigger for many steps adds one to _refused, not one for each step.
  void OnTriggerStay(engine::Collider& other) override {
    if (!isActive || entered || _isEating || _isArguing) return;
    const Ref<ObjectDrag> thing = other.Get<ObjectDrag>();
    if (!thing || !thing->touching) return;
    if (thing->IsEatable()) {
      entered = thing;
      thing->eating = true;
      return Mouth(true);
    }
    _enteredNotEdible = thing;
    _isArguing = true;
    ++_refused;
    // How it refuses depends on what it is playing. Leaning in, it goes straight to the front head
    // shake; idle, it is triggered to stir and then to say no; stirring, the no is enough. In any
    // other case, such as the idle state with isStalk set, the thing is refused without an
    // animation.
    if (Is(Names::mushroomFollowInsideName)) {
      _heroWunchAnimations->PlayAnimation(Names::frontNoName);
    } else if (IsIdle()) {
      _heroWunchAnimations->TriggerAnimation(Names::Stir);
      _heroWunchAnimations->TriggerAnimation(Names::No);
    } else if (IsStirring()) {
      _heroWunchAnimations->TriggerAnimation(Names::No);
    }
  }

  void OnTriggerExit(engine::Collider& other) override {
    const Ref<ObjectDrag> leaving = other.Get<ObjectDrag>();
    if (entered) {
      entered->eating = false;
      // Carried off before the bite: the thing goes back to scale 1 over 0.3 and the mouth closes.
      // When something else leaves, the mouth goes on waiting for this one.
      if (leaving == entered) {
        entered->SetScale(1, 0.3f);
        entered = nullptr;
        Mouth(false);
      }
    }
    // `leaving` is empty for a collider that has no ObjectDrag, so it is tested before it is
    // compared.
    if (_isArguing && leaving && leaving == _enteredNotEdible) {
      _isArguing = false;
      _enteredNotEdible = nullptr;
    }
  }

  // Food let go before the mouth has opened is let go for good: it is no longer being eaten, so the cauldron or the
  // hold may take it.
  void OnFrame() override {
    // A refused thing that went into the cauldron or the sea has left the mouth too, though no collider said so.
    if (_isArguing && !_enteredNotEdible) _isArguing = false;
    // Nothing is decided while the finger still holds the food; the first frame after the release
    // settles it.
    if (!entered || entered->touching || !CanEat()) return;
    const Ref<DropToBoat> hold = DropToBoat::Instance;
    const bool mouthOpen = IsFrontMouthOpen() || IsSideMouthOpen();
    // The released thing is not eaten if it has already dropped into the boat, if the hold is
    // about to take it, or if neither open-mouth state is playing yet. In these cases the mouth
    // gives it up and closes.
    if (entered->isDroppedToBoat || (hold && hold->GetEntered() == entered) || !mouthOpen) {
      std::exchange(entered, {})->eating = false;
      return Mouth(false);
    }
    // The mouth begins to close 0.25 after the bite starts, while the food is still in the air for
    // _eatDuration, 0.5 by default. Mouth(false) then keeps _isEating for another 1, so the next
    // thing is considered about 1.25 after the bite.
    CallAfter("Bite", 0.25f, [this] { Mouth(false); });
    // The open mouth was checked just above, so Eat will not turn the food away after `entered`
    // has been emptied here.
    Eat(*std::exchange(entered, {}));
    _enteredNotEdible = nullptr;
  }

  Ref<engine::Object> _heroTransform;
  Ref<HeroAnimationsWunchPunch> _heroWunchAnimations;
  Ref<engine::Object> _sideMouthPosition;
  engine::Sequence _tween;
  float _eatDuration = 0.5f;
  engine::Vec3 _eatScale{0.4f, 0.4f, 0};
  int _renderOrder = 100;
  // The thing being refused. OnFrame ends the refusal when this reference is found empty while
  // _isArguing is still set.
  Ref<ObjectDrag> _enteredNotEdible;
  int _eaten = 0;  // for scripts, like the next
  int _refused = 0;
};
ENGINE_COMPONENT(HeroEatWunchPunch);

// Where the character stands while the island is open, and what it does at the brew's moments.
class WunchPunchHero final : public MiniGameHero {
 public:
  static void Describe(engine::Type<WunchPunchHero>& type) {
    type.Base<MiniGameHero>()
        .Field("_heroPos", &WunchPunchHero::_heroPos, engine::Required)
        .Field("_heroCollider", &WunchPunchHero::_heroCollider)
        .Field("_isBadGift", &WunchPunchHero::_isBadGift, engine::ReadOnly)
        .Action("OnEnter", &WunchPunchHero::OnEnter)
        .Action("OnExit", &WunchPunchHero::OnExit)
        .Action("HappyReactionOnGift", &WunchPunchHero::HappyReactionOnGift)
        .Action("ToggleWowFollow", &WunchPunchHero::ToggleWowFollow)
        .Action("OnGiftReaction", &WunchPunchHero::OnGiftReaction)
        .Action("ToggleStrongStir", &WunchPunchHero::ToggleStrongStir)
        .Action("OnAnyObjectEntersBoiler", &WunchPunchHero::OnAnyObjectEntersBoiler)
        .Action("OnBoilerTap", &WunchPunchHero::OnBoilerTap)
        .Action("OnTap", &WunchPunchHero::OnTap);
  }

  // The two base calls come before `hero` is read. Without a hero it stops there, and the
  // reactions below do nothing as long as _heroAnimations is empty.
  void OnEnter() {
    Initialize();
    EnableHero();
    if (!hero) return;
    hero->SetPosition(_heroPos->Position());
    // Assigns and tests in one step. The eyes may be absent, in which case EnableStalking and
    // DisableStalking do nothing.
    if ((_heroStalkingEyes = hero->GetInChildren<HeroStalkingEyesWunchPunch>())) _heroStalkingEyes->SetEnabled(true);
    _heroAnimations = hero->GetInChildren<HeroAnimationsWunchPunch>();
    if (_heroCollider) _heroCollider->SetEnabled(true);
    _isBadGift = false;
  }

  void OnExit() {
    if (_heroStalkingEyes) _heroStalkingEyes->SetEnabled(false);
    DisableHero();
    if (_heroAnimations) _heroAnimations->Reset();
    if (_heroCollider) _heroCollider->SetEnabled(false);
    _isBadGift = false;
  }

  // Listens to MushroomInBoiler and has no use for the mushroom itself; for other things the same
  // answer is reached through the action below.
  void OnMushroomEntersBoiler(Ref<WunchPunchIngredient>) { OnAnyObjectEntersBoiler(); }
  void OnAnyObjectEntersBoiler() {
    if (IsFree()) _heroAnimations->TriggerAnimation(Names::Stir);
  }
  void OnBoilerTap() {
    if (IsFree()) _heroAnimations->TriggerAnimation(Names::BoilerTap);
  }
  void OnTap() {
    if (!IsFree()) return;
    _heroAnimations->TriggerAnimation(Names::Tap);
    // A draw of 1 adds the greeting and leaves GladID as it was; any other draw gives GladID a new
    // random value instead.
    if (Chance().Range(0, 2) == 1) return _heroAnimations->TriggerAnimation(Names::Hellow);
    _heroAnimations->IntAnimation(Names::GladID, Chance().Range(0, 2));
  }

  // Only remembers the kind of gift and plays nothing; OnGiftReaction and HappyReactionOnGift read
  // it when they are called.
  void UpdateGiftType(bool spoilt) { _isBadGift = spoilt; }
  // A spoilt gift gets a single Sad. A good one turns isWowFollow on, and it stays on until
  // HappyReactionOnGift or ToggleWowFollow turns it off.
  void OnGiftReaction() {
    if (!_heroAnimations) return;
    if (_isBadGift) return _heroAnimations->TriggerAnimation(Names::Sad);
    _heroAnimations->BoolAnimation(Names::isWowFollow, true);
  }
  void HappyReactionOnGift() {
    if (!_heroAnimations || _isBadGift) return;
    _heroAnimations->BoolAnimation(Names::isWowFollow, false);
    _heroAnimations->IntAnimation(Names::HappyID, Chance().Range(0, 2));
  }
  void ToggleWowFollow(bool value) {
    if (_heroAnimations) _heroAnimations->BoolAnimation(Names::isWowFollow, value);
  }
  void ToggleStrongStir(bool value) {
    if (_heroAnimations) _heroAnimations->BoolAnimation(Names::isStrongStir, value);
  }

  // Called with the dragged thing when a drag begins. The eyes get their target before they are
  // allowed to watch, so they do not start on an old or empty one.
  void EnableStalking(Ref<engine::Object> target) {
    if (!_heroAnimations || !_heroStalkingEyes) return;
    _heroStalkingEyes->SetTarget(target);
    _heroAnimations->BoolAnimation(Names::isStalk, true);
    _heroStalkingEyes->SetCanStalk(true);
  }
  void DisableStalking() {
    if (!_heroAnimations || !_heroStalkingEyes) return;
    // The reverse order of EnableStalking: watching stops before the target is emptied, and only
    // then do the eyes go back to rest, over 0.5.
    _heroStalkingEyes->SetCanStalk(false);
    _heroStalkingEyes->SetTarget(nullptr);
    _heroStalkingEyes->ResetEyesPosition(0.5f);
    _heroAnimations->BoolAnimation(Names::isStalk, false);
  }

 private:
  void OnEnable() override {
    // Each listener added here has its match in OnDisable, with the same object and method. A new
    // signal has to be put in both, or it would still reach the hero after it is disabled.
    Signals::Get<BeginDragWunchPunchIngredient>().AddListener(this, &WunchPunchHero::EnableStalking);
    Signals::Get<EndDragWunchPunchIngredient>().AddListener(this, &WunchPunchHero::DisableStalking);
    Signals::Get<MushroomInBoiler>().AddListener(this, &WunchPunchHero::OnMushroomEntersBoiler);
    Signals::Get<GiftGenerated>().AddListener(this, &WunchPunchHero::UpdateGiftType);
  }
  void OnDisable() override {
    Signals::Get<BeginDragWunchPunchIngredient>().RemoveListener(this, &WunchPunchHero::EnableStalking);
    Signals::Get<EndDragWunchPunchIngredient>().RemoveListener(this, &WunchPunchHero::DisableStalking);
    Signals::Get<MushroomInBoiler>().RemoveListener(this, &WunchPunchHero::OnMushroomEntersBoiler);
    Signals::Get<GiftGenerated>().RemoveListener(this, &WunchPunchHero::UpdateGiftType);
  }

  // Idle or stirring: free to answer.
  bool IsFree() const {
    // _heroAnimations is empty until OnEnter has found it, so a signal or a tap that comes earlier
    // gets no answer.
    return _heroAnimations && (_heroAnimations->CheckCurrentAnimatorStateName(0, Names::idleName) ||
                               _heroAnimations->CheckCurrentAnimatorStateName(0, Names::stirringName));
  }

  Ref<engine::Object> _heroPos;
  Ref<engine::Collider> _heroCollider;
  Ref<HeroStalkingEyesWunchPunch> _heroStalkingEyes;
  Ref<HeroAnimationsWunchPunch> _heroAnimations;
  bool _isBadGift = false;
};
ENGINE_COMPONENT(WunchPunchHero);

}  // namespace Boats::MiniGame::WunchPunchMiniGame
