// The fishing box ashore: it keeps the catch as the boat's hold does, the newest on top and the older ones hidden
// inside, and a fish of its kind is delivered to it instead of to the hold.
#include "boats/constants_boat.h"
#include "boats/hold/cargo_pile.h"
#include "boats/islands/games/fishing/fishing.h"
#include "boats/islands/island.h"
#include "boats/ride/boat_scene_controller.h"
#include "engine/animation/animator.h"
#include "services/extended_methods.h"

namespace Kivo::Utils::Messaging::BoatsSignals {
struct SetFishingBoxDroppingSignal final : ASignal<bool> {};  // whether the box may take things in and out
// Into the box, with the seconds and the height of the jump.
struct DropToFishingBoxSignal final : ASignal<engine::Ref<Game::Games::Boats::ObjectDrag>, float, float> {};
}  // namespace Kivo::Utils::Messaging::BoatsSignals

namespace Kivo::Boats::MiniGames::Fishing {

using Game::Games::Boats::ObjectDrag;
using Utils::Messaging::Signals;
using Utils::Messaging::BoatsSignals::DropToFishingBoxSignal;
using Utils::Messaging::BoatsSignals::PlayFishingHeroAnimationSignal;
using Utils::Messaging::BoatsSignals::SetFishingBoxDroppingSignal;

// A fish that the hook takes to the box rather than to the boat.
class CollectToBoxFishingObject final : public FishingObject {
 public:
  static void Describe(engine::Type<CollectToBoxFishingObject>& type) { type.Base<FishingObject>(); }

  // Runs once CatchObject has hung the fish on the hook. Each stage starts when the one before it
  // ends: the hook comes home in _catchDuration, swings along its drop path in _dropDuration, and
  // then the fish is offered to the box.
  void DropObject() override {
    --Area().collectingObjectsCount;
    Signals::Get<PlayFishingHeroAnimationSignal>().Dispatch(FishingHeroAnimations::Swing);
    // The box stays closed for the whole swing, so nothing goes in or out of it before this fish
    // arrives.
    Signals::Get<SetFishingBoxDroppingSignal>().Dispatch(false);
    _hook->ResetRigidbody(true);
    _hook->ResetPosition(_catchDuration, engine::Ease::OutCubic, engine::Listener<>(this, [this] {
                           Signals::Get<PlayFishingHeroAnimationSignal>().Dispatch(FishingHeroAnimations::Caught);
                           _hook->DropObject(_dropDuration, engine::Listener<>(this, [this] {
                                               // The box must open before the fish is sent, because
                                               // DropIn turns things away while canDropInOrDropOut
                                               // is false.
                                               Signals::Get<SetFishingBoxDroppingSignal>().Dispatch(true);
                                               Signals::Get<DropToFishingBoxSignal>().Dispatch(
                                                   _objectDrag, _dropDuration, _jumpPower);
                                               // A box that takes the fish reparents it at once, so
                                               // a fish still under the hook was not taken. This
                                               // also covers a disabled box, which does not listen.
                                               if (_objectDrag->Owner().Parent() == &_hook->Owner()) {
                                                 _objectDrag->ResetParent();  // the box was busy: it falls free
                                                 _objectDrag->Play();
                                               }
                                               // Comes last, as it destroys this component.
                                               Deliver();
                                             }));
                         }));
  }
};
ENGINE_COMPONENT(CollectToBoxFishingObject);

}  // namespace Kivo::Boats::MiniGames::Fishing

namespace Boats::MiniGames::Fishing {

using engine::Ref;
using Game::Games::Boats::CargoPile;
using Game::Games::Boats::ObjectDrag;
using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::DropToFishingBoxSignal;
using Kivo::Utils::Messaging::BoatsSignals::SetFishingBoxDroppingSignal;

// A thing on offer is noted in _entered and moves from there to _pile if the box is free.
// _activeProcessesCount holds the box busy during timed moves, and _count goes up and down with
// the pile.
class FishingBox final : public engine::Component {
 public:
  static void Describe(engine::Type<FishingBox>& type) {
    type.Field("_dropTransform", &FishingBox::_dropTransform, engine::Required)
        .Field("_animator", &FishingBox::_animator)
        .Field("_onDropIn", &FishingBox::_onDropIn)
        .Field("canDropInOrDropOut", &FishingBox::canDropInOrDropOut)
        .Field("_dropOutForce", &FishingBox::_dropOutForce)
        .Field("count", &FishingBox::_count, engine::ReadOnly)
        .Action("ClearStack", &FishingBox::ClearStack);
  }

  void DropIn(Ref<ObjectDrag> obj, float dropDuration, float jumpPower) {
    if (!obj) return;
    // Offering the thing that is already on top throws it out instead of stacking it twice.
    if (obj == _pile.Top()) return DropOut(_dropOutForce);
    _entered = obj;
    DropIn(dropDuration, jumpPower);
  }

