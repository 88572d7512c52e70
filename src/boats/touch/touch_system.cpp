/*
 * Turns the engine's touches into began, moved, ended and click calls on draggable objects.
 * OnFrame first handles lifts, grabs and moves, then drops entries whose object is gone, and last
 * reports a position for each leading finger. All of it works on fingereds, where an entry either
 * leads its object or waits; Lift hands the lead on to a waiting finger.
 */
#include "boats/touch/touch_system.h"

#include "services/touch/touch_target_dispatcher.h"

namespace Game::Reusable::Touchable {

using engine::Ref;

void TouchSystem::Describe(engine::Type<TouchSystem>& type) {
  type.Field("IsActive", &TouchSystem::IsActive)
      .Field("touchMask", &TouchSystem::touchMask)
      .Field("touchRadiusFilter", &TouchSystem::touchRadiusFilter);
}
ENGINE_COMPONENT(TouchSystem);

void TouchSystem::OnCreate() { instance = this; }

std::vector<Ref<engine::Collider>> TouchSystem::CollidersUnder(const engine::Touch& touch) const {
  return CollidersUnderFinger(touch.position, touchMask);
}

void TouchSystem::OnFrame() {
  if (!IsActive || !engine::HasFocus()) return;  // what a pause cancels is let go at the resume, and is no click

  for (const engine::Touch& touch : engine::Touches()) {
    if (touch.IsLifted()) Lift(touch);
    if (touch.phase == engine::TouchPhase::Began) Grab(touch);
    if (touch.phase == engine::TouchPhase::Moved) Move(touch);
  }
  std::erase_if(fingereds, [](const Fingered& finger) { return !finger.Obj; });

  // Still fingers too, since the camera moves under them.
  for (const Fingered& finger : fingereds) {
    // Obj is tested again because an earlier call in this loop may have destroyed it.
    if (finger.Obj && !finger.waits) finger.Obj->OnTouchMoved(finger.click.Position, finger.FingerId);
  }
}

void TouchSystem::Lead(Fingered& finger, engine::Vec2 position) {
  finger.waits = false;
  finger.click.Init(position);
  finger.Obj->OnTouchBegan(position, finger.FingerId);
}

void TouchSystem::Grab(const engine::Touch& touch) {
  if (touch.radius > touchRadiusFilter) return;
  const std::vector<Ref<engine::Collider>> hits = CollidersUnder(touch);
  if (hits.empty()) return;

  // Only the first hit counts, and a touchable on the collider itself goes before one on its body.
  Ref<IDragTouchable> touchable = hits.front()->Get<IDragTouchable>();
  if (const Ref<engine::Body> body = hits.front()->AttachedBody(); body && !touchable) {
    touchable = body->Get<IDragTouchable>();
  }
  if (!touchable) return;

  // Searched before the push, or the new entry would find itself. It starts as waiting, and Lead
  // clears that.
  const bool led = std::ranges::find(fingereds, touchable, &Fingered::Obj) != fingereds.end();
  fingereds.push_back({touchable, touch.fingerId, {}, true});
  if (led) return fingereds.back().click.Init(touch.position);
  Lead(fingereds.back(), touch.position);
}

void TouchSystem::Move(const engine::Touch& touch) {
  const auto finger = std::ranges::find(fingereds, touch.fingerId, &Fingered::FingerId);
  // Only stored here; OnFrame does the reporting, so a waiting finger's position stays current
  // without its object hearing of it.
  if (finger != fingereds.end()) finger->click.Position = touch.position;
}

void TouchSystem::Lift(const engine::Touch& touch) {
  const auto found = std::ranges::find(fingereds, touch.fingerId, &Fingered::FingerId);
  if (found == fingereds.end()) return;
  // Copied because the erase invalidates the iterator and the calls below still need the values.
  const Fingered finger = *found;
  fingereds.erase(found);
  if (finger.waits || !finger.Obj) return;

  finger.Obj->OnTouchEnded(touch.position, touch.fingerId);
  if (finger.Obj && finger.click.IsClick()) finger.Obj->OnClick();
  // Entries keep the order in which the fingers came down, so the one that has waited longest
  // takes over.
  const auto next = std::ranges::find_if(
      fingereds, [&](const Fingered& each) { return each.waits && each.Obj && each.Obj == finger.Obj; });
  if (next != fingereds.end()) Lead(*next, next->click.Position);
}

void TouchSystem::OnAppPause(bool paused) {
  if (paused) return;
  // The list is emptied before the calls, so none of them can change what is being walked. Waiting
  // fingers get no end, having had no beginning.
  for (const Fingered& finger : std::exchange(fingereds, {})) {
    if (finger.Obj && !finger.waits) finger.Obj->OnTouchEnded(finger.click.Position, finger.FingerId);
  }
}

}  // namespace Game::Reusable::Touchable
