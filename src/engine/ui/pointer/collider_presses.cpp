/*
 * Turns each finger's touch into press, drag, click, release and hover notifications for objects
 * with colliders. Every frame a finger's state is followed from the touch, or from its absence,
 * and what it pressed and hovered is remembered for the next frame. That state lives in a service
 * together with the touch being sent, which handlers can ask for during their call.
 */
#include "engine/ui/pointer/collider_presses.h"

#include "engine/content/type_info.h"
#include "engine/core/scope_exit.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/picking.h"

namespace engine {
namespace {

struct Targets {
  Ref<Object> pressed;
  Ref<Object> hovered;
  Vec2 downAt{};
  bool down = false;
  bool kept = false;  // came down on a button or a panel, which keeps it from the world behind
};

struct Presses {
  std::array<Targets, kMaxFingers> byFinger;
  const Touch* sending = nullptr;
};

void Notify(const Touch* touch, const Ref<Object>& target, void (Component::*notification)()) {
  if (!target || !target->IsActive()) return;
  const Touch*& sending = Service<Presses>().sending;
  const Touch* outer = std::exchange(sending, touch);
  // Puts back the outer touch rather than null, so that a notification sent from within another
  // leaves the outer handler's touch intact.
  const ScopeExit restore([&] { sending = outer; });
  target->Send(notification);
}

void Follow(Targets& targets, const Touch* touch, float reach) {
  auto& [pressed, hovered, downAt, down, kept] = targets;
  Ref<Object> under = touch ? Pick(touch->position) : nullptr;

  // A held finger not yet known to be down counts as coming down, even if its first phase was not
  // seen here.
  if (touch && !touch->IsLifted() && (touch->phase == TouchPhase::Began || !down)) {
    down = true;
    downAt = touch->position;
    kept = CanvasKeepsFinger(touch->position);
    pressed = PressedAt(touch->position);
    Notify(touch, pressed, &Component::OnPress);
  } else if (touch && !touch->IsLifted()) {
    if (!pressed && !kept && under && Distance(touch->position, downAt) < reach) {
      pressed = under;
      Notify(touch, pressed, &Component::OnPress);
    } else {
      Notify(touch, pressed, &Component::OnPressDrag);
    }
  } else {
    down = false;
    // Cleared before the handlers run, so the press is already over when they are called.
    const Ref<Object> released = std::exchange(pressed, {});
    // A click needs the lift to be over the object that was pressed, and comes before the release.
    // A canceled or vanished touch gets the release alone.
    if (touch && touch->phase == TouchPhase::Ended && released && released == PressedAt(touch->position)) {
      Notify(touch, released, &Component::OnPressClick);
    }
    Notify(touch, released, &Component::OnRelease);
    under = nullptr;
  }

  if (under != hovered) {
    Notify(touch, std::exchange(hovered, under), &Component::OnHoverExit);
    Notify(touch, under, &Component::OnHoverEnter);
  }
  Notify(touch, under, &Component::OnHover);
}

bool HearsPresses(const Collider& collider) {
  return std::ranges::any_of(collider.Owner().Components(), [](const Component* each) {
    return each->IsActiveAndEnabled() && each->GetType().takesPresses;
  });
}

}  // namespace

Ref<Object> PressedAt(Vec2 screenPoint) {
  const std::vector<Ref<Collider>> under = CollidersUnderFinger(screenPoint, PickedLayers(), HearsPresses);
  return under.empty() ? nullptr : Ref<Object>(under.front()->Owner());
}

void DispatchColliderPresses(float reach) {
  Presses& presses = Service<Presses>();
  for (int id = 0; id < kMaxFingers; ++id) {
    Targets& targets = presses.byFinger[static_cast<size_t>(id)];
    const Touch* touch = FindTouch(id);
    // A finger that is gone is followed once more without a touch, which sends its release and
    // hover exit and clears its state.
    if (touch || targets.down || targets.hovered) Follow(targets, touch, reach);
  }
}

const Touch* PressingTouch() { return Service<Presses>().sending; }

}  // namespace engine
