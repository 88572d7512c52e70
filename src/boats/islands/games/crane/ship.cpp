// The container ship by the quay, and the swipe that sends it away.
#include "boats/constants_boat.h"
#include "boats/islands/games/crane/crane.h"
#include "boats/islands/island.h"
#include "boats/shelves/speech_bubble.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

using crane::Chance;
using crane::Register;
using crane::Unregister;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// Receives crates from the hook and carries them off on a round trip that a swipe starts.
// DropToShip brings the hook's load over the deck and releases it; SailOut gathers the loose
// crates on board, fixes them to the ship and leaves, and SailIn sends them to the pool at the far
// end before the ship returns empty. isShipSail is set from departure until the return ends and
// refuses drops and further departures meanwhile. ResetShip breaks off a trip at any stage.
// ShipSwipe only recognises the gesture and calls SailOut.
void ShipContainer::Describe(engine::Type<ShipContainer>& type) {
  type.Field("_hook", &ShipContainer::_hook, engine::Required)
      .Field("_speechBubble", &ShipContainer::_speechBubble)
      .Field("_animator", &ShipContainer::_animator)
      .Field("_xPositionOffset", &ShipContainer::_xPositionOffset)
      .Field("_minDropDuration", &ShipContainer::_minDropDuration)
      .Field("_sailAwayDuration", &ShipContainer::_sailAwayDuration)
      .Field("isShipSail", &ShipContainer::isShipSail, engine::ReadOnly)
      .Field("inTrigger", &ShipContainer::inTrigger, engine::ReadOnly)
      .Field("voyages", &ShipContainer::_voyages, engine::ReadOnly)
      .Action("ResetShip", &ShipContainer::ResetShip);
}
ENGINE_COMPONENT(ShipContainer);

// Works in three stages: raise the hook, carry the load sideways, release it. It does nothing
// while another journey, a drag or a voyage is under way; an empty hook just returns to its rest
// height.
void ShipContainer::DropToShip(Vec3 point) {
  if (_clicked || CraneBlock::Clicked || isShipSail || _hook->IsTouchBegan() || _hook->blocksContainer->isClicked)
    return;
  if (!_hook->hasBlock) return _hook->ResetPosition({}, 0.2f);
  _clicked = true;
  _hook->ResetPosition(engine::Listener<>(this,
                                          [this, point] {
                                            // Read once the hook is up, so that the sideways
                                            // journey keeps the rest height instead of the height
                                            // at the click.
                                            const Vec3 at = _hook->Owner().Position();
                                            const float duration =
                                                std::max(_hook->GetMoveTime(Owner().Position().x), _minDropDuration);
                                            // Kept here because DropCatched empties catchedBlock
                                            // before the crate is given its new parent.
                                            const Ref<CraneBlock> block = _hook->catchedBlock;
                                            // maxBoundaryX is the crane's right limit, set by
                                            // Hook::OnStart: with a limit of 17, a point at 20 is
                                            // served at 17.
                                            _hook->MoveByClick(Vec3(std::min(point.x, maxBoundaryX), at.y, at.z),
                                                               duration, engine::Listener<>(this, [this, block] {
                                                                 _hook->DropCatched();
                                                                 _clicked = false;
                                                                 // The upper bound is exclusive, so this is true for
                                                                 // one draw in three.
                                                                 if (Chance().Range(0, 3) == 0) Trigger("Funny");
                                                                 // Has to follow DropCatched, which puts the crate
                                                                 // back under its former parent.
                                                                 if (block) block->Owner().SetParent(&Owner());
                                                               }));
                                          }),
                       0.2f);
}

void ShipContainer::SailOut() {
  if (isShipSail) return;
  // Collected before pick-up is disabled, because GetBlocksOnShip leaves out crates whose
  // canPickUp is false.
  const std::vector<Ref<CraneBlock>> cargo = _hook->blocksContainer->GetBlocksOnShip();
  if (cargo.empty()) return Trigger("Sad");
  _hook->blocksContainer->DisableBlocksPickUp(true);
  ApplyParent(cargo);
  Trigger("Hello");
  // Set before the bubble fades, so a second swipe during the fade cannot start another voyage.
  isShipSail = true;
  ++_voyages;
  // Each leg halves the time it is given: a _sailAwayDuration of 4 makes the way out take 2
  // seconds, and SailIn, handed that 2, returns in 1.
  const auto leave = [this] { Move(_sailAwayDuration * 0.5f, true, [this](float duration) { SailIn(duration); }); };
  if (_speechBubble) {
    _speechBubble->FadeOut(engine::Listener<>(this, leave));
  } else {
    leave();
  }
}

