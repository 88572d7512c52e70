#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

// Where a copy goes. What is left out is the original's local pose, under the new parent.
struct Placement {
  Ref<Object> parent;
  std::optional<Vec3> position;  // in the world
  std::optional<Quat> rotation;  // in the world
};

// Copies a template or a live object with its descendants and described fields, as name + "(Clone)". References that
// point inside the original point inside the copy. Creation and enable steps run before this returns.
Ref<Object> Instantiate(const Object& original, const Placement& placement = {});
inline Ref<Object> Instantiate(const Ref<Object>& original, const Placement& placement = {}) {
  return Instantiate(*original, placement);
}

// Copies the component's object, and gives the copy's T.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
  const Ref<Object> copy = Instantiate(original->Owner(), placement);
  return copy ? copy->Get<T>() : nullptr;
}

}  // namespace engine
