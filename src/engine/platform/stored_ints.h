// The platform's small store of named integers, which outlives the run.
#pragma once

#include <string_view>

namespace engine {

int StoredInt(std::string_view key, int fallback = 0);
void StoreInt(std::string_view key, int value);

}  // namespace engine
