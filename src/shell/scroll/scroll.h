#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "shell/scroll/scroll_behaviour.h"

namespace OrvelCore::Scroll {

// Passes on the drags of its object, as points in the world.
class ScrollInput final : public engine::Component, public engine::IDragHandler {
 public:
  engine::Event<engine::Vec2> BeginScrollHandler;
  engine::Event<engine::Vec2> ContinueScrollHandler;
  engine::Event<engine::Vec2> EndScrollHandler;

 private:
  void OnBeginDrag(const engine::PointerEvent& pointer) override;
  void OnDrag(const engine::PointerEvent& pointer) override;
  void OnEndDrag(const engine::PointerEvent& pointer) override;
};

// Lets a finger scroll the children of `rootTransform` through the world's origin.
class BaseScroll : public engine::Component {
 public:
  static void Describe(engine::Type<BaseScroll>& type);

  ScrollMotion& Behaviour() const { return *scrollBehaviour; }
  void AddContent(engine::Object& object);
  void RemoveContent(engine::Object& object);  // and destroys it

 private:
  virtual std::unique_ptr<ScrollMotion> MakeBehaviour() const = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Object> rootTransform;
  engine::Ref<ScrollInput> scrollInput;
  std::unique_ptr<ScrollMotion> scrollBehaviour;
};

}  // namespace OrvelCore::Scroll