  // Takes in whatever _entered names. A busy or closed box returns here and leaves _entered as it
  // was.
  void DropIn(float dropDuration, float jumpPower) {
    if (!IsFree() || !_entered) return;
    // _entered is emptied in the same step, so a second call cannot stack the same thing again.
    ObjectDrag& thing = *std::exchange(_entered, {});
    _pile.Push(thing, *_dropTransform);
    ++_count;
    thing.Owner().SetParent(_dropTransform);
    // This field is separate from the real parent set above. It names the boat's container, unless
    // the drop point carries the objects tag or there is no scene controller to ask.
    thing.parent = _dropTransform->HasTag(ConstantsBoat::objectsTag) || !BoatSceneController::instance
                       ? _dropTransform
                       : BoatSceneController::instance->bouyContainer;
    thing.Stop();
    thing.SetActive(false);
    // Given back when the shrink ends, 0.25 + 0.3 = 0.55 seconds from now. The jump is not
    // counted, and its length is the caller's choice.
    ++_activeProcessesCount;
    thing.CallAfter("Shrink", 0.25f, [this, held = Ref(thing)] {
      if (held)
        held->SetScale(kDropInScale, 0.3f, engine::Listener<>(&*held, [this, held] {
                         held->SetActive(true);
                         --_activeProcessesCount;
                       }));
    });
    // The goal is the local origin, so the thing must already be a child of _dropTransform, or it
    // would jump to the origin of its old parent.
    engine::tween::LocalJump(thing.Owner(), {0, 0, 0}, jumpPower, 1, dropDuration)
        .OnComplete(this, [this, held = Ref(thing)] {
          if (held) held->droppedBoatLocalPosition = held->Owner().LocalPosition();
          _onDropIn.Dispatch();
        });
    thing.TurnTo(CargoPile::kTilt, dropDuration);
    // The new order comes 0.3 seconds into the jump, together with the box's own animation, and
    // not at the start.
    thing.CallAfter("Drop", 0.3f, [this, held = Ref(thing)] {
      if (_animator) _animator->SetTrigger("Drop");
      if (held) held->SetOrder(kDropInOrder);
    });
    thing.willDestroy = false;
    thing.SetOnIslandOff();
    thing.Owner().SetLayer(engine::LayerByName("Stowed"));  // out of the water's reach
  }

  // Lets the top thing go, if there is one and the box is free. The box then stays busy for half a
  // second, so things leave one at a time.
  void DropOut(engine::Vec2 force) {
    const Ref<ObjectDrag> top = _pile.Top();
    if (!IsFree() || !top) return;
    ++_activeProcessesCount;
    CallAfter("Leave", 0.5f, [this] { --_activeProcessesCount; });
    // A thing already marked as dropped to the boat keeps its scale, order and physics; the box
    // merely forgets it. Any other is set loose, pushed, and grown back from 0.7 to 1.
    if (!top->isDroppedToBoat) {
      if (Game::Games::Boats::Island::opened) ExtendedMethods::SetLocalPositionZ(top->Owner(), -1);
      top->SetOrder(ObjectDrag::kLooseOrder);
      top->Play();
      top->AddForce(force);
      top->SetActive(true);
      top->SetScale(1, 0.3f);
    }
    _pile.Pop();
    --_count;
  }

  // Closing the box also deactivates the top thing, while opening it changes nothing but the flag.
  void SetDroppingState(bool value) {
    canDropInOrDropOut = value;
    if (!value && _pile.Top()) _pile.Top()->SetActive(false);
  }

  // Destroys everything under _dropTransform, whether or not the pile knows it. The pile is
  // cleared first so that it does not go on naming destroyed things.
  void ClearStack() {
    _pile.Clear();
    _count = 0;
    const auto children = _dropTransform->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) engine::Destroy(*child);
  }

  Ref<ObjectDrag> GetDropped() const { return _pile.Top(); }
  Ref<ObjectDrag> GetEntered() const { return _entered; }

  bool canDropInOrDropOut = true;

 private:
  static constexpr float kDropInScale = 0.7f;
  static constexpr int kDropInOrder = -6;

  // Both must hold: no timed move is under way, and nobody outside has closed the box.
  bool IsFree() const { return _activeProcessesCount <= 0 && canDropInOrDropOut; }

  void OnEnable() override {
    Signals::Get<SetFishingBoxDroppingSignal>().AddListener(this, &FishingBox::SetDroppingState);
    Signals::Get<DropToFishingBoxSignal>().AddListener(this, kDropIn);
  }
  void OnDisable() override {
    Signals::Get<SetFishingBoxDroppingSignal>().RemoveListener(this, &FishingBox::SetDroppingState);
    Signals::Get<DropToFishingBoxSignal>().RemoveListener(this, kDropIn);
  }

  // Taken out by a finger.
  void OnTriggerExit(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::objectsDownTag)) return;
    const auto drag = other.Owner().Get<ObjectDrag>();
    if (!drag) return;
    if (drag == _entered) _entered = nullptr;
    // The finger is already moving the thing, so no force is added. A top thing that leaves the
    // trigger untouched stays in the pile.
    if (drag == _pile.Top() && drag->touching) DropOut({0, 0});
  }

  // DropIn is overloaded, so the cast picks the version whose arguments match the signal. Adding
  // and removing the listener share this one constant.
  static constexpr auto kDropIn = static_cast<void (FishingBox::*)(Ref<ObjectDrag>, float, float)>(&FishingBox::DropIn);

  Ref<engine::Object> _dropTransform;
  Ref<engine::Animator> _animator;
  engine::ActionEvent _onDropIn;
  engine::Vec2 _dropOutForce{0, 50};
  // Built with the same scale and order that DropIn gives to a thing, so change them together
  // through the constants.
  CargoPile _pile{kDropInScale, kDropInOrder};
  Ref<ObjectDrag> _entered;
  int _activeProcessesCount = 0;
  int _count = 0;
};
ENGINE_COMPONENT(FishingBox);

}  // namespace Boats::MiniGames::Fishing
