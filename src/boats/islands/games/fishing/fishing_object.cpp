/*
 * Takes one thing in the water from its slot to its end, as junk that falls back or a fish that
 * goes into the hold. Initialize must run under a FishingSlot first, since the hook and the area's
 * counts are reached through it. The hook's trigger starts the catch, and from then on each stage
 * is a listener at the end of one of the hook's moves. _wasCaught bars a second catch or a reset,
 * and _isDropped tells a delivered thing from one still in play. After delivery this component is
 * gone and the thing stays behind as cargo.
 */
#include "boats/constants_boat.h"
#include "boats/hold/drop_to_boat.h"
#include "boats/islands/games/fishing/fishing.h"
#include "boats/islands/island.h"

namespace Kivo::Boats::MiniGames::Fishing {

using Game::Games::Boats::DropToBoat;
using Utils::Messaging::Signals;
using Utils::Messaging::BoatsSignals::PlayFishingHeroAnimationSignal;

namespace {
void Act(FishingHeroAnimations animation) { Signals::Get<PlayFishingHeroAnimationSignal>().Dispatch(animation); }
}  // namespace

void FishingObject::Describe(engine::Type<FishingObject>& type) {
  type.Field("_jumpPower", &FishingObject::_jumpPower)
      .Field("_catchDuration", &FishingObject::_catchDuration)
      .Field("_dropDuration", &FishingObject::_dropDuration)
      .Field("_canPenalize", &FishingObject::_canPenalize)
      .Field("WasCaught", &FishingObject::_wasCaught, engine::ReadOnly)
      .Field("_isDropped", &FishingObject::_isDropped, engine::ReadOnly);
}
ENGINE_COMPONENT(FishingObject);

void FishingObject::OnCreate() {
  _rigidbody = Get<engine::Body>();
  _objectDrag = Get<Game::Games::Boats::ObjectDrag>();
  _objectView = Get<Game::Reusable::ObjectView>();
  const engine::Object& self = Owner();
  // Noted before anything moves the thing; ResetTransform returns to this pose.
  _initialLocalPosition = self.LocalPosition();
  _initialRotation = self.LocalEuler();
  _initialLocalScale = self.LocalScale();
  if (_objectDrag) _objectDrag->SetActive(false);
}

void FishingObject::OnStart() {
  // Inactive parents are searched too, so the island is found even when it is switched off.
  _fishingIsland = Owner().GetInParents<Game::Games::Boats::Island>(engine::Search::IncludeInactive);
  if (_fishingIsland) _fishingIsland->onClose.AddListener(this, &FishingObject::DestroyOnClose);
}

void FishingObject::OnDestroy() {
  if (_fishingIsland) _fishingIsland->onClose.RemoveListener(this, &FishingObject::DestroyOnClose);
}

void FishingObject::OnEnable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(this, 12, false);
}

void FishingObject::OnDisable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
}

bool FishingObject::TouchBegan(engine::Vec2, int) {
  // The touch is claimed either way, but a wriggle is not started over while one is playing, nor
  // on a thing already caught.
  if (_wasCaught || _wriggle.IsPlaying()) return true;
  // Only the picture is shaken, so the rotation of the thing itself stays as it was.
  if (const engine::Ref<engine::Object> picture = Owner().FindChild("Picture")) {
    _wriggle = engine::tween::PunchRotation(*picture, {0, 0, 22}, 0.5f, {.vibrato = 6, .elasticity = 0.7f});
  }
  if (const auto sound = Get<Kivo::Common::Sound>()) sound->PlaySound();
  return true;
}

// Needs a slot. _currentSlot is kept after the thing moves to the hook, so the counts can still be
// reached during the catch.
FishingAreaController& FishingObject::Area() const { return *_currentSlot->fishingAreaController; }

// Skips a thing that has been caught, which would otherwise be pulled off the hook and back to its
// first pose.
void FishingObject::Initialize() {
  if (_wasCaught) return;
  _currentSlot = Owner().GetInParents<FishingSlot>(engine::Search::IncludeInactive);
  if (_currentSlot) _hook = Area().fishingHook;
  // Kinematic, so that gravity does not sink it while it waits.
  if (_rigidbody) _rigidbody->kind = engine::BodyKind::Kinematic;
  ResetComponents();
  ResetTransform();
}

void FishingObject::ResetTransform() {
  engine::Object& self = Owner();
  self.SetLocalPosition(_initialLocalPosition);
  self.SetLocalEuler(_initialRotation);
  self.SetLocalScale(_initialLocalScale);
}

