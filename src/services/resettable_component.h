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

// Also brings its state up to date once, at the next frame or when enabled, however often that was asked for.
class StateComponent : public ResettableComponent {
 public:
  void InvalidateState() { mInvalidState = true; }

 protected:
  void OnExpose() override { mInvalidState = false; }
  void OnEnable() override { UpdateState(); }
  void OnFrame() override { UpdateState(); }
  virtual void UpdateState() {
    if (!Disposed() && std::exchange(mInvalidState, false)) OnUpdateState();
  }
  virtual void OnUpdateState() {}

 private:
  bool mInvalidState = false;
};

}  // namespace Engine::Components
