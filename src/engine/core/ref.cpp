/*
 * Gives each entity a slot and a generation; Retire raises the slot's generation, so that old ids
 * go dead before it is reused.
 */
#include "engine/core/ref.h"

namespace engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Entity::Entity() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(EntityId::slots.size()));
    EntityId::slots.emplace_back();
  }
  EntityId::Slot& slot = EntityId::slots[freeSlots.back()];
  slot.entity = this;
  _id = {freeSlots.back(), slot.generation};
  freeSlots.pop_back();
}

void Entity::Retire() {
  // Freeing a slot twice would let two entities share it.
  if (IsDestroyed()) return;
  EntityId::slots[_id.slot] = {nullptr, _id.generation + 1};
  freeSlots.push_back(_id.slot);
}

void ThrowEmptyHandle() { throw std::logic_error("used an empty reference"); }

}  // namespace engine
