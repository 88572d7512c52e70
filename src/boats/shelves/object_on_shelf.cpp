/*
 * Keeps a shelf stocked with one copy of a randomly drawn template. AddOnShelf makes the copy,
 * then starts its jump and its turn; DropOut hands it over when it is touched and marks a new one
 * as due. The timer and OnEnable both lead to Restock, which acts on that mark.
 */
#include "boats/shelves/object_on_shelf.h"

#include "boats/islands/island.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "services/extended_methods.h"

using engine::Ref;
using Game::Games::Boats::Island;

void ObjectOnShelf::Describe(engine::Type<ObjectOnShelf>& type) {
  type.Field("_prefabs", &ObjectOnShelf::_prefabs, engine::Required)
      .Field("_onShelfRotation", &ObjectOnShelf::_onShelfRotation)
      .Field("_onShelfOrder", &ObjectOnShelf::_onShelfOrder)
      .Field("_hiddenOrder", &ObjectOnShelf::_hiddenOrder)
      .Field("_duration", &ObjectOnShelf::_duration)
      .Field("_commonRandomWith", &ObjectOnShelf::_commonRandomWith)
      .Field("_onAdd", &ObjectOnShelf::_onAdd);
}
ENGINE_COMPONENT(ObjectOnShelf);

// Follows the links to a shelf that has none and draws from its generator, made on first use. The
// bounds come from that shelf's own list, 0 and 2 for three templates, so a shelf that shares it
// needs a list at least as long.
URandom& ObjectOnShelf::rand() {
  if (_commonRandomWith) return _commonRandomWith->rand();
  if (!_rand) _rand.emplace(0, static_cast<int>(_prefabs.size()) - 1);
  return *_rand;
}

void ObjectOnShelf::OnStart() {
  AddOnShelf();
  if (const auto animator = Owner().GetInParents<engine::Animator>()) animator->keepState = true;
}

// A shelf that was put away just after its thing was taken must not stay empty.
void ObjectOnShelf::OnEnable() { Restock(); }

void ObjectOnShelf::Restock() {
  // The mark is cleared as it is read, so whichever of the timer and OnEnable comes first
  // restocks, and the other adds no second thing.
  if (std::exchange(_restockIsDue, false)) AddOnShelf();
}

void ObjectOnShelf::AddOnShelf() {
  _onAdd.Dispatch();
  Stock(_prefabs.at(rand().Next()));
  MoveObject();
  RotateObject();
}

void ObjectOnShelf::Stock(const Ref<ObjectDrag>& prefab) {
  _onshelf = Instantiate(prefab, {.parent = Owner()});
  _onshelf->Owner().SetLocalScale(_dropInScale);
  _onshelf->Owner().SetLocalPosition(_onshelf->_onShelfOffset);
  _onshelf->SetOrder(_hiddenOrder);
  _onshelf->SetCulling(false);
  _onshelf->SetEnabled(false);
  _onshelf->SetOnIsland(true);
  _onshelf->Stop();
  _onshelf->SetActive(false);
  CallAfter("ComeForward", 0.3f, [this] {
    // The thing may have been taken during the wait, which leaves the field empty.
    if (_onshelf) _onshelf->SetOrder(_onShelfOrder);
  });
}

engine::Vec3 ObjectOnShelf::RestingPlace() const { return ExtendedMethods::WithZ(_onshelf->_onShelfOffset, 0.01f); }

void ObjectOnShelf::MoveObject() {
  // The callback keeps the thing itself, since DropOut can empty _onshelf before the jump ends.
  engine::tween::LocalJump(_onshelf->Owner(), RestingPlace(), 0.7f, 1, _duration).OnComplete([thing = _onshelf] {
    thing->SetEnabled(true);
  });
}

void ObjectOnShelf::RotateObject() {
  // An infinite angle means that the thing has none of its own, so the shelf's applies.
  const float own = _onshelf->_onShelfRotation;
  _onshelf->TurnTo(std::isinf(own) ? _onShelfRotation : own, 0.5f);
}

void ObjectOnShelf::DropOut() {
  // Emptying the field first makes a further call return at once, until the shelf is stocked
  // again.
  const Ref<ObjectDrag> thing = std::exchange(_onshelf, {});
  if (!thing) return;
  // A thing that is still the shelf's direct child is released here. One that has already been
  // moved elsewhere only gets its full size back, without a transition.
  if (thing->Owner().Parent().Get() == &Owner()) {
    thing->ResetParent();
    thing->SetOrder(1);
    thing->Play();
    thing->SetActive(true);
    thing->SetScale(1, 0.5f);
    thing->SetCulling(true);
  } else {
    thing->SetScale(1, 0);
  }
  if (Island::opened) Island::opened->CheckObjectsCount();
  _restockIsDue = true;
  ExtendedMethods::Timeout(*this, 0.5f, [this] { Restock(); });
}
