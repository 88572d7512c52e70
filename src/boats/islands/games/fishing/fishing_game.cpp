// The island's switch for the game, the fisher and the rod in its paws.
#include "boats/boat/boat_data.h"
#include "boats/hero/mini_game_hero.h"
#include "boats/islands/games/fishing/fishing.h"

namespace Kivo::Boats::MiniGames::Fishing {

using engine::Vec3;
using Utils::Messaging::Signals;
using Utils::Messaging::BoatsSignals::PlayFishingHeroAnimationSignal;

// Starts the game as the island opens and puts it back as it closes. While it runs the boat lies still, turned as
// the game likes it, however often the child lets it go.
class FishingContentController final : public engine::Component {
 public:
  static void Describe(engine::Type<FishingContentController>& type) {
    type.Field("fishingHook", &FishingContentController::fishingHook, engine::Required)
        .Field("fishingArea", &FishingContentController::fishingArea, engine::Required)
        .Field("_rotateBoatOnEnter", &FishingContentController::_rotateBoatOnEnter)
        .Field("_onStart", &FishingContentController::_onStart)
        .Field("_boatRotation", &FishingContentController::_boatRotation)
        .Field("isFishing", &FishingContentController::_isFishing, engine::ReadOnly)
        .Action("EnableFishing", &FishingContentController::EnableFishing)
        .Action("DisableFishing", &FishingContentController::DisableFishing);
  }

  // The area is activated before it is initialized, and the hook's rectangle is moved to the rod's
  // present place. Each of these steps is undone in DisableFishing.
  void EnableFishing() {
    if (_isFishing) return;  // the rectangle is moved by each start, so starts and stops alternate
    _isFishing = true;
    fishingArea->Owner().SetActive(true);
    fishingArea->Initialize();
    // Adds the rod's base to the rectangle. ResetObject on the hook puts the original rectangle
    // back, which is why a second start without a stop must not get this far.
    fishingHook->SetDragBoundaries();
    if (_rotateBoatOnEnter) RotateBoat(_boatRotation);
    // The boat can still be dragged, so its rotation is frozen anew each time a drag ends.
    if (const auto boat = Boat()) boat->onDragEnd.AddListener(this, &FishingContentController::FreezeBoat);
  }

  // Has no guard on _isFishing, since OnStart calls it before any game has begun. It must
  // therefore work on an area and a hook that were never started.
  void DisableFishing() {
    _isFishing = false;
    // Both are reset while the area is still active, and the area is switched off afterwards.
    fishingArea->ResetObject();
    fishingHook->ResetObject();
    fishingArea->Owner().SetActive(false);
    // The boat is turned to zero, not to whatever angle it had before the game.
    if (_rotateBoatOnEnter) RotateBoat(Vec3(0));
    if (const auto boat = Boat()) boat->onDragEnd.RemoveListener(this, &FishingContentController::FreezeBoat);
  }

  // Does nothing without a boat. The freeze follows the turn, so the boat is held at the new
  // angle.
  void RotateBoat(Vec3 euler) {
    const auto boat = Boat();
    if (!boat) return;
    boat->Owner().SetEuler(euler);
    FreezeBoat();
  }

  // Stops the body from turning; its position is not held here.
  void FreezeBoat() {
    if (const auto boat = Boat(); boat && boat->rigid) boat->rigid->freezeRotation = true;
  }

 private:
  // Looked up on every call instead of being kept, so the answer follows currentBoatDrag. It is
  // null when there is no BoatData, and callers check for that.
  static engine::Ref<Game::Games::Boats::BoatDrag> Boat() {
    return BoatData::instance ? BoatData::instance->currentBoatDrag : nullptr;
  }

  // _onStart goes out first, so a listener that starts the game there finds it stopped again by
  // the next line.
  void OnStart() override {
    _onStart.Dispatch();
    DisableFishing();
  }

  engine::Ref<FishingDraggableHook> fishingHook;
  engine::Ref<FishingAreaController> fishingArea;
  bool _rotateBoatOnEnter = true;
  engine::ActionEvent _onStart;
  // Half a turn about the vertical axis, used when _rotateBoatOnEnter is set.
  Vec3 _boatRotation{0, 180, 0};
  bool _isFishing = false;
};
ENGINE_COMPONENT(FishingContentController);

// Where a rod is held: a hero's paw, or the island's own stand-in for it.
class FishingRodPosition final : public engine::Component {
 public:
  static void Describe(engine::Type<FishingRodPosition>& type) {
    type.Field("rodPosition", &FishingRodPosition::rodPosition);
  }

  engine::Ref<engine::Object> rodPosition;
};
ENGINE_COMPONENT(FishingRodPosition);

// The rod, which follows whatever paw holds it.
class FishingRod final : public engine::Component {
 public:
  static void Describe(engine::Type<FishingRod>& type) {
    type.Field("_fishingRodTransform", &FishingRod::_fishingRodTransform, engine::Required)
        .Action("Initialize", &FishingRod::Initialize)
        .Action("ResetObject", &FishingRod::ResetObject);
  }

  void Initialize() {
    _rodPosition = _fishingRodTransform->rodPosition;
    if (!_rodPosition) return;
    _isInitializedRodPosition = true;
    Owner().SetPosition(_rodPosition->Position());
    Owner().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  }

  // Puts back the pose noted in OnCreate. The paw is not forgotten, so if it is active, OnFrame
  // moves the rod to it again on the next frame.
  void ResetObject() {
    engine::Object& rod = Owner();
    // The parent comes first, because the position, rotation and scale below are measured against
    // it.
    if (_initialParent) rod.SetParent(_initialParent, engine::Keep::LocalPose);
    rod.SetLocalPosition(_initialLocalPosition);
    rod.SetLocalEuler(_initialRotation);
    rod.SetLocalScale(_initialScale);
  }

