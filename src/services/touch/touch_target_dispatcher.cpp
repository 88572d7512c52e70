/*
 * Passes each frame's touches to the registered targets as begin, move, end, cancel and click
 * calls. A new touch finds its targets through the colliders under it, and a target that accepts
 * it gets a record of the finger, by which later events find their way back. Targets may register
 * or leave from inside their callbacks, so the code gathers whom to call before it calls anyone,
 * and RemoveDelegate only marks an entry until the end of the frame.
 */
#include "services/touch/touch_target_dispatcher.h"

#include "engine/ui/pointer/picking.h"
#include "services/touch/drag_touchable.h"

using engine::Ref;
using Game::Reusable::Touchable::IDragTouchable;
using Game::Reusable::Touchable::IDragTouchSystem;

namespace {

bool TakesFinger(const engine::Object& object) { return object.Get<ITouchTarget>() || object.Get<IDragTouchable>(); }

}  // namespace

std::vector<Ref<engine::Collider>> CollidersUnderFinger(engine::Vec2 pixel, engine::LayerMask layers) {
  return engine::CollidersUnderFinger(pixel, layers, [](const engine::Collider& collider) {
    // The collider may sit on a part of the thing, so its body's owner counts as well as its own.
    const Ref<engine::Body> body = collider.AttachedBody();
    return TakesFinger(collider.Owner()) || (body && TakesFinger(body->Owner()));
  });
}

void TouchTargetDispatcher::Describe(engine::Type<TouchTargetDispatcher>& type) {
  // Early, because targets register when they are enabled.
  type.Field("touchRadiusFilter", &TouchTargetDispatcher::touchRadiusFilter)
      .Field("_touchMask", &TouchTargetDispatcher::_touchMask)
      .StepOrder(-50);
}
ENGINE_COMPONENT(TouchTargetDispatcher);

TouchTargetDispatcher::TouchTargetInfo* TouchTargetDispatcher::InfoOf(const Ref<ITouchTarget>& target) {
  const auto found = std::ranges::find(targetedHandlers, target, &TouchTargetInfo::target);
  // A null target never has an entry, even while the list still holds one whose target is gone.
  return !target || found == targetedHandlers.end() ? nullptr : &*found;
}

void TouchTargetDispatcher::AddTargetedDelegate(Ref<ITouchTarget> intarget, int inTouchPriority,
                                                bool inswallowsTouches) {
  if (TouchTargetInfo* known = InfoOf(intarget)) {
    // The entry keeps its old priority and its fingers; the new arguments are not applied.
    known->leaving = false;
    return;
  }
  // Equal priorities keep the order of registration: a 5 added to 0, 5, 9 goes in just before the
  // 9.
  const auto place = std::ranges::upper_bound(targetedHandlers, inTouchPriority, {}, &TouchTargetInfo::touchPriority);
  targetedHandlers.insert(place, {intarget, inTouchPriority, inswallowsTouches});
}

void TouchTargetDispatcher::RemoveDelegate(Ref<ITouchTarget> intarget) {
  if (TouchTargetInfo* known = InfoOf(intarget)) known->leaving = true;
}

engine::LayerMask TouchTargetDispatcher::TouchMask() {
  // The first mask found that is not empty is kept; until then each call searches again.
  if (!_touchMask.IsEmpty()) return _touchMask;
  if (const auto system = engine::Find<IDragTouchSystem>()) _touchMask = system->TouchMask();
  return _touchMask;
}

void TouchTargetDispatcher::OnFrame() {
  for (const engine::Touch& touch : engine::Touches()) {
    if (touch.phase == engine::TouchPhase::Began) TouchBegan(touch);
    if (touch.phase == engine::TouchPhase::Moved) TouchMoved(touch);
    if (touch.IsLifted()) TouchLifted(touch);
  }
  // Erasing waits until the touches are done, so an entry marked as leaving can still be taken
  // back by AddTargetedDelegate.
  std::erase_if(targetedHandlers, [](const TouchTargetInfo& info) { return info.leaving || !info.target; });
}

void TouchTargetDispatcher::TouchBegan(const engine::Touch& touch) {
  if (targetedHandlers.empty() || touch.radius > touchRadiusFilter) return;

  std::vector<Ref<ITouchTarget>> targets;
  for (const auto& collider : CollidersUnderFinger(touch.position, TouchMask())) {
    const Ref<engine::Body> body = collider->AttachedBody();
    const engine::Object& hit = body ? body->Owner() : collider->Owner();
    // One enabled drag object anywhere under the finger, even behind a target, ends the search
    // before any target is asked.
    if (const auto draggable = hit.Get<IDragTouchable>(); draggable && draggable->IsEnabled()) return;
    // May be null, as for a disabled drag object; InfoOf turns it away below.
    targets.push_back(hit.Get<ITouchTarget>());
  }

  for (const Ref<ITouchTarget>& target : targets) {
    if (!InfoOf(target) || !target->TouchBegan(touch.position, touch.fingerId)) continue;
    if (TouchTargetInfo* info = InfoOf(target)) {  // looked up anew: the target may have changed the list
      if (info->fingers.size() >= engine::kMaxFingers) continue;
      info->fingers.push_back({touch.fingerId});
      info->fingers.back().click.Init(touch.position);
    }
  }
}

// Each finger is told from a tap by its own moves, whatever the others do on the same target.
void TouchTargetDispatcher::TouchMoved(const engine::Touch& touch) {
  std::vector<Ref<ITouchTarget>> holders;
  for (TouchTargetInfo& info : targetedHandlers) {
    for (Held& held : info.fingers) {
      if (held.fingerId != touch.fingerId) continue;
      held.click.Position = touch.position;
      holders.push_back(info.target);
    }
  }
  for (const Ref<ITouchTarget>& holder : holders) {
    if (holder) holder->TouchMoved(touch.position, touch.fingerId);
  }
}

void TouchTargetDispatcher::TouchLifted(const engine::Touch& touch) {
  std::vector<std::pair<Ref<ITouchTarget>, bool>> holders;  // and whether the finger tapped it
  for (TouchTargetInfo& info : targetedHandlers) {
    for (const Held& held : info.fingers) {
      if (held.fingerId == touch.fingerId) holders.emplace_back(info.target, held.click.IsClick());
    }
    std::erase_if(info.fingers, [&](const Held& held) { return held.fingerId == touch.fingerId; });
  }

  for (const auto& [holder, tapped] : holders) {
    if (!holder) continue;
    if (touch.phase == engine::TouchPhase::Canceled) {
      holder->TouchCanceled(touch.position, touch.fingerId);
      continue;
    }
    holder->TouchEnded(touch.position, touch.fingerId);
    // TouchEnded may have destroyed the target or cleared the list, and then no click follows. A
    // target that only called RemoveDelegate still has its entry and gets the click.
    if (tapped && InfoOf(holder)) holder->TouchClick(touch.position, touch.fingerId);
  }
}
