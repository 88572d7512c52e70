/*
 * Keeps a stack in which Push hides the old top and Pop raises the latest hidden thing that still
 * exists. References to destroyed things test as empty, so both counting and popping pass over
 * them.
 */
#include "boats/hold/cargo_pile.h"

#include "engine/tween/tween.h"

namespace Game::Games::Boats {

constexpr float kShuffleSeconds = 0.5f;

int CargoPile::HiddenCount() const {
  return static_cast<int>(std::ranges::count_if(_hidden, [](const auto& thing) { return bool(thing); }));
}

void CargoPile::Push(ObjectDrag& thing, engine::Object& place) {
  if (_top) {
    Hide(*_top, place);
    _hidden.push_back(_top);
  }
  _top = thing;
}

void CargoPile::Pop() {
  _top = nullptr;
  // The entry chosen is removed too, as pop_back runs after the assignment. With A, B and C hidden
  // and C destroyed, C is dropped, B becomes the top and A remains.
  for (; !_top && !_hidden.empty(); _hidden.pop_back()) _top = _hidden.back();
  if (_top) Reveal(*_top);
}

void CargoPile::Hide(ObjectDrag& thing, engine::Object& place) const {
  thing.willDestroy = false;
  if (thing.Owner().Parent().Get() != &place) thing.Owner().SetParent(place);
  thing.Stop();
  if (thing.joint) thing.joint->SetEnabled(false);
  thing.SetOrder(_order - 1);
  thing.SetActive(false);
  // Sinks half a unit below where it landed, the place Reveal brings it back to.
  engine::tween::LocalMove(thing.Owner(), thing.droppedBoatLocalPosition + engine::Vec3(0, -0.5f, 0), kShuffleSeconds);
  thing.SetScale(0.2f, kShuffleSeconds, {&thing, [&thing] { thing.SetVisible(false); }});
}

void CargoPile::Reveal(ObjectDrag& thing) const {
  engine::tween::KillAll(thing.Owner());  // it may still be sinking
  thing.willDestroy = false;
  thing.TurnTo(kTilt, kShuffleSeconds);
  thing.SetOrder(_order);
  thing.SetVisible(true);
  engine::tween::LocalMove(thing.Owner(), thing.droppedBoatLocalPosition, kShuffleSeconds);
  // It becomes active again only once it has grown to full size.
  thing.SetScale(_scale, kShuffleSeconds, {&thing, [&thing] { thing.SetActive(true); }});
}

}  // namespace Game::Games::Boats
