#pragma once

#include "engine/scene/object.h"

namespace Kivo::Common {

// An object's name with every occurrence of a word taken out.
inline std::string NameWithout(const engine::Object& object, std::string_view word) {
  std::string name = object.Name();
  for (auto at = name.find(word); at != std::string::npos; at = name.find(word, at)) name.erase(at, word.size());
  return name;
}

}  // namespace Kivo::Common
