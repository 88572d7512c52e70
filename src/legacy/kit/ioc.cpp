/*
 * Removes entries from the registry and holds its process-wide instance, built on first use.
 */
#include "legacy/kit/ioc.h"

namespace Engine {

bool IoC::Remove(std::type_index type, const std::string& name) {
  const auto named = mItems.find(type);
  return named != mItems.end() && named->second.erase(name) > 0;
}

IoC& IoC::Singleton() {
  static IoC registry;
  return registry;
}

}  // namespace Engine
