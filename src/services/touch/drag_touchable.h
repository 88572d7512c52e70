#pragma once

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace Game::Reusable::Touchable {

// What the boats' touch system can pick up. Points are pixels.
class IDragTouchable {
 public:
  virtual void OnTouchBegan(engine::Vec2 point, int touchId) = 0;
  virtual void OnTouchMoved(engine::Vec2 point, int touchId) = 0;
  virtual void OnTouchEnded(engine::Vec2 point, int touchId) = 0;
  virtual void OnClick() = 0;
  // While true, TouchTargetDispatcher leaves a touch on it to the touch system.
  virtual bool IsEnabled() const = 0;

 protected:
  ~IDragTouchable() = default;
};

// What TouchTargetDispatcher asks of that touch system.
class IDragTouchSystem {
 public:
  virtual engine::LayerMask TouchMask() const = 0;

 protected:
  ~IDragTouchSystem() = default;
};

}  // namespace Game::Reusable::Touchable
