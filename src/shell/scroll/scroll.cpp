/*
 * Joins a finger's drags to the motion that moves the content. ScrollInput turns screen points
 * into world points and dispatches them; BaseScroll passes them to its ScrollMotion while it is
 * enabled. The motion is made in OnCreate and must exist before Behaviour is used. The two
 * concrete components differ in the motion they make and the configuration they give it.
 */
#include "shell/scroll/scroll.h"

#include "shell/world_view.h"

namespace OrvelCore::Scroll {

ENGINE_COMPONENT(ContentView);

void ScrollInput::OnBeginDrag(const engine::PointerEvent& pointer) {
  BeginScrollHandler.Dispatch(engine::Vec2(engine::ScreenToWorld(pointer.position)));
}

void ScrollInput::OnDrag(const engine::PointerEvent& pointer) {
  ContinueScrollHandler.Dispatch(engine::Vec2(engine::ScreenToWorld(pointer.position)));
}

void ScrollInput::OnEndDrag(const engine::PointerEvent& pointer) {
  EndScrollHandler.Dispatch(engine::Vec2(engine::ScreenToWorld(pointer.position)));
}
ENGINE_COMPONENT(ScrollInput);

void BaseScroll::Describe(engine::Type<BaseScroll>& type) {
  type.Field("rootTransform", &BaseScroll::rootTransform, engine::Required)
      .Field("scrollInput", &BaseScroll::scrollInput, engine::Required);
}

void BaseScroll::OnCreate() {
  // Made here and not in a constructor, where a virtual call could not reach the derived class.
  scrollBehaviour = MakeBehaviour();
  // This also lays out the children the root already has.
  scrollBehaviour->SetContentRoot(*rootTransform);
}

void BaseScroll::OnEnable() {
  scrollInput->BeginScrollHandler.AddListener(this, [this](engine::Vec2 at) { Behaviour().OnBeginScroll(at); });
  scrollInput->ContinueScrollHandler.AddListener(this, [this](engine::Vec2 at) { Behaviour().OnContinueScroll(at); });
  scrollInput->EndScrollHandler.AddListener(this, [this](engine::Vec2 at) { Behaviour().OnEndScroll(at); });
}

void BaseScroll::OnDisable() {
  // With the input gone there is nothing to unsubscribe from.
  if (!scrollInput) return;
  scrollInput->BeginScrollHandler.RemoveListenersOf(this);
  scrollInput->ContinueScrollHandler.RemoveListenersOf(this);
  scrollInput->EndScrollHandler.RemoveListenersOf(this);
}

void BaseScroll::AddContent(engine::Object& object) {
  object.SetParent(rootTransform);
  // The motion keeps its own list of the children, so it has to be told of each change.
  Behaviour().UpdateContent();
}

void BaseScroll::RemoveContent(engine::Object& object) {
  // Detached first, so that the new layout leaves the object out, and destroyed last, when the
  // motion's list no longer holds it.
  object.SetParent({});
  Behaviour().UpdateContent();
  engine::Destroy(object);
}

// A row or a column.
class Scroll final : public BaseScroll {
 public:
  static void Describe(engine::Type<Scroll>& type) {
    type.Base<BaseScroll>().Field("scrollConfiguration", &Scroll::scrollConfiguration);
  }

 private:
  std::unique_ptr<ScrollMotion> MakeBehaviour() const override {
    // The motion copies the values it needs, so later changes to scrollConfiguration do not reach
    // it.
    return std::make_unique<ScrollBehaviour>(scrollConfiguration);
  }

  ScrollConfiguration scrollConfiguration;
};
ENGINE_COMPONENT(Scroll);

namespace RoundScroll {

// A wheel: each object's picture lies away from its origin, at the rim.
class RoundScroll final : public BaseScroll {
 public:
  static void Describe(engine::Type<RoundScroll>& type) {
    type.Base<BaseScroll>().Field("roundScrollConfiguration", &RoundScroll::roundScrollConfiguration);
  }

 private:
  std::unique_ptr<ScrollMotion> MakeBehaviour() const override {
    return std::make_unique<RoundScrollBehaviour>(roundScrollConfiguration);
  }

  RoundScrollConfiguration roundScrollConfiguration;
};
ENGINE_COMPONENT(RoundScroll);

}  // namespace RoundScroll
}  // namespace OrvelCore::Scroll