// Dragging and viewing stay off in the water; Deliver turns them on again.
void FishingObject::ResetComponents() {
  if (_objectDrag) _objectDrag->SetEnabled(false);
  if (_objectView) _objectView->SetEnabled(false);
}

void FishingObject::OnTriggerEnter(engine::Collider& other) {
  // A hook that holds something catches nothing more, even if it brushes past other things on the
  // way home.
  if (_wasCaught || !_hook || _hook->HasCaught()) return;
  // The name need only contain the trigger's name, so a copy with a suffix counts as well.
  if (other.Owner().Name().find(ConstantsBoat::fishingHookTrigger) == std::string::npos) return;
  // The slot is let go before the catch, so it no longer names a thing that is leaving.
  if (_currentSlot) _currentSlot->fishingObject = nullptr;
  CatchObject();
  if (_canPenalize) {
    PenalizePlayer();
  } else {
    // Virtual: CollectToBoxFishingObject sends the fish to the box from here.
    DropObject();
  }
}

void FishingObject::CatchObject() {
  // Stops the hook where it met the thing, before the next stage starts a move of its own.
  _hook->StopMovement();
  _hook->SetHasCaught(true);
  _hook->SetCanCatch(false);
  _wasCaught = true;
  Owner().SetParent(&_hook->Owner());
  if (_objectDrag) _objectDrag->SetOrder(Game::Games::Boats::ObjectDrag::kLooseOrder);  // out from under the water
}

// Junk is lifted out, shown, and let fall back into the water.
void FishingObject::PenalizePlayer() {
  // Counted off as soon as it is caught, not when it has fallen back.
  --Area().penalizingObjectsCount;
  Act(FishingHeroAnimations::Try);
  _hook->ResetRigidbody(true);
  _hook->ResetPosition(_catchDuration, engine::Ease::OutCubic, engine::Listener<>(this, [this] {
                         // Freed from the hook before its body turns dynamic, so it falls by
                         // itself and is not carried along.
                         Owner().SetParent(nullptr);
                         if (_rigidbody) _rigidbody->kind = engine::BodyKind::Dynamic;
                         Act(FishingHeroAnimations::Sad);
                         _hook->ResetHook();
                       }));
}

// A fish is reeled in, swung over the boat and dropped into the hold.
void FishingObject::DropObject() {
  --Area().collectingObjectsCount;
  Act(FishingHeroAnimations::Swing);
  _hook->ResetRigidbody(true);
  _hook->ResetPosition(_catchDuration, engine::Ease::OutCubic, engine::Listener<>(this, [this] {
                         // Closed while the fish swings over, so the hold takes and gives nothing
                         // meanwhile. It opens again just before DropIn.
                         if (DropToBoat::Instance) DropToBoat::Instance->canDropInOrDropOut = false;
                         Act(FishingHeroAnimations::Caught);
                         _hook->DropObject(_dropDuration, engine::Listener<>(this, [this] {
                                             // Asked for again, as the hold may have gone during
                                             // the swing.
                                             const auto hold = DropToBoat::Instance;
                                             if (!hold) return;
                                             hold->canDropInOrDropOut = true;
                                             hold->DropIn(*_objectDrag, false, _dropDuration, _jumpPower);
                                             // A hold still busy with another thing leaves it to fall free
                                             // as ordinary cargo, rather than on the hook for good.
                                             if (hold->GetDropped() != _objectDrag) {
                                               _objectDrag->ResetParent();
                                               _objectDrag->Play();
                                             }
                                             Deliver();
                                             Act(FishingHeroAnimations::Fun);
                                           }));
                       }));
}

// Hands the thing over as ordinary cargo and sends the empty hook home. Both kinds of fish end
// here, after the hold or the box has had its chance.
void FishingObject::Deliver() {
  _isDropped = true;
  if (_objectDrag) _objectDrag->SetEnabled(true);
  if (_objectView) _objectView->SetEnabled(true);
  _hook->rigid->kind = engine::BodyKind::Dynamic;
  // This component is destroyed below, before the hook gets home, so the listener belongs to the
  // hook and carries its own reference.
  const auto hook = _hook;
  _hook->ResetPosition(_dropDuration, engine::Ease::InOutSine, engine::Listener<>(&*hook, [hook] {
                         hook->PlayCatchSound();
                         hook->ResetHook();
                       }));
  // Removes this component and not its owner, so the fish itself remains.
  engine::Destroy(this);
}

void FishingObject::DestroyOnClose() {
  // Catches what the closing island would leave behind: a fish still on the hook, or junk, which
  // never sets _isDropped. A delivered fish is spared.
  if (_wasCaught && !_isDropped) engine::Destroy(&Owner());
}

}  // namespace Kivo::Boats::MiniGames::Fishing
