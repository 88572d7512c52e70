/*
 * Tells a tap from a finger that stays: a touch starts a short timer, and if it fires before the
 * lift, BoatFloat takes over that touch and gets its moves and its end. A click stops the timer
 * and calls the listeners.
 */
#include "boats/touch/on_object_click.h"

#include "boats/boat/boat_float.h"
#include "services/extended_methods.h"

namespace Game::Games::Boats {

void OnObjectClick::Describe(engine::Type<OnObjectClick>& type) {
  type.Field("_onClick", &OnObjectClick::_onClick).Action("OnClick", &OnObjectClick::OnClick);
}
ENGINE_COMPONENT(OnObjectClick);

void OnObjectClick::AddClickEvent(engine::Listener<> action) {
  if (action) _onClick.AddListener(std::move(action));
}

void OnObjectClick::OnTouchBegan(engine::Vec2 point, int touchId) {
  _handOver.Stop();
  // The point is captured by copy, so BoatFloat begins where the finger came down, even if it has
  // moved during the 0.2 seconds.
  _handOver = ExtendedMethods::Timeout(*this, 0.2f, [=, this] {
    if (!BoatFloat::instance || BoatFloat::instance->Floating()) return;
    _floatBegan = true;
    BoatFloat::instance->TouchBegan(point, touchId);
  });
}

void OnObjectClick::OnTouchMoved(engine::Vec2 point, int touchId) {
  if (_floatBegan) BoatFloat::instance->TouchMoved(point, touchId);
}

void OnObjectClick::OnTouchEnded(engine::Vec2 point, int touchId) {
  _handOver.Stop();
  // The flag is cleared as it is read, so one hand-over gets one end; a shorter touch never set it
  // and ends nothing here.
  if (std::exchange(_floatBegan, false)) BoatFloat::instance->TouchEnded(point, touchId);
}

void OnObjectClick::OnClick() {
  _handOver.Stop();
  _onClick.Dispatch();
}

}  // namespace Game::Games::Boats
