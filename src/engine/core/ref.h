#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

class Entity;

// Names an entity for ever: a slot is used again only under a new generation.
struct EntityId {
  struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
  };
  static inline constinit std::vector<Slot> slots;

  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 names nothing

  bool IsSet() const { return generation != 0; }
  bool IsAlive() const { return IsSet() && slots[slot].generation == generation; }
  Entity* Get() const { return IsAlive() ? slots[slot].entity : nullptr; }
  bool operator==(const EntityId&) const = default;
};

// What a Ref can point to: a scene, an object or a component.
class Entity {
 public:
  virtual ~Entity() { Retire(); }
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  EntityId Id() const { return _id; }
  // True from its destruction until its memory is freed, at the frame's end.
  bool IsDestroyed() const { return !_id.IsAlive(); }

 protected:
  Entity();

 private:
  friend class World;
  void Retire();

  EntityId _id;
};

// The entity that `target` is a part of, also when seen through an interface; none for a plain class.
template <class T>
EntityId IdOf(T* target) {
  const Entity* entity = nullptr;
  if constexpr (std::is_base_of_v<Entity, T>) {
    entity = target;
  } else if constexpr (std::is_polymorphic_v<T>) {
    entity = dynamic_cast<const Entity*>(target);
  }
  return entity ? entity->Id() : EntityId{};
}

// Thrown by using an empty Ref or Asset.
[[noreturn]] void ThrowEmptyHandle();

// A weak handle to an entity, or to an interface of one. It reads as empty once the target is destroyed.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) : _target(target), _id(IdOf(target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

  T* Get() const { return _id.IsAlive() ? _target : nullptr; }
  T* operator->() const {
    if (!_id.IsAlive()) [[unlikely]]
      ThrowEmptyHandle();
    return _target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return _id.IsAlive(); }
  EntityId Id() const { return _id; }

  // The same entity as a U; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(_id.Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  EntityId _id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

}  // namespace engine

template <>
struct std::hash<engine::EntityId> {
  std::size_t operator()(engine::EntityId id) const { return std::size_t{id.generation} << 24 ^ id.slot; }
};
