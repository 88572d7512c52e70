#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// Something to call: a method of an object, a function or a closure. One that belongs to an entity is silent once
// that entity is destroyed. Methods and functions compare by what they call; a closure equals only its copies.
template <class... Args>
class Listener {
 public:
  Listener() = default;

  template <class Owner, class Class, class Method>
    requires std::is_function_v<Method>
  Listener(Owner* owner, Method Class::* method) : _owner(IdOf(owner)), _target(static_cast<Class*>(owner)) {
    Store(method);
    _call = [](const Listener& self, Args... args) {
      (static_cast<Class*>(self._target)->*self.template Stored<Method Class::*>())(args...);
    };
  }

  template <class Owner, class Closure>
    requires std::is_class_v<Closure>
  Listener(Owner* owner, Closure closure) : Listener(std::move(closure)) {
    _owner = IdOf(owner);
  }

  template <class Owner, class Callable>
  Listener(const Ref<Owner>& owner, Callable callable) : Listener(&*owner, std::move(callable)) {}

  Listener(void (*function)(Args...)) {
    Store(function);
    _call = [](const Listener& self, Args... args) { self.template Stored<void (*)(Args...)>()(args...); };
  }

  // A closure with no owner: it must not capture `this` of a component.
  template <class Closure>
    requires(std::is_class_v<Closure> && !std::is_same_v<Closure, Listener> && std::is_invocable_v<Closure&, Args...>)
  Listener(Closure closure) : _closure(std::make_shared<Closure>(std::move(closure))), _target(_closure.get()) {
    _call = [](const Listener& self, Args... args) {
      const std::shared_ptr<void> running = self._closure;  // the call may overwrite the listener itself
      (*static_cast<Closure*>(running.get()))(args...);
    };
  }

  // False when empty, or when the owner is gone.
  explicit operator bool() const { return _call && (!_owner.IsSet() || _owner.IsAlive()); }
  void operator()(Args... args) const {
    if (*this) _call(*this, args...);
  }
  EntityId Owner() const { return _owner; }

  bool operator==(const Listener& other) const {
    return _owner == other._owner && _target == other._target && _callable == other._callable;
  }

 private:
  template <class Pointer>
  void Store(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof _callable);
    std::memcpy(_callable.data(), &pointer, sizeof pointer);
  }
  template <class Pointer>
  Pointer Stored() const {
    Pointer pointer;
    std::memcpy(&pointer, _callable.data(), sizeof pointer);
    return pointer;
  }

  EntityId _owner;
  std::shared_ptr<void> _closure;
  void* _target = nullptr;
  std::array<void*, 2> _callable{};  // the bytes of a pointer to a method or a function
  void (*_call)(const Listener&, Args...) = nullptr;
};

// Calls its listeners in the order they were added, over the list as it was when the dispatch began.
//
//   onFinish.AddListener(this, &Hero::Cheer);
//   onFinish.AddListener(this, [this] { _stars = 0; });
//   onFinish.RemoveListener(this, &Hero::Cheer);
template <class... Args>
class Event {
 public:
  using Handler = Listener<Args...>;

  void AddListener(Handler listener) {
    Edit([&](List& list) { list.push_back(std::move(listener)); });
  }
  // Takes out the last equal registration, if there is one.
  void RemoveListener(const Handler& listener) {
    Edit([&](List& list) {
      const auto last = std::find(list.rbegin(), list.rend(), listener);
      if (last != list.rend()) list.erase(std::next(last).base());
    });
  }
  // Leaves the listener registered once, as the last.
  void AddListenerOnce(const Handler& listener) {
    RemoveListener(listener);
    AddListener(listener);
  }

  template <class Owner, class Callable>
  void AddListener(const Owner& owner, Callable callable) {
    AddListener(Handler(owner, std::move(callable)));
  }
  template <class Owner, class Method>
  void RemoveListener(const Owner& owner, Method method) {
    RemoveListener(Handler(owner, method));
  }
  template <class Owner, class Method>
  void AddListenerOnce(const Owner& owner, Method method) {
    AddListenerOnce(Handler(owner, method));
  }

  void RemoveListenersOf(const Entity* owner) {
    Edit([&](List& list) { std::erase_if(list, [&](const Handler& each) { return each.Owner() == owner->Id(); }); });
  }
  void RemoveAllListeners() { _listeners.reset(); }
  bool HasListenerOf(const Entity& owner) const {
    return _listeners &&
           std::ranges::any_of(*_listeners, [&](const Handler& each) { return each && each.Owner() == owner.Id(); });
  }

  // What a listener throws ends the dispatch and reaches the caller.
  void Dispatch(Args... args) const {
    const std::shared_ptr<const List> snapshot = _listeners;
    if (!snapshot) return;
    for (const Handler& listener : *snapshot) listener(args...);
  }

 private:
  using List = std::vector<Handler>;

  template <class Change>
  void Edit(Change change) {
    if (_listeners.use_count() != 1) _listeners = std::make_shared<List>(_listeners ? *_listeners : List());
    std::erase_if(*_listeners, [](const Handler& each) { return !each; });
    change(*_listeners);
  }

  std::shared_ptr<List> _listeners;  // shared with the dispatches that are running
};

}  // namespace engine