// Runs at the far end, so the new picture is chosen and the deck emptied before the ship comes
// back.
void ShipContainer::SailIn(float duration) {
  if (_speechBubble) _speechBubble->SelectPicture();
  ClearShip();
  Move(duration * 0.5f, false, {});
}

void ShipContainer::Move(float duration, bool rightDirection, std::function<void(float)> onComplete) {
  _move.Kill();
  _move = engine::tween::LocalMoveX(Owner(), rightDirection ? _xPositionOffset : _initPositionX, duration)
              .OnComplete(this, [this, duration, rightDirection, onComplete] {
                if (onComplete) onComplete(duration);
                // Only the return leg ends the voyage. On the way out, the callback above has just
                // started that leg, so the flag has to stay set.
                if (!rightDirection) isShipSail = false;
              });
}

void ShipContainer::ApplyParent(const std::vector<Ref<CraneBlock>>& cargo) {
  for (const auto& block : cargo) {
    block->Owner().SetParent(&Owner());
    block->canPickUp = false;
    block->FreezeBlock(engine::BodyKind::Kinematic);  // so that it sails with the ship
  }
}

void ShipContainer::ClearShip() { _hook->blocksContainer->PoolBlocks(); }

// Usable in the middle of a voyage: the killed tween will not finish the trip, so the position and
// both flags are restored by hand. Only local x is put back, the one coordinate that Move changes.
void ShipContainer::ResetShip() {
  ClearShip();
  _move.Kill();
  _clicked = false;
  engine::tween::KillAll(&Owner());
  const Vec3 at = Owner().LocalPosition();
  Owner().SetLocalPosition({_initPositionX, at.y, at.z});
  isShipSail = false;
}

void ShipContainer::OnStart() {
  _initPositionX = Owner().LocalPosition().x;
  // Turns the configured offset into the local x that Move heads for: a start at 3 with an offset
  // of 20 gives 23.
  _xPositionOffset = _initPositionX + _xPositionOffset;
}

void ShipContainer::OnTriggerEnter(engine::Collider& other) {
  // Hook::EndTouch reads this to decide whether letting go releases the crate or keeps it on the
  // hook.
  if (other.Owner().Name() == ConstantsBoat::cranGameHook) inTrigger = true;
}

void ShipContainer::OnTriggerExit(engine::Collider& other) {
  if (other.Owner().Name() == ConstantsBoat::cranGameHook) inTrigger = false;
}

void ShipContainer::Trigger(std::string_view name) {
  if (_animator) _animator->SetTrigger(name);
}

// A swipe to the right across the ship sends it away.
class ShipSwipe final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<ShipSwipe>& type) {
    type.Field("_ship", &ShipSwipe::_ship, engine::Required).Field("_island", &ShipSwipe::_island);
  }

  bool TouchBegan(Vec2 position, int fingerId) override {
    if (_touchBegan) return false;
    _touchBegan = true;
    _touchId = fingerId;
    _startPosition = position;
    return true;
  }
  void TouchEnded(Vec2 position, int fingerId) override {
    if (!_touchBegan || fingerId != _touchId) return;
    // Only the net shift to the right counts, not the path: from x 1 to 3.5 is 2.5 and sends the
    // ship off, while exactly 2 does not. A cancelled touch is judged the same way.
    if (position.x - _startPosition.x > 2) _ship->SailOut();
    _touchBegan = false;
    _touchId = -1;
  }
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }

 private:
  void OnStart() override {
    if (!_island) _island = Owner().GetInParents<Game::Games::Boats::Island>(engine::Search::IncludeInactive);
    // Closing the island forgets the finger; otherwise a touch whose end never arrives would make
    // TouchBegan refuse every later one.
    if (_island) _island->onClose.AddListener(this, &ShipSwipe::Release);
  }
  void OnDestroy() override {
    if (_island) _island->onClose.RemoveListener(this, &ShipSwipe::Release);
  }
  void OnEnable() override { Register(this, 10); }
  void OnDisable() override { Unregister(this); }
  void Release() {
    _touchBegan = false;
    _touchId = -1;
  }

  Ref<ShipContainer> _ship;
  Ref<Game::Games::Boats::Island> _island;
  Vec2 _startPosition{0};
  bool _touchBegan = false;
  int _touchId = -1;
};
ENGINE_COMPONENT(ShipSwipe);
