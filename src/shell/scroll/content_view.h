#pragma once

#include "engine/engine.h"

namespace OrvelCore::Scroll {

// What a scrolled object is told.
class IContentView {
 public:
  using TapCallback = engine::Listener<int /*id*/, bool /*callCompleteScroll*/>;

  virtual ~IContentView() = default;
  virtual void SetIdOfObject(int id) = 0;
  virtual void OnStartScroll() {}
  virtual void OnEndScroll() {}
  virtual void OnCenterPosition() {}
  virtual void SubscribeToTap(TapCallback /*scrollTo*/) {}
};

// Given to a scrolled object that has no view of its own.
class ContentView final : public engine::Component, public IContentView {
 public:
  void SetIdOfObject(int id) override { engine::LogInfo("Set scroll object id {}", id); }
};

}  // namespace OrvelCore::Scroll
