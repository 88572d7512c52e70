/*
 * Stows things in the boat and lets them out again. A thing let go over the hold, or handed to
 * DropIn, is pushed on the pile; FollowBoat carries it if it has to catch up, and Settle jumps it
 * into place. Moves in and out are counted in _activeProcessesCount, and each start must be
 * matched by one end. CheckLoad runs after every push, pop and clearing, and sets the boat's mass
 * by what is hidden.
 */
#include "boats/hold/drop_to_boat.h"

#include "boats/constants_boat.h"
#include "boats/finish/finish.h"
#include "boats/hero/hero.h"
#include "boats/islands/island.h"
#include "engine/tween/tween.h"
#include "services/extended_methods.h"

namespace Game::Games::Boats {

using engine::Ref;

namespace {

constexpr std::string_view kFallOut = "FallOut";
constexpr std::string_view kStowedLayer = "Stowed";  // out of the water's reach

void Cheer() {
  const Ref<Hero> hero = Hero::instance;
  if (!hero || hero->isUnderWater || hero->GetCurrentClipName() == "Hellow") return;
  hero->SetAnimationTrigger("funTrigger");
  hero->SetIntAnimation("random", engine::RandomRange(0, 2));
}

}  // namespace

void DropToBoat::Describe(engine::Type<DropToBoat>& type) {
  type.Field("_dropTransform", &DropToBoat::_dropTransform, engine::Required)
      .Field("_maxItemsInBoat", &DropToBoat::_maxItemsInBoat)
      .Field("_minForceOnDrop", &DropToBoat::_minForceOnDrop)
      .Field("_maxForceOnDrop", &DropToBoat::_maxForceOnDrop)
      .Field("_OverencumberedMass", &DropToBoat::_OverencumberedMass)
      .Field("canDropInOrDropOut", &DropToBoat::canDropInOrDropOut)
      .Field("boat", &DropToBoat::boat)
      .Field("OnDropIn", &DropToBoat::OnDropIn)
      .Field("isOverencumbered", &DropToBoat::isOverencumbered, engine::ReadOnly)
      .Property("load", [](const DropToBoat& hold) { return hold._pile.HiddenCount() + (hold._pile.Top() ? 1 : 0); });
}
ENGINE_COMPONENT(DropToBoat);

void DropToBoat::OnCreate() {
  Instance = this;
  if (!boat) boat = Owner().GetInParents<engine::Body>();
  // Kept before any load changes the mass, so that CheckLoad can restore it.
  if (boat) _boatInitMass = boat->mass;
}

void DropToBoat::OnTriggerEnter(engine::Collider& other) {
  RTrigger::OnTriggerEnter(other);
  const Ref<ObjectDrag> thing = other.Get<ObjectDrag>();
  // Only a thing held by a finger is a candidate, and the top one is in the hold already.
  if (thing && thing->touching && thing != _pile.Top()) _entered = thing;
}

void DropToBoat::OnTriggerExit(engine::Collider& other) {
  const Ref<ObjectDrag> thing = other.Get<ObjectDrag>();
  if (!thing || !other.HasTag(ConstantsBoat::objectsDownTag)) return;
  if (thing == _entered) _entered = nullptr;
  // Switching either collider off is an exit too, and must not unload the boat.
  if (thing == _pile.Top() && !thing->isDroppedToBoat) DropOut({0, 0});
}

void DropToBoat::OnFrame() {
  if (_chase) FollowBoat();
  if (!_pile.Top() && _pile.HiddenCount() > 0) RaiseNext();  // the top one was destroyed
  // Taken in the first frame after the finger lets go.
  if (_entered && !_entered->touching && _entered->canDropToBoat && !_entered->isDestroyed) {
    TakeEntered(false, {kDropDuration, kJumpPower});
  }
}

void DropToBoat::DropIn(ObjectDrag& obj, bool withChase, float dropDuration, float jumpPower) {
  // Handing in the thing that is already on top throws it out, upwards.
  if (_pile.Top().Get() == &obj) return DropOut({0, 50});
  _entered = obj;
  TakeEntered(withChase, {dropDuration, jumpPower});
}

void DropToBoat::TakeEntered(bool withChase, Jump jump) {
  // If the hold is busy, _entered stays set, so OnFrame can try again in a later frame.
  if (!IsFree()) return;
  ObjectDrag& thing = *std::exchange(_entered, {});
  // Has to come before the chase, because FollowBoat finds the thing it moves as the top of the
  // pile.
  _pile.Push(thing, *_dropTransform);
  CheckLoad();
  Cheer();

  thing.Stop();
  thing.SetActive(false);
  thing.isDroppedToBoat = true;
  thing.SetOnBoat(true);
  // Counted down by the Arrive call in Settle, or by FollowBoat if the thing is destroyed on the
  // way.
  ++_activeProcessesCount;
  if (withChase) {
    _chase = Chase{jump};
    return FollowBoat();
  }
  thing.parent = _dropTransform->HasTag(ConstantsBoat::objectsTag) ? _dropTransform : nullptr;
  thing.SetDefaultParent();
  Settle(thing, jump);
}

void DropToBoat::FollowBoat() {
  const Ref<ObjectDrag> thing = _pile.Top();
  if (!thing) {
    _chase.reset();
    // The chase ended without reaching Settle, so its count is given back here.
    --_activeProcessesCount;
    return;
  }
  // Adds 3 in every such frame, so the thing gains on a fast boat instead of trailing behind it.
  if (boat && std::abs(boat->Velocity().x) > 10) _chase->speed += 3;
  const engine::Vec3 from = thing->Owner().Position(), to = _dropTransform->Position();
  if (engine::Distance(from, to) > 0.1f) {
    thing->Owner().SetPosition(engine::MoveTowards(from, to, _chase->speed * engine::DeltaTime()));
    return;
  }
  thing->parent = _dropTransform;
  // The exchange ends the chase, so the next frame does not settle the thing a second time.
  Settle(*thing, std::exchange(_chase, {})->jump);
}

// Starts several clocks at once: the thing begins to shrink after 0.25 seconds, changes its
// drawing order at 0.3, and is active again at 0.55, when the shrinking is done. The jump runs on
// its own duration beside them.
void DropToBoat::Settle(ObjectDrag& thing, Jump jump) {
  constexpr float kShrinkDelay = 0.25f, kShrinkSeconds = 0.3f;
  thing.Owner().SetParent(_dropTransform);
  thing.willDestroy = false;
  thing.SetOnIslandOff();
  thing.Owner().SetLayer(engine::LayerByName(kStowedLayer));

  engine::tween::LocalJump(thing.Owner(), {0, 0, 0}, jump.power, 1, jump.duration).OnComplete(this, [this, &thing] {
    Land(thing);
  });
  thing.TurnTo(CargoPile::kTilt, jump.duration);
  thing.CallAfter("SinkBehindSide", 0.3f, [&thing] { thing.SetOrder(_dropInOrder); });
  thing.CallAfter("Shrink", kShrinkDelay, [&thing] { thing.SetScale(_dropInScale, kShrinkSeconds); });
  // The hold keeps this time itself, since a thing's own calls end with it.
  CallAfter("Arrive", kShrinkDelay + kShrinkSeconds, [this, arrived = Ref(thing)] {
    // The count goes down even if the thing was destroyed meanwhile; otherwise the move would
    // never be counted as over.
    if (arrived) arrived->SetActive(true);
    --_activeProcessesCount;
  });
}

void DropToBoat::Land(ObjectDrag& thing) {
  // The pile sinks and raises the thing around this place.
  thing.droppedBoatLocalPosition = thing.Owner().LocalPosition();
  if (boat && thing.rigid) {
    // Heavier things push harder, within limits. With limits of 5 and 20, say, a mass of 2 pushes
    // with 5 and a mass of 50 with 20.
    const float push = engine::Clamp(thing.rigid->mass, _minForceOnDrop, _maxForceOnDrop);
    boat->AddForceAt({0, -push}, _dropTransform->Position2D());
  }
  OnDropIn.Dispatch();
}

void DropToBoat::DropOut(engine::Vec2 force) {
  const Ref<ObjectDrag> thing = _pile.Top();
  if (!IsFree() || !thing) return;
  // A thing the mouth has opened for keeps its parent and size, which are the mouth's concern for
  // now.
  if (!thing->eating) {
    thing->ResetParent();
    thing->SetScale(1, 0.3f);
  }
  if (Island::opened) ExtendedMethods::SetLocalPositionZ(thing->Owner(), -1);
  thing->SetOrder(ObjectDrag::kLooseOrder);
  thing->Play();
  thing->AddForce(force);
  thing->SetOnBoat(false);
  thing->SetActive(true);
  ++_activeProcessesCount;
  // Leaving counts as a move for half a second.
  CallAfter("Leave", 0.5f, [this] { --_activeProcessesCount; });
  // Pops the thing that has just left, then weighs the load again.
  RaiseNext();
}

void DropToBoat::RaiseNext() {
  _pile.Pop();
  CheckLoad();
}

// The top thing is not counted. With a maximum of 3, the fourth thing makes the boat too heavy,
// and five seconds later the top falls out. If 3 or more are still hidden then, another five
// seconds begin; with 2 the old mass returns.
void DropToBoat::CheckLoad() {
  if (!boat) return;
  if (_pile.HiddenCount() >= _maxItemsInBoat) {
    isOverencumbered = true;
    boat->mass = _OverencumberedMass;
    CallAfter(kFallOut, 5, [this] {
      if (!Finish::isFinish) DropOut({0, 0});
    });
  } else if (std::exchange(isOverencumbered, false)) {
    boat->mass = _boatInitMass;
    CancelCall(kFallOut);
  }
}

void DropToBoat::BoatMassReset() {
  // The hidden things stop counting but are not destroyed, and the top one stays in the pile.
  _pile.ForgetHidden();
  CheckLoad();
}

void DropToBoat::ClearStack() {
  // Emptied before the objects go, so OnFrame finds nothing to raise.
  _pile.Clear();
  CheckLoad();
  // Goes from the last child down, so a removal does not shift those still to come.
  for (int i = _dropTransform->ChildCount() - 1; i >= 0; --i) engine::Destroy(_dropTransform->Child(i));
}

}  // namespace Game::Games::Boats
