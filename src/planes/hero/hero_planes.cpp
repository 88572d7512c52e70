/*
 * Turns flight, sky and garage events into animator parameters, eye targets and small scale tweens
 * on the pilot. Signals subscribed in OnEnable call the Play methods directly, while OnFrame polls
 * the selected plane and keeps the mood and flight flags in step with it. One-off reactions mostly
 * go through PlayVariant, which picks a variation and then fires a trigger. Garage mode begins
 * with SetUpColoring and ends with ExitFromColoring; both rebind the animator, so flags set before
 * either call do not carry over.
 */
#include "planes/hero/hero_planes.h"

#include "engine/physics/collider.h"
#include "engine/render/sorting.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"
#include "planes/constants_planes.h"
#include "planes/finish/finish_stars.h"
#include "planes/finish/finish_sticker.h"
#include "planes/hero/hero_planes_stalking_eyes.h"
#include "planes/plane_data.h"
#include "planes/planes_signals.h"
#include "planes/vehicle/plane_landing_controller.h"
#include "services/touch/player_activity.h"

namespace Kivo::Planes::Controllers {
namespace {

namespace Messaging = Utils::Messaging;
using Messaging::Hero::HeroAnimationSignal;
using Messaging::PlanesSignals::PlanesPaintingSceneLoadedSignal;
using Messaging::PlayerActivity::PlayerLongInactivitySignal;
using Vehicles::PlaneMode;

// Between these two speeds his mood stays as it is.
constexpr float kDawdling = 4.5f, kBrisk = 5;

}  // namespace

void HeroPlanes::Describe(engine::Type<HeroPlanes>& type) {
  type.Field("heroFocusPoint", &HeroPlanes::heroFocusPoint)
      .Field("heroFaceCollider", &HeroPlanes::heroFaceCollider)
      .Field("finishJumpEndHeight", &HeroPlanes::finishJumpEndHeight)
      .Field("_heroScale", &HeroPlanes::_heroScale)
      .Field("_playTurnAnimationChance", &HeroPlanes::_playTurnAnimationChance)
      .Field("_clashAnimationCount", &HeroPlanes::_clashAnimationCount)
      .Field("_sortingOrder", &HeroPlanes::_sortingOrder)
      .Field("_stickerPoint", &HeroPlanes::_stickerPoint)
      .Property("State", [](const HeroPlanes& hero) { return std::string(hero.currentAnimatorState().name); })
      .Action("SetHeroTrigger", &HeroPlanes::SetHeroTrigger)
      .Action("ResetColoringTriggerParameters", &HeroPlanes::ResetColoringTriggerParameters)
      .Action("ResetScale", &HeroPlanes::ResetScale);
}

void HeroPlanes::OnCreate() {
  // Code elsewhere reaches the pilot through this reference, so the pilot created last is the one
  // it finds.
  instance = this;
  _animator = Get<engine::Animator>();
}

void HeroPlanes::OnEnable() {
  FlyingStateSignal().AddListener(this, &HeroPlanes::PlaySpeedAnimation);
  // PlayAnimation has two overloads, so a lambda selects the one that takes a HeroAnimationType.
  Signals::Get<HeroAnimationSignal>().AddListener(this, [this](HeroAnimationType type) { PlayAnimation(type); });
  Signals::Get<PlayerLongInactivitySignal>().AddListener(this, &HeroPlanes::PlayHelloAnimation);
  Signals::Get<Messaging::StickerDragBeginSignal>().AddListener(this, &HeroPlanes::EnableStalkingColoring);
  Signals::Get<Messaging::StickerDragEndSignal>().AddListener(this, &HeroPlanes::DisableStalkingColoring);
  Signals::Get<Messaging::StickerPasteSignal>().AddListener(this, &HeroPlanes::PlayAnimOnPaste);
  Signals::Get<PlanesPaintingSceneLoadedSignal>().AddListener(this, &HeroPlanes::SetUpColoring);
  SceneTransition::OnSceneLoadStart.AddListener(this, &HeroPlanes::StopShowSticker);
  Vehicles::PlaneLandingController::onLanding.AddListener(this, &HeroPlanes::ResetAnimatorParameters);
}

// Each subscription made in OnEnable is dropped here; a new one needs its line in both, or a
// disabled pilot would go on reacting. The squash tween is killed as well.
void HeroPlanes::OnDisable() {
  _scaleSequence.Kill();
  FlyingStateSignal().RemoveListenersOf(this);
  Signals::Get<HeroAnimationSignal>().RemoveListenersOf(this);
  Signals::Get<PlayerLongInactivitySignal>().RemoveListenersOf(this);
  Signals::Get<Messaging::StickerDragBeginSignal>().RemoveListenersOf(this);
  Signals::Get<Messaging::StickerDragEndSignal>().RemoveListenersOf(this);
  Signals::Get<Messaging::StickerPasteSignal>().RemoveListenersOf(this);
  Signals::Get<PlanesPaintingSceneLoadedSignal>().RemoveListenersOf(this);
  SceneTransition::OnSceneLoadStart.RemoveListenersOf(this);
  Vehicles::PlaneLandingController::onLanding.RemoveListenersOf(this);
}

// --- In flight ---

void HeroPlanes::OnFrame() {
  const auto plane = SelectedPlane();
  // With no plane selected the animator flags keep their last values.
  if (!plane) return;
  const float speed = std::abs(plane->Velocity());
  // The gap between the two speeds stops the mood flickering. On autopilot, slowing to 4.2 makes
  // him sad, rising to 4.8 changes nothing, and 5.1 cheers him up. Only autopilot can make him
  // sad, but speed clears it in any mode.
  if (speed < kDawdling && plane->Mode() == PlaneMode::Autopilot) SetHeroBool("IsSad", true);
  if (speed > kBrisk) SetHeroBool("IsSad", false);

  const bool isFast = plane->Mode() == PlaneMode::Turbo;
  // A dive counts only under manual control; going down in another mode leaves this flag false.
  const bool isFlyingDown = plane->Mode() == PlaneMode::Manual && plane->Direction().y < 0;
  SetHeroBool("IsFast", isFast);
  SetHeroBool("IsFlyingDown", isFlyingDown);
  // Turbo and diving override the hold pose on each frame, so a StartHoldCycle during either lasts
  // no longer than the next OnFrame.
  if (isFast || isFlyingDown) SetHeroBool("IsHolding", false);
}

void HeroPlanes::PlayVariant(std::string_view trigger, std::string_view choice, int count) {
  // The choice is written before the trigger, so that the transition the trigger starts already
  // sees the new number.
  SetHeroInt(choice, engine::RandomRange(0, count));
  SetHeroTrigger(trigger);
}

void HeroPlanes::PlayAnimation(HeroAnimationType heroAnimation) {
  switch (heroAnimation) {
    case HeroAnimationType::Laugh: return PlayRandomLaughAnimation();
    case HeroAnimationType::Clash: return PlayClashAnimation();
    case HeroAnimationType::Stun: return PlayStunAnimation();
    case HeroAnimationType::Flip: return PlayFlipAnimation();
    case HeroAnimationType::Turn: return PlayTurnAnimation();
    case HeroAnimationType::Happy:  // he keeps that for the finish
      return;
  }
}

void HeroPlanes::PlayRandomLaughAnimation() {
  // The hold flag is dropped first so that the hold pose does not compete with the laugh.
  SetHeroBool("IsHolding", false);
  PlayVariant("Laugh", "LaughID", 3);
}

void HeroPlanes::PlayClashAnimation() {
  // Further hits while a state tagged Clash is running are ignored, so a scrape along an obstacle
  // does not fire the reaction again and again.
  if (!_animator->IsInTag("Clash")) PlayVariant("Clash", "ClashAnimChoice", _clashAnimationCount);
}

// He ducks into the cockpit while the plane rolls over.
void HeroPlanes::PlayFlipAnimation() {
  // An earlier squash must stop first, or two sequences would write the same Y scale. The new one
  // takes 0.1 + 0.15 + 0.1 = 0.35 seconds and ends at _heroScale, not at the height it started
  // from, so a flip begun half way through another still ends at full size.
  _scaleSequence.Kill();
  _scaleSequence = engine::Sequence(*this)
                       .Append(engine::tween::ScaleY(Owner(), 0, 0.1f))
                       .AppendInterval(0.15f)
                       .Append(engine::tween::ScaleY(Owner(), _heroScale, 0.1f));
  // Flip and Turn share the PlaneTurnAnimChoice parameter but draw from different counts, 4 here
  // and 2 for a turn.
  PlayVariant("Flip", "PlaneTurnAnimChoice", 4);
}

void HeroPlanes::PlayTurnAnimation() {
  // With the default chance of 0.5, a draw of 0.3 plays the turn and a draw of 0.8 leaves him as
  // he was.
  if (engine::RandomValue() <= _playTurnAnimationChance) PlayVariant("Turn", "PlaneTurnAnimChoice", 2);
}

// PlayAnimation drops the Happy type, so a dispatched reaction never gets here; the finish has to
// call this directly.
void HeroPlanes::PlayHappyAnimation() { PlayVariant("Happy", "HappyID", 2); }

void HeroPlanes::PlaySpeedAnimation(AirVehicleFlyingState planeState) {
  if (planeState == AirVehicleFlyingState::Turbo) SetHeroTrigger("Speed");
}

void HeroPlanes::StartHoldCycle() {
  // A tap animation already playing is left to run, and the request to hold is dropped, not
  // remembered.
  if (!_animator->IsInState("Tap")) SetHeroBool("IsHolding", true);
}

void HeroPlanes::ExitHoldCycle() {
  // The flag is cleared only from the Hold state itself; ResetAnimatorParameters clears it
  // whatever the state.
  if (_animator->IsInState("Hold")) SetHeroBool("IsHolding", false);
}

// --- In the garage ---

void HeroPlanes::SetUpColoring() {
  Get<engine::SortingGroup>()->sortingLayer = engine::SortingLayer::Named(ConstantsPlanes::layerDefault);
  SetHeroSortingOrder();
  // Rebinding returns the animator to its defaults, so IsInColoring has to be set after it or it
  // would be lost at once.
  _animator->Rebind();
  SetHeroBool("IsInColoring", true);
  SetGaragePartsEnabled(true);
}

void HeroPlanes::ExitFromColoring() {
  // No line clears IsInColoring by name; the rebind does it by restoring the defaults.
  _animator->Rebind();
  Get<HeroPlanesStalkingEyes>()->ResetEyes();
  SetGaragePartsEnabled(false);
}

// The eyes, head animation and collider are used without a null check, so the pilot's own object
// must carry all three before the garage is entered or left.
void HeroPlanes::SetGaragePartsEnabled(bool enabled) {
  Get<HeroPlanesStalkingEyes>()->SetEnabled(enabled);
  Get<HeroHeadAnimation>()->SetEnabled(enabled);
  Get<engine::Collider>()->SetEnabled(enabled);
}

// While he coughs or sneezes, plain painting does not interrupt him, but a tap switches to the
// other one: a tap during Cough plays Sneeze, and a tap during Sneeze plays Cough. From any other
// state the pick is random, tapped or not.
void HeroPlanes::PlayOnPaintAnim(bool tapped) {
  const bool coughs = _animator->IsInState("Cough"), sneezes = _animator->IsInState("Sneeze");
  if ((coughs || sneezes) && !tapped) return;
  const bool cough = coughs || sneezes ? sneezes : engine::RandomRange(0, 2) == 1;
  _animator->Play(cough ? "Cough" : "Sneeze");
}

void HeroPlanes::PlayAnimOnPaste() {
  // He judges a pasted sticker only if he was following it, either entering the follow state or
  // already in it.
  if (!_animator->IsInState(_followingInside) && !_animator->IsInState(_followingEnter)) return;
  // Only a draw of zero makes him dislike the result; any other number picks one of the approving
  // variations.
  if (engine::RandomRange(0, 10) > 0) {
    PlayVariant("LikeColoring", "Random", 4);
  } else {
    SetHeroTrigger("DontLikeColoring");
  }
}

// Clears a verdict that has been set but not yet played, so that it cannot start later, out of
// place.
void HeroPlanes::ResetColoringTriggerParameters() {
  _animator->ResetTrigger("LikeColoring");
  _animator->ResetTrigger("DontLikeColoring");
}

void HeroPlanes::EnableStalkingColoring(engine::Ref<engine::Object> target) {
  // The target is set at once, but in the garage the eyes move to it only when the animator
  // reaches Follow_Inside, which the flag below asks for.
  Get<HeroPlanesStalkingEyes>()->SetTarget(target);
  SetHeroBool("IsFollowingColoring", true);
}

// Unlike DisableStalking, this leaves the eyes component enabled, because the garage still needs
// it for the next sticker.
void HeroPlanes::DisableStalkingColoring() {
  const auto eyes = Get<HeroPlanesStalkingEyes>();
  eyes->SetTarget(nullptr);
  eyes->ResetEyesPosition(0.5f);
  SetHeroBool("IsFollowingColoring", false);
}

// --- At the finish ---

void HeroPlanes::ShowFinishStars() {
  float delay = 0;
  // The delay grows before each call, so the stars appear one after another at 0.1, 0.2, 0.3
  // seconds and so on, in the order the children are listed.
  for (const auto& star : Owner().GetAllInChildren<FinishStars>()) star->ShowStar(delay += 0.1f);
}

void HeroPlanes::HideFinishStars() {
  for (const auto& star : Owner().GetAllInChildren<FinishStars>()) star->HideStar();
}

// The handle is kept so that StopShowSticker can end the routine, which also happens when a scene
// load starts.
void HeroPlanes::ShowSticker() { _showStickerCoroutine = Start(Owner().GetInChildren<FinishSticker>()->ShowSticker()); }

// --- His eyes and his place ---

void HeroPlanes::EnableStalking(engine::Ref<engine::Object> target) {
  const auto eyes = Get<HeroPlanesStalkingEyes>();
  // An empty target changes nothing, so the eyes go on with whatever they were following;
  // DisableStalking is the way to stop them.
  if (!eyes || !target) return;
  eyes->SetEnabled(true);
  eyes->SetTarget(target);
}

void HeroPlanes::DisableStalking() {
  const auto eyes = Get<HeroPlanesStalkingEyes>();
  if (!eyes) return;
  eyes->SetTarget(nullptr);
  eyes->ResetEyes();
  eyes->SetEnabled(false);
}

void HeroPlanes::ResetTransform() {
  Owner().SetLocalPosition(engine::Vec3(0));
  Owner().SetLocalAngle(0);
  Owner().SetLocalScale({_heroScale, _heroScale, 1});
}

// Removes mirroring but keeps the size: a scale of (-1.4, 1.4) becomes (1.4, 1.4, 1).
// ResetTransform is the one that restores _heroScale.
void HeroPlanes::ResetScale() { Owner().SetLocalScale({glm::abs(engine::Vec2(Owner().LocalScale())), 1}); }

void HeroPlanes::SetHeroSortingOrder() { Get<engine::SortingGroup>()->sortingOrder = _sortingOrder; }

ENGINE_COMPONENT(HeroPlanes);

}  // namespace Kivo::Planes::Controllers
