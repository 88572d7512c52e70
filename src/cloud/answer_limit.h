#pragma once

#include <cstdint>

namespace OrvelCore::Utils {

// A service's answer is read within one frame, so a longer one fails its request.
inline constexpr std::int64_t kLongestAnswerBytes = 256 << 10;

}  // namespace OrvelCore::Utils
