#pragma once

#include "engine/content/reader.h"

namespace engine {

// Finds what a reference in content names; docs/content.md has the rules. Throws ContentError.
Entity& ResolveReference(std::string_view text, ReadScope scope, bool (*accepts)(Entity&),
                         const std::type_info& wanted);

}  // namespace engine
