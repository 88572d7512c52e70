/*
 * Keeps shared instances in a two-level map: type, then name, then an untyped shared pointer. Add
 * files an instance, TryGet hands it back as the type asked for, and the static methods do the
 * same on one process-wide registry.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {

// Named instances by their exact type. An instance is filed under its own most derived type, so asking for a base
// type finds nothing.
class IoC {
 public:
  template <class T>
  bool Add(std::shared_ptr<T> instance, const std::string& name = "") {
    if (!instance) return false;
    const void* address = instance.get();
    std::type_index type = typeid(T);
    if constexpr (std::is_polymorphic_v<T>) {
      // A base pointer may point inside the object, so the address kept is that of the whole
      // object, to match the dynamic type used as the key.
      address = dynamic_cast<const void*>(instance.get());
      type = typeid(*instance);
    }
    auto& named = mItems[type];
    if (named.contains(name)) return false;
    // Shares ownership with the instance while pointing at the address found above.
    named.emplace(name, std::shared_ptr<void>(instance, const_cast<void*>(address)));
    return true;
  }
  bool Remove(std::type_index type, const std::string& name = "");
  void Clear() { mItems.clear(); }

  template <class T>
  bool TryGet(std::shared_ptr<T>& instance, const std::string& name = "") const {
    const auto named = mItems.find(typeid(T));
    if (named == mItems.end()) return false;
    const auto found = named->second.find(name);
    if (found == named->second.end()) return false;
    // The cast needs no check: the key found is T itself, and the address was stored for exactly
    // that type.
    instance = std::static_pointer_cast<T>(found->second);
    return true;
  }

  // The process-wide registry.
  static IoC& Singleton();
  template <class T>
  static bool AddInstance(std::shared_ptr<T> instance, const std::string& name = "") {
    return Singleton().Add(std::move(instance), name);
  }
  static bool RemoveInstance(std::type_index type, const std::string& name = "") {
    return Singleton().Remove(type, name);
  }
  template <class T>
  static bool RemoveInstance(const std::string& name = "") {
    return RemoveInstance(typeid(T), name);
  }
  template <class T>
  static bool TryResolve(std::shared_ptr<T>& instance, const std::string& name = "") {
    return Singleton().TryGet(instance, name);
  }

 private:
  std::unordered_map<std::type_index, std::map<std::string, std::shared_ptr<void>>> mItems;
};

}  // namespace Engine
