// The shell's scenes are rows of things along x, seen through a still, orthographic main camera.
#pragma once

#include "engine/render/camera/camera.h"

namespace shell {

inline engine::Rect View() { return engine::Camera::Main()->VisibleArea(); }
inline float ScreenX(const engine::Object& object) {
  return engine::Camera::Main()->WorldToScreen(object.Position()).x;
}

// Switches it on nearer to x 0 than `range`, and off beyond.
inline void ShowWithin(engine::Object& object, float range) {
  const float distance = std::abs(object.Position().x);
  if (distance != range) object.SetActive(distance < range);
}

// Once it is further from x 0 than `edge`, moves it to the other end of a row of that length.
inline void WrapAround(engine::Object& object, float edge, float length) {
  const float x = object.Position().x;
  if (std::abs(x) > edge)
    object.SetLocalPosition(object.LocalPosition() - engine::Vec3(length * engine::Sign(x), 0, 0));
}

}  // namespace shell
