#pragma once

#include "engine/engine.h"

namespace Engine::Components {

// A component that a pool can take out of use and hand out again. It is exposed when created, disposed when destroyed.
class ResettableComponent : public engine::Component {
 public:
  bool Disposed() const { return mDisposed; }
  virtual void Expose() {
    if (std::exchange(mDisposed, false)) OnExpose();
  }
  virtual void Dispose() {
    if (!std::exchange(mDisposed, true)) OnDispose();
  }

 protected:
  void OnCreate() override { Expose(); }
  void OnDestroy() override { Dispose(); }
  virtual void OnExpose() {}
  virtual void OnDispose() {}

 private:
  bool mDisposed = true;
};

}  // namespace Engine::Components
