#pragma once

#include "engine/engine.h"

// Searches of an object's tree, inactive objects included, that take an empty Ref and then find nothing.
namespace Engine::Common::GameObjectEx {

using ObjectRef = engine::Ref<engine::Object>;
using ObjectTest = std::function<bool(engine::Object&)>;

// The object itself or, depth first, a descendant.
ObjectRef FindRecursive(ObjectRef object, const ObjectTest& test);
ObjectRef FindRecursive(ObjectRef object, std::string_view name, bool ignoreCase = false);

template <class T>
engine::Ref<T> FindRecursive(ObjectRef object, const std::function<bool(T&)>& test) {
  engine::Ref<T> found;
  FindRecursive(object, ObjectTest([&](engine::Object& each) { return (found = each.Get<T>()) && test(*found); }));
  return found && test(*found) ? found : nullptr;
}

ObjectRef FindChild(ObjectRef object, const ObjectTest& test);  // the object itself or a direct child
ObjectRef FindChild(ObjectRef object, std::string_view name, bool ignoreCase = false);  // only a direct child
ObjectRef FirstChild(ObjectRef object);
ObjectRef LastChild(ObjectRef object);
// The first control that is active and enabled.
engine::Ref<engine::Component> FindSelectable(ObjectRef object);

// Its own, or else a descendant's, or else an ancestor's.
template <class T>
engine::Ref<T> GetComponentInHeirarchy(ObjectRef object) {
  if (!object) return {};
  const engine::Ref<T> below = object->GetInChildren<T>();
  return below ? below : object->GetInParents<T>();
}

}  // namespace Engine::Common::GameObjectEx