 private:
  // Notes the pose before Initialize moves the rod, as ResetObject has no other record of it.
  void OnCreate() override {
    const engine::Object& rod = Owner();
    _initialParent = rod.Parent();
    _initialLocalPosition = rod.LocalPosition();
    _initialRotation = rod.LocalEuler();
    _initialScale = rod.LocalScale();
  }

  void OnFrame() override {
    // A paw that is away, with its hero, leaves the rod where it was put back.
    if (_isInitializedRodPosition && _rodPosition && _rodPosition->IsActive()) {
      // Position alone is followed; the rotation was set once in Initialize.
      Owner().SetPosition(_rodPosition->Position());
    }
  }

  engine::Ref<FishingRodPosition> _fishingRodTransform;
  engine::Ref<engine::Object> _rodPosition;
  // Stays false until Initialize has found a holding point, and OnFrame leaves the rod alone until
  // then.
  bool _isInitializedRodPosition = false;
  engine::Ref<engine::Object> _initialParent;
  Vec3 _initialLocalPosition{0}, _initialRotation{0}, _initialScale{1};
};
ENGINE_COMPONENT(FishingRod);

namespace {

// What an animator shows of each moment of the catch.
void Act(engine::Animator& animator, FishingHeroAnimations animation, engine::Random& joy) {
  // There is no default, so a new animation added to the enum moves nobody until it gets a case
  // here.
  switch (animation) {
    case FishingHeroAnimations::Swing: return animator.SetTrigger("Swing");
    case FishingHeroAnimations::Caught: return animator.SetTrigger("Caught");
    case FishingHeroAnimations::Try: return animator.SetTrigger("Try");
    case FishingHeroAnimations::Sad: return animator.SetTrigger("Sad");
    // The number is set before the trigger, so the animator already has the new choice when Fun
    // begins.
    case FishingHeroAnimations::Fun: animator.SetInt("Random", joy.Range(0, 2)); return animator.SetTrigger("Fun");
  }
}

}  // namespace

// The hero ashore with the rod, in the costume of the boat's home.
class FishingHero final : public MiniGameHero {
 public:
  static void Describe(engine::Type<FishingHero>& type) {
    type.Base<MiniGameHero>()
        .Field("_fishingRodPosition", &FishingHero::_fishingRodPosition, engine::Required)
        .Action("PlayFunAnimation", &FishingHero::PlayFunAnimation)
        .Action("RebindAnimator", &FishingHero::RebindAnimator);
  }

  // A hero without an animator ignores the signal.
  void PlayAnimation(FishingHeroAnimations animation) {
    if (heroAnimator) Act(*heroAnimator, animation, _joy);
  }
  void PlayFunAnimation() { PlayAnimation(FishingHeroAnimations::Fun); }
  void RebindAnimator() {
    if (heroAnimator) heroAnimator->Rebind();
  }

 private:
  void OnStart() override {
    Initialize();
    if (!hero) return;
    // Inactive children are searched too, so a paw that is hidden at the start is still found.
    _herofishingRodPosition = hero->GetInChildren<FishingRodPosition>(engine::Search::IncludeInactive);
    if (_herofishingRodPosition) _fishingRodPosition->rodPosition = _herofishingRodPosition->rodPosition;
  }
  // Listens only while enabled, so a hero who is switched off misses the moments of the catch and
  // does not catch up on them later.
  void OnEnable() override {
    Signals::Get<PlayFishingHeroAnimationSignal>().AddListener(this, &FishingHero::PlayAnimation);
  }
  void OnDisable() override {
    Signals::Get<PlayFishingHeroAnimationSignal>().RemoveListener(this, &FishingHero::PlayAnimation);
  }

  engine::Ref<FishingRodPosition> _fishingRodPosition;
  engine::Ref<FishingRodPosition> _herofishingRodPosition;
  // Kept as a member so that the choices run on from one Fun to the next.
  engine::Random _joy = engine::Random::Stream("fisher's joy");  // which way it shows its joy
};
ENGINE_COMPONENT(FishingHero);

// An island's own fisher, who is always there.
class BearFishingHero final : public engine::Component {
 public:
  static void Describe(engine::Type<BearFishingHero>& type) {
    type.Field("_animator", &BearFishingHero::_animator, engine::Required)
        .Action("PlayFunAnimation", &BearFishingHero::PlayFunAnimation)
        .Action("RebindAnimator", &BearFishingHero::RebindAnimator);
  }

  // The animator is a required field here, so unlike FishingHero there is no check for a missing
  // one.
  void PlayAnimation(FishingHeroAnimations animation) { Act(*_animator, animation, _joy); }
  void PlayFunAnimation() { PlayAnimation(FishingHeroAnimations::Fun); }
  void RebindAnimator() { _animator->Rebind(); }

 private:
  // Hears the same signal as FishingHero, so if both are enabled they act together.
  void OnEnable() override {
    Signals::Get<PlayFishingHeroAnimationSignal>().AddListener(this, &BearFishingHero::PlayAnimation);
  }
  void OnDisable() override {
    Signals::Get<PlayFishingHeroAnimationSignal>().RemoveListener(this, &BearFishingHero::PlayAnimation);
  }

  engine::Ref<engine::Animator> _animator;
  // Names the same random stream as FishingHero does.
  engine::Random _joy = engine::Random::Stream("fisher's joy");
};
ENGINE_COMPONENT(BearFishingHero);

}  // namespace Kivo::Boats::MiniGames::Fishing
