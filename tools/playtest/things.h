#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace playtest {

// An active object that a script has named, and the components it meant: those of the named type, or else all.
struct Thing {
  engine::Ref<engine::Object> object;
  std::vector<engine::Ref<engine::Component>> components;
};

// By component type, object name or the end of a path, in the order of the tree.
std::vector<Thing> FindThings(std::string_view name);
// The same, but fails when there is none.
std::vector<Thing> RequireThings(std::string_view name);

// "*" matches anything.
bool Glob(std::string_view pattern, std::string_view text);

}  // namespace playtest
