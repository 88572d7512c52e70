/*
 * Turns the boat's coming and going into a flag, an event and, if asked for, a new box width.
 */
#include "boats/zones/on_boat_detected.h"

namespace Game::Games::Boats {

void OnBoatDetected::Describe(engine::Type<OnBoatDetected>& type) {
  type.Field("_boxSizing", &OnBoatDetected::_boxSizing)
      .Field("_onBoatEnter", &OnBoatDetected::_onBoatEnter)
      .Field("_onBoatExit", &OnBoatDetected::_onBoatExit)
      .Field("boatIn", &OnBoatDetected::boatIn, engine::ReadOnly);
}
ENGINE_COMPONENT(OnBoatDetected);

void OnBoatDetected::OnCreate() {
  _box = Get<engine::BoxCollider>();
  _sizeX = _box->Size().x;
}

void OnBoatDetected::OnBoatEnter(BoatDrag&) { SetBoatIn(true); }
void OnBoatDetected::OnBoatExit(BoatDrag&) { SetBoatIn(false); }

void OnBoatDetected::SetBoatIn(bool inside) {
  constexpr float kGrowth = 1.1f;
  // Both widths derive from the one stored at creation, so visits don't compound: 10 becomes 11
  // inside and about 9.09 after leaving.
  if (_boxSizing) _box->SetSize({inside ? _sizeX * kGrowth : _sizeX / kGrowth, _box->Size().y});
  // Set before the dispatch, so listeners already read the new state.
  boatIn = inside;
  (inside ? _onBoatEnter : _onBoatExit).Dispatch();
}

}  // namespace Game::Games::Boats
