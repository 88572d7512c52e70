#include "engine/ui/pointer/collider_presses.h"

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/picking.h"

namespace engine {
namespace {

struct Targets {
  Ref<Object> pressed;
  Ref<Object> hovered;
};

void Notify(const Ref<Object>& target, void (Component::*notification)()) {
  if (target && target->IsActive()) target->Send(notification);
}

}  // namespace

void DispatchColliderPresses() {
  auto& [pressed, hovered] = Service<Targets>();
  const Touch* touch = FindTouch(0);
  Ref<Object> under = touch ? Pick(touch->position) : nullptr;

  if (touch && touch->phase == TouchPhase::Began) {
    pressed = under;
    Notify(pressed, &Component::OnPress);
  } else if (touch && !touch->IsLifted()) {
    Notify(pressed, &Component::OnPressDrag);
  } else {
    const Ref<Object> released = std::exchange(pressed, {});
    if (touch && touch->phase == TouchPhase::Ended && released == under) Notify(released, &Component::OnPressClick);
    Notify(released, &Component::OnRelease);
    under = nullptr;
  }

  if (under != hovered) {
    Notify(std::exchange(hovered, under), &Component::OnHoverExit);
    Notify(under, &Component::OnHoverEnter);
  }
  Notify(under, &Component::OnHover);
}

}  // namespace engine
