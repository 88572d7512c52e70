/*
 * Compares the object's horizontal distance from the main camera with a limit in each frame, and
 * switches the chosen parts only when the answer changes. Both OnFrame and ActivateAndDisable go
 * through SetInView, which records the state, raises the matching event and then switches the
 * parts and children.
 */
#include "boats/touch/object_view.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderer.h"

namespace Game::Reusable {

void ObjectView::Describe(engine::Type<ObjectView>& type) {
  type.Field("width", &ObjectView::width)
      .Field("disableRenderer", &ObjectView::disableRenderer)
      .Field("disableCollider2D", &ObjectView::disableCollider2D)
      .Field("disableRigidbody2D", &ObjectView::disableRigidbody2D)
      .Field("disableAnimator", &ObjectView::disableAnimator)
      .Field("disableChildren", &ObjectView::disableChildren)
      .Field("CallWhenOut", &ObjectView::CallWhenOut)
      .Field("CallWhenIn", &ObjectView::CallWhenIn);
}
ENGINE_COMPONENT(ObjectView);

void ObjectView::ActivateAndDisable() {
  // Wakes the parts first, because no later frame check will do it once the component is off.
  SetInView(true);
  SetEnabled(false);
}

void ObjectView::OnFrame() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  // With the defaults the limit is 25 + 10 = 35, so a distance of 34 is in view and 35 is out.
  // Without a camera everything counts as out.
  const bool inView = camera && std::abs(Owner().Position().x - camera->Owner().Position().x) < viewWidth + width;
  if (inView != _active) SetInView(inView);
}

template <class Part>
void ObjectView::Switch(bool wanted, bool on) {
  if (const engine::Ref<Part> part = Get<Part>(); part && wanted) part->SetEnabled(on);
}

void ObjectView::SetInView(bool inView) {
  _active = inView;
  (inView ? CallWhenIn : CallWhenOut).Dispatch();
  Switch<engine::Renderer>(disableRenderer, inView);
  Switch<engine::Body>(disableRigidbody2D, inView);
  Switch<engine::Collider>(disableCollider2D, inView);
  Switch<engine::Animator>(disableAnimator, inView);
  if (!disableChildren) return;

  if (!inView) {
    _children = Owner().Children();
    // Children that were already off are left out of the list, so that coming back into view
    // doesn't switch them on.
    std::erase_if(_children, [](const engine::Ref<engine::Object>& child) { return !child->IsActiveSelf(); });
  }
  for (const engine::Ref<engine::Object>& child : _children) {
    // A remembered child may be gone by the time the object returns.
    if (child) child->SetActive(inView);
  }
}

}  // namespace Game::Reusable
