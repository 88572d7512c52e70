/*
 * Makes room between objects at sea, picks looks for sand pieces and copies decorated object
 * trees. GetObjectEdges announces the stretch an object takes through a signal, and each listening
 * DisableOverlappingObject compares it with its own edges and may switch itself off.
 * ChangeDecoration shares the island spawns of its chosen look with RandomSandGenerator and can
 * withdraw them later. Decor reads a tree into plain values, which can be thinned out by name and
 * then built under another parent.
 */
#include "boats/world/decorations.h"

#include "boats/world/sand.h"
#include "engine/render/sorting.h"
#include "services/scenery/markers.h"

namespace Game::Games::Boats {

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::GetObjectEdgeSignal;

void GetObjectEdges::Describe(engine::Type<GetObjectEdges>& type) {
  type.Field("_overlappingObjectType", &GetObjectEdges::_overlappingObjectType)
      .Field("_startPoint", &GetObjectEdges::_startPoint, engine::Required)
      .Field("_endPoint", &GetObjectEdges::_endPoint, engine::Required)
      .Action("GetObjectEdgePoints", &GetObjectEdges::GetObjectEdgePoints);
}
ENGINE_COMPONENT(GetObjectEdges);

void GetObjectEdges::GetObjectEdgePoints() {
  // The exchange sets the flag and returns its old value, so the first call goes on and later ones
  // stop. It is set before the dispatch, so a call made by a listener stops here too.
  if (std::exchange(_isCheckedEdges, true)) return;
  Signals::Get<GetObjectEdgeSignal>().Dispatch(_overlappingObjectType, _startPoint->Position().x,
                                               _endPoint->Position().x);
}

namespace Water {

void DisableOverlappingObject::Describe(engine::Type<DisableOverlappingObject>& type) {
  type.Field("_checkOverlappingObject", &DisableOverlappingObject::_checkOverlappingObject)
      .Field("_startPoint", &DisableOverlappingObject::_startPoint, engine::Required)
      .Field("_endPoint", &DisableOverlappingObject::_endPoint, engine::Required);
}
ENGINE_COMPONENT(DisableOverlappingObject);

void DisableOverlappingObject::OnCreate() {
  Signals::Get<GetObjectEdgeSignal>().AddListener(this, &DisableOverlappingObject::Check);
}

void DisableOverlappingObject::OnDestroy() {
  Signals::Get<GetObjectEdgeSignal>().RemoveListener(this, &DisableOverlappingObject::Check);
}

void DisableOverlappingObject::Check(OverlappingObjectType type, float start, float end) {
  if (_checkOverlappingObject != OverlappingObjectType::All && _checkOverlappingObject != type) return;
  // Both ends count as inside, and start must not be greater than end, or nothing is. For a
  // stretch from 10 to 20, an object with edges at 5 and 12 gives way, while one from 5 to 25 has
  // neither edge inside and stays.
  const auto inside = [start, end](float x) { return start <= x && x <= end; };
  if (!inside(_startPoint->Position().x) && !inside(_endPoint->Position().x)) return;
  Owner().SetActive(false);
  // Once it has given way it needs no further stretches; nothing here switches it on again.
  Signals::Get<GetObjectEdgeSignal>().RemoveListener(this, &DisableOverlappingObject::Check);
}

}  // namespace Water
}  // namespace Game::Games::Boats

namespace {

std::vector<engine::Ref<engine::Object>> SpawnsIn(engine::Object& variant) {
  std::vector<engine::Ref<engine::Object>> spawns;
  // Inactive markers are included because DisableDecoration also searches looks that were never
  // switched on.
  for (const auto& marker : variant.GetAllInChildren<IslandSpawn>(engine::Search::IncludeInactive)) {
    spawns.emplace_back(marker->Owner());
  }
  return spawns;
}

}  // namespace

void ChangeDecoration::Describe(engine::Type<ChangeDecoration>& type) {
  type.Field("decoration", &ChangeDecoration::decoration).Field("entertainment", &ChangeDecoration::entertainment);
}
ENGINE_COMPONENT(ChangeDecoration);

void ChangeDecoration::Init() {
  // An empty list would make the upper bound below -1; three looks give the bounds 0 and 2.
  if (decoration.empty()) return;
  _random = URandom(0, static_cast<int>(decoration.size()) - 1);
  engine::Object& chosen = *decoration[_random.Next()];
  // The other looks are not switched off here, so they must already be inactive for just one to
  // show.
  chosen.SetActive(true);
  if (!RandomSandGenerator::instance) return;
  std::ranges::copy(SpawnsIn(chosen), std::back_inserter(RandomSandGenerator::instance->islandSpawns));
}

void ChangeDecoration::DisableDecoration() {
  // The choice is not remembered, so every look is visited. For one that was not chosen, the erase
  // simply finds none of its spawns.
  for (const auto& variant : decoration) {
    if (const auto play = variant->FindChild(entertainment)) play->SetActive(false);
    // Goes on instead of returning, so that the play things of the remaining looks are still
    // switched off.
    if (!RandomSandGenerator::instance) continue;
    auto& spawns = RandomSandGenerator::instance->islandSpawns;
    for (const auto& spawn : SpawnsIn(*variant)) std::erase(spawns, spawn);
  }
}

Decor::Decor(const engine::Object& from)
    : _name(from.Name()), _dtransform{from.LocalPosition(), from.LocalRotation(), from.LocalScale()} {
  if (const auto sprite = from.Get<engine::SpriteRenderer>()) {
    _drenderer = DecorRenderer{sprite->sprite, sprite->color, sprite->flipX,       sprite->flipY,
                               sprite->fit,    sprite->size,  sprite->sortingOrder};
  }
  // The optional tells a group with order 0 from no group at all, so Create rebuilds the first and
  // leaves out the second.
  if (const auto group = from.Get<engine::SortingGroup>()) _dsorting._order = group->sortingOrder;
  // Each child is recorded by this same constructor, so the whole tree below is taken, down to its
  // leaves.
  for (const auto& child : from.Children()) _children.emplace_back(*child);
}

engine::Ref<engine::Object> Decor::Create(engine::Object& parent) const {
  engine::Object& made = engine::CreateObject(_name, parent);
  // The pose is local, so the copy stands to its new parent as the original stood to its own.
  made.SetLocalPosition(_dtransform._localPos);
  made.SetLocalRotation(_dtransform._localRot);
  made.SetLocalScale(_dtransform._localSca);
  if (_drenderer) {
    // Reuses a renderer the new object already has, and adds one only when there is none.
    const auto existing = made.Get<engine::SpriteRenderer>();
    engine::SpriteRenderer& sprite = existing ? *existing : made.Add<engine::SpriteRenderer>();
    sprite.sprite = _drenderer->_sprite;
    sprite.color = _drenderer->_color;
    sprite.flipX = _drenderer->_flipX;
    sprite.flipY = _drenderer->_flipY;
    sprite.fit = _drenderer->_dmode;
    sprite.size = _drenderer->_dsize;
    sprite.sortingOrder = _drenderer->_order;
  }
  if (_dsorting._order) made.Add<engine::SortingGroup>().sortingOrder = *_dsorting._order;
  for (const Decor& child : _children) child.Create(made);
  return made;
}

void Decor::RemoveByName(std::string_view value) {
  // A removed child takes its whole subtree with it, so only those that remain are searched next.
  // The name of the Decor it is called on is not tested. The value must not view a name stored in
  // this tree, because erasing moves and destroys those strings.
  std::erase_if(_children, [value](const Decor& child) { return child.Name() == value; });
  for (Decor& child : _children) child.RemoveByName(value);
}
