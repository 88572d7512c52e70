#pragma once

#include "engine/core/math.h"

namespace engine {
namespace detail {
inline constinit int screenWidth = 1280, screenHeight = 720;
}

// The drawable area in pixels, which count from its bottom left.
inline int ScreenWidth() { return detail::screenWidth; }
inline int ScreenHeight() { return detail::screenHeight; }
inline Vec2 ScreenSize() { return {ScreenWidth(), ScreenHeight()}; }
inline float ScreenAspect() { return ScreenSize().x / ScreenSize().y; }

// For whatever stands for the display: the window, or a scripted run.
inline void SetScreenSize(int width, int height) {
  detail::screenWidth = std::max(width, 1);
  detail::screenHeight = std::max(height, 1);
}

}  // namespace engine
