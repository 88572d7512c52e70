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
  return !target || found == targetedHandlers.end() ? nullptr : &*found;
}

void TouchTargetDispatcher::AddTargetedDelegate(Ref<ITouchTarget> intarget, int inTouchPriority,
                                                bool inswallowsTouches) {
  if (TouchTargetInfo* known = InfoOf(intarget)) {
    known->leaving = false;
    return;
  }
  const auto place = std::ranges::upper_bound(targetedHandlers, inTouchPriority, {}, &TouchTargetInfo::touchPriority);
  targetedHandlers.insert(place, {intarget, inTouchPriority, inswallowsTouches});
}

void TouchTargetDispatcher::RemoveDelegate(Ref<ITouchTarget> intarget) {
  if (TouchTargetInfo* known = InfoOf(intarget)) known->leaving = true;
}

engine::LayerMask TouchTargetDispatcher::TouchMask() {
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
  std::erase_if(targetedHandlers, [](const TouchTargetInfo& info) { return info.leaving || !info.target; });
}

void TouchTargetDispatcher::TouchBegan(const engine::Touch& touch) {
  if (targetedHandlers.empty() || touch.radius > touchRadiusFilter) return;

  std::vector<Ref<ITouchTarget>> targets;
  for (const auto& collider : CollidersUnderFinger(touch.position, TouchMask())) {
    const Ref<engine::Body> body = collider->AttachedBody();
    const engine::Object& hit = body ? body->Owner() : collider->Owner();
    if (const auto draggable = hit.Get<IDragTouchable>(); draggable && draggable->IsEnabled()) return;
    targets.push_back(hit.Get<ITouchTarget>());
  }

  for (const Ref<ITouchTarget>& target : targets) {
    if (!InfoOf(target) || !target->TouchBegan(touch.position, touch.fingerId)) continue;
    if (TouchTargetInfo* info = InfoOf(target)) {  // looked up anew: the target may have changed the list
      info->click.Init(touch.position);
      if (info->fingerIds.size() < engine::kMaxFingers) info->fingerIds.push_back(touch.fingerId);
    }
  }
}

// A target that took the finger through two colliders is listed twice.
std::vector<Ref<ITouchTarget>> TouchTargetDispatcher::HoldersOf(int fingerId) const {
  std::vector<Ref<ITouchTarget>> holders;
  for (const TouchTargetInfo& info : targetedHandlers) {
    holders.insert(holders.end(), std::ranges::count(info.fingerIds, fingerId), info.target);
  }
  return holders;
}

void TouchTargetDispatcher::TouchMoved(const engine::Touch& touch) {
  for (TouchTargetInfo& info : targetedHandlers) info.click.Position = touch.position;
  for (const Ref<ITouchTarget>& holder : HoldersOf(touch.fingerId)) {
    if (holder) holder->TouchMoved(touch.position, touch.fingerId);
  }
}

void TouchTargetDispatcher::TouchLifted(const engine::Touch& touch) {
  const std::vector<Ref<ITouchTarget>> holders = HoldersOf(touch.fingerId);
  for (TouchTargetInfo& info : targetedHandlers) std::erase(info.fingerIds, touch.fingerId);

  for (const Ref<ITouchTarget>& holder : holders) {
    if (!holder) continue;
    if (touch.phase == engine::TouchPhase::Canceled) {
      holder->TouchCanceled(touch.position, touch.fingerId);
      continue;
    }
    holder->TouchEnded(touch.position, touch.fingerId);
    if (InfoOf(holder) && InfoOf(holder)->click.IsClick()) holder->TouchClick(touch.position, touch.fingerId);
  }
}
